"""Building blocks of the Kinfold levels' stand-in art: a library of symbols written as JSON (the format of
docs/ASSETS.md), and makers for what every level has: characters that rest on labelled poses, props
(stepped or plain), drag copies, zones, wish bubbles with their wish labels, the hint hand, the HUD and
the level-end popup."""

import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import plainwords  # noqa: E402

INK = "#3a3046"


def given(**fields):
    """The fields that are given: None and empty values are left out."""
    return {key: value for key, value in fields.items() if value not in (None, "", [], {})}


def look(emoji="", box=(80, 80), shape="none", fill=None, stroke=None, caption="", size=10, **more):
    out = {"emoji": emoji, "box": list(box)}
    out.update(given(shape=None if shape == "none" else shape, fill=fill, stroke=stroke, caption=caption))
    if caption:
        out["captionSize"] = size
    out.update(more)
    return out


EMPTY = {"emoji": "", "shape": "none", "box": [0, 0], "caption": ""}


def place(name, symbol, x=0, y=0, **more):
    out = {"name": name, "symbol": symbol, "x": round(x, 2), "y": round(y, 2)}
    out.update(more)
    return out


def text_field(name, value, x, y, width, height, size, align="left", bold=True, color=INK):
    return {"name": name, "text": {"text": value, "width": width, "height": height, "size": size,
                                   "align": align, "bold": bold, "color": color},
            "x": x, "y": y, "mouseEnabled": False}


class Library(dict):
    """Symbols by name; a name is defined once."""

    def add(self, name, **fields):
        assert name not in self, "symbol defined twice: " + name
        self[name] = fields
        return name


def write_library(path, symbols, comment, include=()):
    plainwords.readable(symbols, library_file=path)
    root = given(module="Kinfold", include=list(include))
    root["symbols"] = dict(symbols)
    with open(path, "w", encoding="utf-8") as out:
        out.write("".join("// " + line + "\n" for line in comment.splitlines()))
        out.write("// Written by levels/kinfold/art/build_library.py: change the script, not this file.\n")
        json.dump(root, out, ensure_ascii=False, indent=1)
        out.write("\n")


# Characters -------------------------------------------------------------------------------------------

# The face a mood label shows, for characters whose labels carry their mood.
# A face that begins with "+" is drawn after the character's own emoji.
MOOD_FACES = {"watch": "+👀", "tense": "😟", "sobbing": "😭", "crying": "😭", "sad": "🥺", "cry": "😭",
              "sad1": "🥺", "cry1": "😭", "laugh": "😄", "laugh1": "😄", "laugh2": "😄", "happy": "😊",
              "clap": "+👏", "endLaugh": "😄", "endLaugh1": "😄"}


def character(lib, symbol, who, base, poses, box=(104, 128), faces=None, extra=None, children=None, size=10):
    """A character that rests on labelled frames, one frame a label in the order given. `poses` maps a
    label to the pose clip placed on its frame, or to None for a still pose. The label "blank" shows
    nothing and is never hit. Tapped as a whole. Every pose draws the character's own face first (a mood or
    what it does after it), so one a wish names is drawn as itself whatever it feels or does."""
    labels = list(poses)
    frame_looks = {}
    kids = list(children or [])
    faces = dict(MOOD_FACES, **(faces or {}))
    for frame, label in enumerate(labels, start=1):
        if label == "blank":
            frame_looks[str(frame)] = EMPTY
        elif label in faces:
            face = faces[label]
            face = face[1:] if face.startswith("+") else face
            frame_looks[str(frame)] = {"emoji": face if face.startswith(base) else base + face}
        clip = poses[label]
        if clip:
            kids.append(place("", clip, 0, 0, at=frame))
    return lib.add(symbol, frames=len(labels), labels=labels, autoPlay=False,
                   actions={str(f): "stop" for f in range(1, len(labels) + 1)},
                   look=look(base, box, "roundRect", "#ffffffb0", "#c8b8d8", who + ": {label}", size),
                   mouseChildren=False, **given(frameLooks=frame_looks, children=kids), **(extra or {}))


