"""Shared pieces of the Cradlewee1 stand-in level art: the HUD, the level-end popup, bubbles, the hint
hand, characters with one frame per pose label, pose clips, props and zones.

Everything is plain JSON data for assets/Cradlewee1/levels*.json (docs/ASSETS.md)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import plainwords  # noqa: E402
from drawnpictures import drawn  # noqa: E402,F401 (for the levels)

BASE = {"Nuvi": "👧", "Mom": "👩", "Rufo": "👶", "Doctor": "🧑‍⚕️"}

# A mood or action badge by what the label says, first match wins.
BADGES = [
    ("endLaugh", "🥳"), ("laugh", "😄"), ("clap", "👏"), ("sobbing", "😭"), ("sob", "😢"),
    ("cry", "😭"), ("tense", "😟"), ("watch", "🙄"), ("think", "🤔"), ("Diag", "💬"),
    ("sorry", "🙉"), ("come", "🚶"), ("view", "👀"), ("look", "👀"), ("sleep", "💤"),
    ("love", "🤗"), ("normal", ""),
]


def badge(label):
    for key, mark in BADGES:
        if key.lower() in label.lower():
            return mark
    return "✨"


def zone(w, h):
    return {"look": {"paint": False, "box": [w, h]}}


def prop(emoji, caption, box=(64, 64), frames=1, frame_looks=None, stop=True, **more):
    s = {"look": {"emoji": emoji, "box": list(box), "caption": caption, "captionSize": 11}}
    if frames > 1:
        s["frames"] = frames
    if frame_looks:
        s["frameLooks"] = frame_looks
    if stop:
        s["actions"] = {"1": "stop"}
    s.update(more)
    return s


def pose(frames, caption, emoji="", labels=None, children=None):
    """A pose clip shown on a character's label: a small badge above the character, no input."""
    s = {"frames": frames, "mouseEnabled": False, "mouseChildren": False,
         "look": {"emoji": emoji, "box": [-30, -95, 60, 30], "caption": caption, "captionSize": 10,
                  "captionColor": "#5a3a6a"}}
    if labels:
        s["labels"] = labels
    if children:
        s["children"] = children
    return s


def character(who, labels, poses=None, children=None, box=(96, 110), blank_empty=True, names=None):
    """One frame per label, each with the character's look and the pose clip of that label (instance
    "pose", or the name `names` gives for the label)."""
    poses = poses or {}
    names = names or {}
    looks = {}
    kids = []
    for i, label in enumerate(labels, start=1):
        if label == "blank" and blank_empty:
            looks[str(i)] = {"emoji": "", "caption": ""}
            continue
        looks[str(i)] = {"emoji": BASE[who] + badge(label)}
        if label in poses:
            kids.append({"name": names.get(label, "pose"), "symbol": poses[label], "at": i})
    s = {"frames": len(labels), "labels": labels,
         "look": {"emoji": BASE[who], "box": list(box), "caption": who + ": {label}", "captionSize": 11},
         "frameLooks": looks, "actions": {"1": "stop"}}
    s["children"] = kids + (children or [])
    return s


