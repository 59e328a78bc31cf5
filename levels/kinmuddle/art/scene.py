"""Stand-in art of the Kinmuddle levels, written as library symbols (docs/ASSETS.md).

A level is described as a Scene: places of the characters (holder clips with one stopped frame per pose
label, the pose's behaviour clip placed under its label), props, zones, drag copies, the hint hand with a
pointing finger per label, the bubbles and the HUD. Scene.symbols() gives the level's symbols; the
shared bubbles, popup and HUD pieces come from shared_symbols().
"""

import re
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import plainwords  # noqa: E402
from drawnpictures import drawn  # noqa: E402

# Emoji of a pose by a word in its label; the first word found wins.
FACES = [("end_laugh", "🤩"), ("laugh", "😆"), ("clap", "👏"), ("sob", "😭"), ("cry", "😢"),
         ("tense", "😣"), ("watch", "👀"), ("angry", "😠"), ("upset", "😒"), ("sleep", "😴"),
         ("shock", "😱"), ("scared", "😨"), ("think", "🤔"), ("tease", "😜"), ("look", "👀"),
         ("say", "💬"), ("talk", "💬"), ("eat", "😋"), ("yawn", "🥱"), ("dance", "💃")]


def face(label, plain):
    for word, emoji in FACES:
        if word in label:
            return emoji
    return plain


def zone(box):
    return {"look": {"paint": False, "box": box}, "mouseChildren": False}