def pose(lib, symbol, frames, badge="✨", holding=None):
    """An animation clip that sits on a character's label: it plays its frames (its class does the rest);
    a small badge shows that something goes on, and the frame it stands on. `holding`: a named thing it
    holds, (name, emoji), drawn beside the character."""
    kids = []
    if holding:
        name, emoji = holding
        thing = lib.add("kfHeld_%s_%s" % (name, symbol), look={"emoji": emoji, "box": [20, 20]}, mouseEnabled=False)
        kids = [place(name, thing, -24, 20)]
    return lib.add(symbol, frames=frames, look=look(badge, (22, 22), caption="{frame}", size=7,
                                                    captionColor="#8a6a9a") | {"box": [30, -62, 22, 22]},
                   mouseEnabled=False, mouseChildren=False, **given(children=kids))


# Props, copies and zones ------------------------------------------------------------------------------

def prop(lib, symbol, emoji, caption, box=(64, 64), frames=None, frame_looks=None, labels=None, children=None,
         fill="#fffdf4"):
    """A prop that takes taps as a whole and rests on the frame the level sends it to."""
    n = frames or (len(labels) if isinstance(labels, list) else 1)
    resting = dict(frames=n, autoPlay=False, actions={str(f): "stop" for f in range(1, n + 1)}) if n > 1 else {}
    return lib.add(symbol, look=look(emoji, box, "roundRect", fill, "#d8c8a8", caption, 9), mouseChildren=False,
                   **resting, **given(labels=labels, frameLooks=frame_looks, children=children))


def copy_of(lib, symbol, emoji, caption, frames=1, frame_looks=None, box=(58, 58), fill="#fff6c8e0"):
    """A drag copy: drawn around its origin, taking no taps."""
    resting = dict(frames=frames, autoPlay=False, actions={str(f): "stop" for f in range(1, frames + 1)}) \
        if frames > 1 else {}
    return lib.add(symbol, look=look(emoji, box, "ellipse", fill, "#e0a030", caption, 9), mouseEnabled=False,
                   mouseChildren=False, **resting, **given(frameLooks=frame_looks))


def zone(lib, symbol, box):
    """A drop or tap zone: drawn without paint, its box its hit shape."""
    return lib.add(symbol, look={"paint": False, "box": list(box)}, mouseChildren=False)


def decor(lib, symbol, emoji, box, fill, caption="", shape="roundRect", size=9):
    """Scenery: drawn, never a target."""
    return lib.add(symbol, look=look(emoji, box, shape, fill, None, caption, size), mouseEnabled=False,
                   mouseChildren=False)


# Bubbles and hands ------------------------------------------------------------------------------------

def wishes(lib, symbol, labels, emoji):
    """The child `hint` of a bubble: one labelled frame a wish, showing its emoji and the wish; an (emoji,
    words) pair gives the wish its own words, where what serves it is not what its label names; a look of
    its own draws the thing on its tile, as the stage does."""
    looks = {}
    for f, w in enumerate(labels, start=1):
        picture = emoji(w)
        if isinstance(picture, dict):
            looks[str(f)] = picture
            continue
        looks[str(f)] = {"emoji": picture[0], "words": picture[1]} if isinstance(picture, tuple) else {"emoji": picture}
    return lib.add(symbol, frames=len(labels), labels=labels, autoPlay=False,
                   actions={str(f): "stop" for f in range(1, len(labels) + 1)},
                   look=look("💭", (110, 56), caption="{label}", size=10), frameLooks=looks,
                   mouseEnabled=False, mouseChildren=False)


def bubble(lib, symbol, hint_symbol, fill, tail=(0, 64)):
    """A wish bubble: closed on frame 1, opening on 2 and 3, open on 4 ("canAct"); its tail ends at the
    asker's face, straight under the bubble unless `tail` says where."""
    return lib.add(symbol, frames=4, labels={"canAct": 4},
                   look=look("", (132, 84), "ellipse", fill, "#a890b8") | {"tail": list(tail)},
                   frameLooks={"1": EMPTY, "2": {"box": [44, 28]}, "3": {"box": [96, 60]}},
                   children=[place("hint", hint_symbol, 0, -4)], mouseEnabled=False, mouseChildren=False)


COLOURS = {"H": "#fff4fa", "B": "#eef6ff", "M": "#f0fff0"}