def bubble(wishes, box=(150, 64), tail=None):
    """A wish bubble: closed on frame 1, open from frame 2 and waiting on "canAct" (frame 3); its hint names
    the wish, which shows from frame 2, so the balloon is whole from frame 2 on. Its tail points down at the
    asker, or at `tail` where the asker stands aside."""
    balloon = {"shape": "roundRect", "fill": "#fffdf2", "stroke": "#b49ad0", "box": list(box),
               "tail": list(tail) if tail else [0, box[1] // 2 + 46]}
    return {"frames": 3, "labels": {"canAct": 3}, "mouseEnabled": False, "mouseChildren": False,
            "frameLooks": {"2-3": balloon}, "children": [["hint", wishes, 0, -12]]}


def hint_labels(labels, pictures=None):
    """A bubble's wishes; `pictures` gives a wish the picture of what serves it where its words alone would
    draw something else (the one tapped, the copy as it is drawn), or (picture, words) where its words
    would name something else too."""
    looks = {"1": {"caption": ""}}
    looks.update({label: {"emoji": p[0], "words": p[1]} if isinstance(p, tuple) else {"emoji": p}
                  for label, p in (pictures or {}).items()})
    return {"labels": ["none"] + labels, "actions": {"1": "stop"}, "mouseEnabled": False,
            "look": {"box": [140, 30], "caption": "{label}", "captionSize": 13, "captionColor": "#3a2a5a"},
            "frameLooks": looks}


def hint_hand(points):
    """The hint hand: frame n points at points[n] (x, y on the stage; with "left", from the right side, its
    tip at the point: a finger above a character would lie on the face); frame 1 shows nothing."""
    n = max(points) if points else 1
    looks = {"1": {"emoji": ""}}
    for frame in range(2, n + 1):
        if frame in points:
            x, y, *side = points[frame]
            if side == ["left"]:
                looks[str(frame)] = {"emoji": "👈", "box": [x - 1, y - 20, 40, 40]}
                continue
            # the finger's tip just above the point, so that a tap past it lands on what it shows
            looks[str(frame)] = {"emoji": "👇", "box": [x - 20, y - 54, 40, 40]}
        else:
            looks[str(frame)] = {"emoji": ""}
    return {"frames": n, "actions": {"1": "stop"}, "mouseEnabled": False, "mouseChildren": False,
            "look": {"emoji": "", "box": [0, 0, 1, 1]}, "frameLooks": looks}


def text(name, value, x, y, w=90, h=26, size=16, bold=True, color="#333344", align="left"):
    return {"name": name, "text": {"text": value, "width": w, "height": h, "size": size, "color": color,
                                   "align": align, "bold": bold}, "x": x, "y": y, "mouseEnabled": False}


def hud(panel=True):
    """The HUD children every level carries, bottom to top, over the room."""
    kids = [
        ["", "c1HudStrip", 400, 24],
        ["gameBar", "c1Bar", 190, 24],
        text("txtTime", "00:00", 300, 11, w=80),
        text("scoreText", "0", 390, 11, w=100),
        ["btnPause", "c1Pause", 760, 26],
        ["circleLogo", "NVLogo_Cradlewee1", 690, 24, {"scale": 0.5}],
    ]
    if panel:
        kids.append(["soundPannel", "c1SoundPanel", 590, 26])
    return kids


def top(**copies):
    """Hint hand, hand cursor and the popup: drawn above everything of the level."""
    return [["hand1", copies["hand"], 0, 0], ["levelUp", "Levelup_381", 400, 240], ["bigHand", "c1HandCursor", -300, 0]]


def common_symbols():
    symbols = shared_symbols()
    for which in ("btnHome", "btnReplay", "btnNext"):
        plainwords.popup_button(symbols, "c1Popup", which, box=(112, 60))
    return symbols


def shared_symbols():
    bar_looks = {str(f): {"box": [-75, -9, max(2, round(150 * f / 100)), 18]} for f in range(1, 101)}
    return {
        "c1HudStrip": {"look": {"shape": "rect", "fill": "#fff4fae0", "box": [800, 48]}},
        "c1Bar": {"frames": 100, "actions": {"1": "stop"}, "mouseEnabled": False, "mouseChildren": False,
                  "look": {"shape": "roundRect", "fill": "#ff8ab5", "box": [150, 18]}, "frameLooks": bar_looks,
                  "children": [["", "c1BarFrame"]]},
        "c1BarFrame": {"look": {"emoji": "💗", "shape": "roundRect", "fill": "#00000000", "stroke": "#d0608a",
                                "box": [150, 18], "caption": "happiness", "captionSize": 9}},
        "c1Pause": {"look": {"emoji": "⏸️", "shape": "roundRect", "fill": "#ffffff", "stroke": "#9a8aa8",
                             "box": [44, 40], "caption": "pause", "captionSize": 9}, "mouseChildren": False},
        "c1SoundPanel": {"look": {"emoji": "🔊", "shape": "roundRect", "fill": "#eef3ff80", "stroke": "#a8b8e0",
                                  "box": [90, 40]}, "mouseEnabled": False},
        "c1HandCursor": {"look": {"emoji": "✋", "box": [12, -9, 36, 36]}, "mouseEnabled": False, "mouseChildren": False},
        "Levelup_381": {"frames": 16, "labels": {"end": 16},
                        "frameLooks": {"2-16": {"shape": "roundRect", "fill": "#fff8e8", "stroke": "#c9a060",
                                                "box": [420, 300]}},
                        "children": [["scoreBox", "c1ScoreBox"]]},
        "c1ScoreBox": {"children": [
            text("title", "Well done!", -150, -135, w=300, h=34, size=24, align="center"),
            text("scoreLabel", "score", -150, -88, w=120, bold=False),
            text("levelScore", "0", 10, -88, w=130, align="right"),
            text("bonusLabel", "time bonus", -150, -56, w=140, bold=False),
            text("happyScore", "0", 10, -56, w=130, align="right"),
            ["starRates", "star_apper_192", 0, 5],  # its words clear of the buttons
            ["btnHome", "c1PopupHome", -130, 100],
            ["btnReplay", "c1PopupReplay", 0, 100],
            ["btnNext", "c1PopupNext", 130, 100]]},
        # The room takes taps, so that a tap on an empty place still reaches the level (a wrong drop).
        "c1Floor": {"look": {"shape": "rect", "fill": "#e8d2b8", "box": [0, 360, 800, 120]}},
    }


def room(fill):
    """A level's backdrop: it takes taps, so that a tap on an empty place still reaches the level."""
    return {"look": {"shape": "rect", "fill": fill, "box": [0, 0, 800, 480]}}