class Scene:
    def __init__(self, level, background):
        self.level = level
        self.prefix = "KM%d_" % level
        self.syms = {}
        self.children = []  # the level's placements, bottom to top
        self.positions = {}  # instance name -> (x, y) in the level
        self.placed = {}  # instance name -> its symbol
        self.background = background
        self.hand = None

    def sym(self, name, **fields):
        if name in self.syms:
            raise ValueError("symbol twice: " + name)
        self.syms[name] = {k: v for k, v in fields.items() if v is not None}
        return name

    def put(self, name, symbol, x, y, **more):
        entry = [name, symbol, x, y]
        if more:
            entry.append(more)
        self.children.append(entry)
        if name:
            self.positions[name] = (x, y)
            self.placed[name] = symbol

    # Poses and characters.

    def pose(self, symbol, frames, labels=None, children=None):
        """A behaviour clip of a pose: as long as its last acting frame, drawing nothing itself."""
        return self.sym(symbol, frames=frames, labels=labels, children=children,
                        mouseEnabled=False, mouseChildren=False)

    def character(self, name, who, emoji, labels, poses=None, named=None, box=(74, 96), symbol=None,
                  x=0, y=0, visible=True, first_frame_empty=False):
        """A place clip: one stopped frame per label; `poses` maps a label to its pose clip, `named`
        lists named children as (name, symbol, dx, dy, first label, last label)."""
        poses = poses or {}
        labels = list(labels)
        if not first_frame_empty and labels[0] in poses:
            # Hidden clips play: a place clip must not rest on a pose that acts before it is shown.
            spans = {c[4] for c in named or []} | {c[5] for c in named or []}
            still = next(l for l in labels if l not in poses and l not in spans)
            labels.remove(still)
            labels.insert(0, still)
        frames = (["empty"] if first_frame_empty else []) + labels
        children = []
        for label, pose_symbol in poses.items():
            children.append(["", pose_symbol, 0, 0, {"at": label}])
        for child in named or []:
            cname, csym, dx, dy, first, last = child
            span = {"from": first, "to": last} if first else {}
            children.append([cname, csym, dx, dy] + ([span] if span else []))
        looks = {}
        for label in labels:
            mood = face(label, "")
            if mood:
                looks[label] = {"emoji": emoji + mood}
        look = {"emoji": emoji, "box": list(box), "caption": who + " · {label}", "captionSize": 9}
        if first_frame_empty:
            looks["1"] = {"emoji": emoji, "caption": who}
        symbol = symbol or self.prefix + name
        label_map = {}
        for i, label in enumerate(frames):
            if label != "empty":
                label_map[label] = i + 1
        self.sym(symbol, frames=len(frames), labels=label_map, look=look, frameLooks=looks or None,
                 children=children or None, autoPlay=False, mouseChildren=False)
        more = {} if visible else {"visible": False}
        self.put(name, symbol, x, y, **more)
        return symbol

    def prop(self, name, emoji, x, y, box=(44, 44), frames=None, caption="{name}", symbol=None,
             frame_emoji=None, children=None, visible=True, mouse=True):
        symbol = symbol or self.prefix + "prop_" + name
        look = {"emoji": emoji, "box": list(box), "caption": caption, "captionSize": 9}
        fields = {"look": look, "children": children}
        if frames:
            fields["frames"] = frames
            fields["actions"] = {str(f): "stop" for f in range(1, frames + 1)}
            if frame_emoji:
                fields["frameLooks"] = {str(f): e for f, e in frame_emoji.items()}
        if not mouse:
            fields["mouseEnabled"] = False
        if symbol not in self.syms:
            self.sym(symbol, **fields)
        more = {} if visible else {"visible": False}
        self.put(name, symbol, x, y, **more)
        return symbol

    def zone(self, name, x, y, box=(90, 110)):
        symbol = self.prefix + "zone_" + "x".join("%d" % v for v in box).replace("-", "m")
        if symbol not in self.syms:
            self.sym(symbol, **zone(list(box)))
        self.put(name, symbol, x, y)

    def copy(self, name, emoji, frames=1, box=(50, 50), frame_emoji=None):
        """A drag copy, parked left of the stage; it takes no taps. The thing it carries says what it is."""
        fields = {"look": {"emoji": emoji, "box": list(box)},
                  "mouseEnabled": False, "mouseChildren": False}
        if frames > 1:
            fields["frames"] = frames
            fields["actions"] = {str(f): "stop" for f in range(1, frames + 1)}
            if frame_emoji:
                fields["frameLooks"] = {str(f): e for f, e in frame_emoji.items()}
        symbol = self.sym(self.prefix + name, **fields)
        self.put(name, symbol, -300, 240)

    def box_of(self, name):
        """The box an instance's own look draws, (w, h) about its origin (a box off its origin reaches as far
        each way as on its wider side), or None."""
        box = self.syms.get(self.placed.get(name), {}).get("look", {}).get("box")
        if box and len(box) == 4:
            x, y, w, h = box
            return 2 * max(-x, x + w), 2 * max(-y, y + h)
        return tuple(box) if box and len(box) == 2 else None

    def hint_hand(self, targets):
        """The hint hand: frame 1 points at nothing; each label a finger beside its target, clear of it: a
        thing is pointed at from above, a character or a place from its side, at the height of the face,
        and a point (a thing held in someone's arms) from below; a target named with "fromRight" is pointed
        at from its right side (its left holds another's face)."""
        labels = {}
        children = []
        fingers = {emoji: self.sym(self.prefix + name, look={"emoji": emoji, "box": [30, 30]},
                                   mouseEnabled=False, mouseChildren=False)
                   for name, emoji in (("finger", "👇"), ("fingerRight", "👉"), ("fingerLeft", "👈"),
                                       ("fingerUp", "👆"))}
        for i, (label, target, *side) in enumerate(targets):
            frame = i + 2
            labels[label] = frame
            x, y = self.positions[target] if isinstance(target, str) else target
            box = self.box_of(target) if isinstance(target, str) else None
            if box is None:
                emoji, at = "👆", (x, y + 28)
            elif box[1] < 70:
                emoji, at = "👇", (x, y - box[1] / 2 - 16)
            elif x - box[0] / 2 - 36 > 0 and side != ["fromRight"]:
                emoji, at = "👉", (x - box[0] / 2 - 16, y - 10)
            else:
                emoji, at = "👈", (x + box[0] / 2 + 16, y - 10)
            children.append(["", fingers[emoji], round(at[0], 2), round(at[1], 2), {"at": frame}])
        symbol = self.sym(self.prefix + "hand", frames=len(targets) + 1, labels=labels,
                          children=children, autoPlay=False, mouseEnabled=False, mouseChildren=False)
        self.hand = ["hand", symbol, 0, 0]  # placed above the bubbles

    def symbols(self, hud):
        level = {"frames": 1, "actions": {"1": "stop"},
                 "look": {"shape": "rect", "fill": self.background, "box": [0, 0, 800, 480]},
                 "children": self.children + hud(self.hand)}
        out = dict(self.syms)
        out["Step%d_Kinmuddle" % self.level] = level
        return out