def ask_bubbles(lib, level, bubbles, emoji, tails=None):
    """Each asker's bubble symbol with its wish labels: {"H": ("hintbubblenuvi_317", [wishes]) ...}; an
    asker's own picture of a wish two askers share is under "ASKER:wish"; `tails` the tail of an asker whose
    bubble stands beside the face rather than over it."""
    for asker, (symbol, wish_list) in bubbles.items():
        hint = "kfWishes%s_%s" % (asker, level)
        wishes(lib, hint, wish_list, lambda w, a=asker: emoji.get(a + ":" + w, emoji.get(w, "💭")))
        bubble(lib, symbol, hint, COLOURS[asker], **({"tail": tails[asker]} if tails and asker in tails else {}))


TOP_ROW = 130  # the shelves' row under the HUD: a finger there points up from under the thing's words


def box_at(lib, scene, x, y):
    """The box (w, h) of the largest thing the scene places at x, y (a drawn one before a zone), or None."""
    found = []
    for child in scene:
        if abs(child.get("x", 0) - x) > 2 or abs(child.get("y", 0) - y) > 2:
            continue
        look_ = lib.get(child.get("symbol"), {}).get("look", {})
        if len(look_.get("box", ())) == 2:
            found.append((look_.get("paint", True), look_["box"][0] * look_["box"][1], tuple(look_["box"])))
    return max(found)[2] if found else None


def finger(x, y, box, side=None):
    """The hint pointer beside what it points at, clear of it: a character from its side at the height of
    the face, a thing from above (from under its words on the top row, from its side just under that row),
    a bare point from above; `side` "above" keeps a thing's finger above it where its side holds a bubble,
    "point" takes the point as bare (a part of a character: the shoe he wears); "left" brings a tall thing's
    finger from its left where its right holds a face."""
    if box is None or side == "point":
        return "kfHintPointer", x, y - 34
    w, h = box
    if side == "above":
        return "kfHintPointer", x, y - h / 2 - 22
    if y <= TOP_ROW:
        return "kfHintPointerUp", x, y + h / 2 + 38
    above = y - h / 2 - 22
    if h >= 90 or above - 20 < TOP_ROW + 52:
        at_face = y - h / 5 if h >= 90 else y
        return ("kfHintPointerLeft", x + w / 2 + 22, at_face) if x + w / 2 + 44 < 794 and side != "left" else \
            ("kfHintPointerRight", x - w / 2 - 22, at_face)
    return "kfHintPointer", x, above


WORDS_DEPTH = 24  # px of a thing's words under its box, where a finger from under the top row points


def take_words(lib, scene, x, y):
    """A top-row thing's finger points up at its words, under it: the thing takes a tap on its words too
    (a zone drawn without paint, a child of the thing, across the band of its words)."""
    for child in scene:
        if abs(child.get("x", 0) - x) > 2 or abs(child.get("y", 0) - y) > 2:
            continue
        thing = lib.get(child.get("symbol"), {})
        look_ = thing.get("look", {})
        if not look_.get("caption") or len(look_.get("box", ())) != 2:
            continue
        w, h = look_["box"]
        band = "kfUnderWords_%dx%d" % (w, h)
        if band not in lib:
            zone(lib, band, (-w / 2, h / 2, w, WORDS_DEPTH))
        kids = thing.setdefault("children", [])
        if not any(k.get("symbol") == band for k in kids):
            kids.append(place("", band))


def hint_hand(lib, symbol, targets, scene):
    """The hint hand: frame 1 points at nothing; frame n at targets[n] (a stage point, and optionally the
    side the finger comes from), beside the thing the scene places there."""
    frames = max(targets) if targets else 1
    kids = []
    for f, (x, y, *side) in sorted(targets.items()):
        box = box_at(lib, scene, x, y)
        pointer, px, py = finger(x, y, box, *side)
        if pointer == "kfHintPointerUp":
            take_words(lib, scene, x, y)
        kids.append(place("", pointer, px, py, at=f))
    return lib.add(symbol, frames=frames, autoPlay=False, actions={str(f): "stop" for f in range(1, frames + 1)},
                   children=kids, mouseEnabled=False, mouseChildren=False)


# What every level shares --------------------------------------------------------------------------------