def hud(bubbles, bubble_places):
    """The instances every level carries above its scene: bubbles, the hint hand, HUD, popup, hand cursor."""
    def above(hand):
        kids = []
        for name, symbol in bubbles:
            x, y = bubble_places[name]
            kids.append([name, symbol, x, y])
        return kids + [hand] + rest
    rest = [
        ["gameBar", "KM_gameBar", 400, 22],
        {"name": "txtTime", "text": {"text": "00:00", "width": 80, "height": 26, "size": 18,
                                     "color": "#333344", "align": "center"}, "x": 540, "y": 8,
         "mouseEnabled": False},
        {"name": "scoreText", "text": {"text": "0", "width": 90, "height": 26, "size": 18,
                                       "color": "#333344", "align": "center"}, "x": 220, "y": 8,
         "mouseEnabled": False},
        ["btnPause", "KM_btnPause", 760, 28],
        ["soundPannel", "KM_soundPannel", 700, 28, {"mouseEnabled": False}],
        ["circleLogo", "NVLogo_Kinmuddle", 40, 28],
        ["levelUp", "levelUp_Kinmuddle", 400, 240],
        ["bigHand", "KM_bigHand", -300, -300],
    ]
    return above


def bubble_symbol(name, picture, cloud):
    return {"frames": 3, "labels": {"canAct": 3},
            "children": [["", cloud, 0, 0, {"from": 2}], ["hint", picture, 0, -2]]}


# A wish's picture where its words alone would draw something else: the one tapped or carried (Nuvi is
# "baby" in the labels), or the thing as the levels draw it, with words of its own where the label's would
# not fit it. Keyed by the label, else by the label without its number.
WISH_PICTURES = {
    "n_nanny": "👆👩", "click_nanny": "👆👩", "h_baby": ("👆👧", "tap Nuvi"), "m_rufo": "👆👶", "n_Dphone": "☎️",
    "h_Dremote": "🎛️", "n_remote": "🎛️", "h_Dplane": "🛩️", "n_light": ("👆💡", "switch off the light"), "n_light1": ("👆🌑", "switch on the light"), "n_seperate": "↔️👧",
    "h_table": (drawn("table"), "the table"), "n_bath": "🚪🛁", "h_bath": "🚪🛁",
    "n_toy": "🎵", "n_Dfood": "🥄🍌", "click_tray": "👆🍱", "h_DfoodH": "🍝", "n_tissue": "🤧",
    "n_steamer": ("♨️🍼", "warm the milk"), "n_pant": "🩳", "n_dress": ("👗", "the nightdress"), "n_comic": "📕", "n_bola": "🗞️", "n_Ndiaper": ("🩲", "a new nappy"), "n_Dnappy": "💩",
    "n_DcolorTray": "🎨", "h_color": "🎨", "m_Dfood": "🥄🥣", "click_toy": "👆🪀", "m_Dtoy": "🪀",
    "m_Dmobile": "👶📱", "m_Dbook": "📖", "m_Dtele": ("🤖", "the robot"), "m_tele": ("🤖", "the robot"), "m_fish": "🐠",
    # A thought asks for nothing: its bubble shows the thinker's face thinking, so that a child waits.
    "think": ("🤔", "thinking"), "thinkB": ("🤔", "thinking"),
}


def wish_picture(label, own=None):
    pictures = dict(WISH_PICTURES, **(own or {}))
    return pictures.get(label, pictures.get(re.sub(r"\d+$", "", label)))