def add_shared(lib):
    pose(lib, "momin_87", 6)  # the mother's entry, in levels 1 and 3
    for name, emoji in (("kfHintPointer", "👇"), ("kfHintPointerLeft", "👈"), ("kfHintPointerRight", "👉"),
                        ("kfHintPointerUp", "👆")):
        lib.add(name, look=look(emoji, (40, 40)), mouseEnabled=False, mouseChildren=False)
    lib.add("kfHandCursor", look=look("👈", (12, -8, 34, 34)), mouseEnabled=False, mouseChildren=False)
    fill = {str(f): {"box": [-80, -8, max(2, round(1.6 * f)), 16]} for f in range(1, 101)}
    lib.add("kfBar", frames=100, autoPlay=False, actions={"1": "stop"},
            look=look("", (160, 16), "roundRect", "#ffb347"), frameLooks=fill,
            children=[place("", "kfBarFrame")], mouseChildren=False)
    lib.add("kfBarFrame", look=look("😊", (160, 16), "roundRect", "#00000000", "#c07820", "happiness", 8),
            mouseEnabled=False)
    lib.add("kfHudStrip", look=look("", (800, 46), "rect", "#fff7e8d8"), mouseEnabled=False)
    lib.add("kfPause", frames=2, labels=["up", "pressed"], autoPlay=False, actions={"1": "stop", "2": "stop"},
            look=look("⏸️", (46, 40), "roundRect", "#ffffff", "#9a8aa8", "pause", 8), frameLooks={"2": "▶️"},
            mouseChildren=False)
    lib.add("kfSoundPanel", look=look("", (150, 40), "roundRect", "#e8eeff60"), mouseEnabled=False)
    # The level-end popup: a score box with the score, the bonus, the smiley and Next.
    lib.add("kfSmiley", frames=3, autoPlay=False, actions={"1": "stop", "2": "stop", "3": "stop"},
            look=look("😀", (70, 70)), frameLooks={"2": "🙂", "3": "😐"}, mouseEnabled=False)
    lib.add("kfNext", frames=2, labels=["locked", "unlocked"], autoPlay=False, actions={"1": "stop", "2": "stop"},
            look=look("▶️", (130, 46), "roundRect", "#d8f5d0", "#5a9a50", "Next", 13), mouseChildren=False)
    lib.add("kfScoreBox", look=look("", (360, 260), "roundRect", "#fffaf0", "#d0a060"), children=[
        text_field("title", "Level done!", -150, -118, 300, 34, 24, align="center"),
        text_field("scoreLabel", "score", -150, -72, 150, 24, 16, bold=False),
        text_field("levelScore", "0", 10, -72, 140, 24, 18, align="right"),
        text_field("bonusLabel", "time bonus", -150, -40, 150, 24, 16, bold=False),
        text_field("happyScore", "0", 10, -40, 140, 24, 18, align="right"),
        place("mySmiley", "kfSmiley", 0, 22),
        place("btnNext", "kfNext", 0, 94),
    ])
    lib.add("Levelup_325", frames=16, labels={"playIn": 2, "end": 15},
            look=EMPTY, frameLooks={"2-16": look("", (800, 480), "rect", "#20183060") | {"box": [-400, -240, 800, 480]}},
            children=[place("scoreBox", "kfScoreBox")])


def hud():
    """The HUD of every level, over its scene."""
    return [
        place("", "kfHudStrip", 400, 23),
        place("soundPannel", "kfSoundPanel", 640, 23),
        place("gameBar", "kfBar", 400, 23),
        text_field("scoreText", "0", 520, 8, 90, 30, 20, align="right"),
        text_field("txtTime", "04:00", 640, 8, 80, 30, 20),
        place("btnPause", "kfPause", 770, 24),
        place("circleLogo", "NVLogo_Kinfold", 46, 444, scale=0.5),
    ]


def on_top(bubbles, hand_symbol):
    """Bubbles, the hint hand, the popup and the hand cursor: the last children of a level."""
    return bubbles + [
        place("hand1", hand_symbol, 0, 0),
        place("levelUp", "Levelup_325", 400, 240),
        place("bigHand", "kfHandCursor", -300, -300),
    ]


def copies_offstage(names):
    return [place(name, symbol, -300, 100) for name, symbol in names]


def level_symbol(lib, name, ground, scene):
    return lib.add(name, look=look("", (0, 0, 800, 480), "rect", ground) | {"box": [0, 0, 800, 480]},
                   children=scene)