def shared_symbols(pictures, levels_own=None):
    """Bubbles (with the union of every level's pictures), popup and HUD pieces. `levels_own`: pictures
    levels give their own labels (label -> picture, as in WISH_PICTURES)."""
    syms = {}
    syms["KM_cloud"] = {"look": {"shape": "roundRect", "fill": "#ffffff", "stroke": "#8a7aa0",
                                 "box": [120, 58], "tail": [0, 50]}, "mouseEnabled": False}  # down at the asker
    for bubble, labels in pictures.items():
        picture = {"look": {"emoji": "💭", "box": [110, 40], "caption": "{label}", "captionSize": 10},
                   "autoPlay": False, "mouseEnabled": False}
        if labels:
            picture["labels"] = sorted(labels)
            own = {label: {"emoji": p[0], "words": p[1]} if isinstance(p, tuple) else {"emoji": p}
                   for label in labels for p in [wish_picture(label, levels_own)] if p}
            if own:
                picture["frameLooks"] = own
        syms["KM_picture_" + bubble] = picture
    for symbol, bubble in [("hintnuviste01_481", "H"), ("hintnannyste01copy_496", "N"),
                           ("hintnannyste02_791", "N"), ("hintrufoste01_795", "M")]:
        syms[symbol] = bubble_symbol(symbol, "KM_picture_" + bubble, "KM_cloud")
    # The nanny's second design takes no taps from its first frame on.
    syms["hintnannyste02_791"].update({"mouseEnabled": False, "mouseChildren": False})
    # The bar fills from the left with happiness (one look per frame); its frame and smile lie over it.
    syms["KM_gameBar"] = {"frames": 100, "labels": {"endB": 100}, "autoPlay": False,
                          "look": {"shape": "roundRect", "fill": "#e5708f", "box": [180, 20]},
                          "frameLooks": {str(f): {"box": [-90, -10, max(4, round(180 * f / 100)), 20]}
                                         for f in range(1, 101)},
                          "children": [["", "KM_gameBarFrame"], ["", "KM_gameBarFace", -90, 0],
                                       # what the bar measures, inside it: the nanny's bubble opens under it
                                       {"text": {"text": "happiness", "width": 180, "height": 20, "size": 13,
                                                 "align": "center", "color": "#5a2038"}, "x": -90, "y": -10,
                                        "mouseEnabled": False}],
                          "mouseEnabled": False, "mouseChildren": False}
    syms["KM_gameBarFrame"] = {"look": {"shape": "roundRect", "fill": "#ffe7f040", "stroke": "#c0607a",
                                        "box": [180, 20]}}
    syms["KM_gameBarFace"] = {"look": {"emoji": "😊", "box": [26, 26]}}
    syms["KM_btnPause"] = {"frames": 2, "actions": {"1": "stop", "2": "stop"}, "buttonMode": True,
                           "look": {"emoji": "⏸", "box": [40, 40], "shape": "ellipse", "fill": "#fff3c4"},
                           "mouseChildren": False}
    syms["KM_soundPannel"] = {"look": {"emoji": "🔊", "box": [36, 30], "shape": "roundRect",
                                       "fill": "#eef4ff"}, "mouseChildren": False}
    syms["KM_bigHand"] = {"look": {"emoji": "🖐", "box": [-48, -9, 36, 36]}, "mouseEnabled": False,
                          "mouseChildren": False}
    syms["KM_smiley"] = {"frames": 3, "actions": {"1": "stop", "2": "stop", "3": "stop"},
                         "look": {"emoji": "😀", "box": [44, 44]}, "frameLooks": {"2": "🙂", "3": "😐"},
                         "mouseEnabled": False}
    plainwords.popup_button(syms, "KM_btn", "btnNext", box=(120, 60), frames=2, labels=["locked", "unlocked"],
                            actions={"1": "stop", "2": "stop"})
    value = {"width": 130, "height": 28, "size": 18, "color": "#333344", "align": "right", "bold": True}
    label = {"width": 140, "height": 28, "size": 16, "color": "#333344", "align": "left"}
    syms["KM_scoreBox"] = {"look": {"shape": "roundRect", "fill": "#fff8e6", "stroke": "#c09a50",
                                    "box": [340, 250]},
                           "children": [
                               {"name": "title", "text": {"text": "Well done!", "width": 300, "height": 34,
                                                          "size": 22, "bold": True, "align": "center",
                                                          "color": "#5a3a7a"}, "x": -150, "y": -120},
                               {"text": dict(label, text="score"), "x": -150, "y": -80},
                               {"name": "levelScore", "text": dict(value, text="0"), "x": 20, "y": -80},
                               {"text": dict(label, text="time bonus"), "x": -150, "y": -50},
                               {"name": "happyScore", "text": dict(value, text="0"), "x": 20, "y": -50},
                               ["mySmiley", "KM_smiley", 0, 0],
                               ["btnNext", "KM_btnNext", 0, 80]],
                           "mouseEnabled": False}
    # Poses that several levels show.
    for symbol, frames in [("nanny_side_normal_28_rattle_474", 13), ("bodyBabynormalsitnthinkcopy_603", 12)]:
        syms[symbol] = {"frames": frames, "mouseEnabled": False, "mouseChildren": False}
    syms["levelUp_Kinmuddle"] = {"frames": 15, "actions": {"1": "stop", "15": "stop"},
                                 "children": [["scoreBox", "KM_scoreBox", 0, 0]]}
    return syms


def write(path, title, symbols):
    plainwords.readable(symbols, library_file=path)
    with open(path, "w", encoding="utf-8") as f:
        f.write("// " + title + "\n")
        f.write("// Written by levels/kinmuddle/art/make_levels.py: edit that, not this file.\n")
        f.write("{\n  \"symbols\": {\n")
        items = list(symbols.items())
        for i, (name, body) in enumerate(items):
            comma = "," if i + 1 < len(items) else ""
            f.write("    " + json.dumps(name) + ": " + json.dumps(body, ensure_ascii=False) + comma + "\n")
        f.write("  }\n}\n")
