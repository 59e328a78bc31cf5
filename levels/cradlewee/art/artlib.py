"""Building blocks of the stand-in art of the Cradlewee levels: symbols as dictionaries in the library
format of docs/ASSETS.md, written out as JSON files with a header comment.

Characters are holder clips: one labelled frame per pose, stopped on every frame, drawing the character
(an emoji chosen by the pose, a caption naming who it is and the pose). Under each label stands the pose
clip of that label: the behaviour class named by the level, or a plain still pose. Pose clips draw nothing
and take no taps, so a tap on a character reports the character.
"""

import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import plainwords  # noqa: E402
from drawnpictures import drawn  # noqa: E402,F401 (for the levels)

POSE_STILL = "cwPoseStill"

# The emoji of a character's pose, by the words its label holds (first match wins).
MOOD_EMOJI = [
    ("end_laugh", "🤩"), ("laugh", "😄"), ("clap", "👏"), ("sob", "😢"), ("cry", "😭"), ("tense", "😟"),
    ("watch", "👀"), ("angry", "😠"), ("sleep", "😴"), ("talk", "💬"), ("say", "💬"), ("look", "👀"),
    ("think", "🤔"), ("hello", "👋"), ("wow", "😮"), ("nice", "😊"), ("jump", "🤸"), ("lolly", "🍭"),
    ("yes", "🙋"), ("move", "🚶"), ("go_out", "🚶"), ("come_in", "🚶"), ("walk", "🚶"),
]


def mood_emoji(label, default):
    if label == "no":
        return "🙅"
    for word, emoji in MOOD_EMOJI:
        if word in label:
            return emoji
    return default


class Library:
    def __init__(self):
        self.symbols = {}

    def add(self, name, **fields):
        if name in self.symbols:
            raise ValueError("symbol defined twice: " + name)
        self.symbols[name] = {k: v for k, v in fields.items() if v is not None}
        return name

    def write(self, path, comment, include=None):
        plainwords.readable(self.symbols, library_file=path)
        lines = ["// " + line if line else "//" for line in comment.strip().split("\n")]
        lines.append("// Written by levels/cradlewee/art/make_library.py: edit that, not this file.")
        body = {}
        if include:
            body["include"] = include
        body["symbols"] = self.symbols
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
            out.write("{\n")
            entries = []
            if include:
                entries.append('  "include": ' + json.dumps(include))
            symbol_lines = [
                "    " + json.dumps(name) + ": " + json.dumps(sym, ensure_ascii=False, separators=(", ", ": "))
                for name, sym in self.symbols.items()
            ]
            entries.append('  "symbols": {\n' + ",\n".join(symbol_lines) + "\n  }")
            out.write(",\n".join(entries) + "\n}\n")


def child(name, symbol, x=0, y=0, **more):
    entry = [name, symbol, round(x, 2), round(y, 2)]
    if more:
        entry.append(more)
    return entry


def text(name, value, x, y, width, height, size=16, color="#333344", align="left", bold=False):
    return {"name": name, "text": {"text": value, "width": width, "height": height, "size": size,
                                   "color": color, "align": align, "bold": bold},
            "x": x, "y": y, "mouseEnabled": False}


def look(emoji="", box=(70, 90), shape="none", fill=None, stroke=None, caption="", size=10, paint=True):
    out = {}
    if emoji:
        out["emoji"] = emoji
    if shape != "none":
        out["shape"] = shape
    if fill:
        out["fill"] = fill
    if stroke:
        out["stroke"] = stroke
    out["box"] = list(box)
    if caption:
        out["caption"] = caption
        out["captionSize"] = size
    if not paint:
        out["paint"] = False
    return out


def pose(lib, name, frames, labels=None, children=None):
    """A pose clip with frame actions: as many frames as its highest action needs, its own labels."""
    return lib.add(name, frames=frames, labels=labels, children=children, mouseEnabled=False,
                   mouseChildren=False)


HEROINE = "Nuvi"  # the girl a bubble shows as herself: drawn so in every pose


NAME_DEPTH = 24  # px of a character's name under her box


def holder(lib, name, who, emoji, states, box=(66, 86), fill="#ffe8f0", pose_name="", extra=None,
           mouse_children=True, shift=None, named=False, takes_name=False):
    """A character: states is a list of (label, pose symbol or None) or (label, pose, own emoji).
    `shift(label)` may give an x offset at which the character is drawn under that label; `named`: her
    name stays under her in every pose (where her mood faces alone would not tell who she is);
    `takes_name`: she takes taps and drops on her name too (a zone drawn without paint across the band of
    her name), where a finger points up at her from under it."""
    labels, children, frame_looks = [], [], {}
    for i, state in enumerate(states):
        label, symbol = state[0], state[1]
        frame = i + 1
        labels.append(label)
        dx = shift(label) if shift else 0
        children.append(child(pose_name, symbol or POSE_STILL, dx, 0, at=frame))
        own = state[2] if len(state) > 2 and state[2] else mood_emoji(label, emoji)
        if who == HEROINE and own != emoji and not own.startswith(emoji):
            own = emoji + own  # she is drawn as herself, what she feels or does beside her
        frame_look = {}
        if own != emoji:
            frame_look["emoji"] = own
        if dx:
            frame_look["box"] = [dx - box[0] / 2, -box[1] / 2, box[0], box[1]]
        if frame_look:
            frame_looks[str(frame)] = frame_look
    for entry in extra or []:
        children.append(entry)
    if takes_name:
        band = "cwUnderName_%dx%d" % box
        if band not in lib.symbols:
            lib.add(band, look={"paint": False, "box": [-box[0] / 2, box[1] / 2, box[0], NAME_DEPTH]},
                    mouseChildren=False)
        children.append(child("", band))
    return lib.add(name, labels=labels, children=children,
                   look=look(emoji, box, "roundRect", fill, "#c08aa0", who if named else who + " · {label}", 10),
                   frameLooks=frame_looks or None,
                   actions={str(f + 1): "stop" for f in range(len(states))},
                   mouseChildren=None if mouse_children else False)


def frames_prop(lib, name, who, emojis, box=(56, 56), fill=None, labels=None, children=None, mouse=True,
                caption=None):
    """A prop with one look per frame (a list of emoji; None keeps the first), stopped on every frame."""
    frame_looks = {}
    for i, e in enumerate(emojis[1:], start=2):
        if e is None:
            continue
        if e == "":
            frame_looks[str(i)] = {"paint": False}
        else:
            frame_looks[str(i)] = e
    return lib.add(name, frames=len(emojis), labels=labels, children=children,
                   look=look(emojis[0], box, "roundRect" if fill else "none", fill, None,
                             caption if caption is not None else who, 10),
                   frameLooks=frame_looks or None,
                   actions={str(f + 1): "stop" for f in range(len(emojis))},
                   mouseEnabled=None if mouse else False, mouseChildren=False)


def moving(lib, name, emoji, frames, path, box=(44, 44), caption=""):
    """A clip that draws `emoji` along `path` (a function of the frame giving x, y offsets)."""
    frame_looks = {}
    for f in range(1, frames + 1):
        x, y = path(f)
        if x is None:
            frame_looks[str(f)] = {"paint": False}
            continue
        frame_looks[str(f)] = {"box": [round(x - box[0] / 2, 1), round(y - box[1] / 2, 1), box[0], box[1]]}
    return lib.add(name, frames=frames, look=look(emoji, box, caption=caption, size=9), frameLooks=frame_looks,
                   mouseEnabled=False, mouseChildren=False)


def copy(lib, name, emojis, caption, box=(62, 62)):
    """A drag copy: its origin at its visual centre; one emoji per frame."""
    frame_looks = {str(i): e for i, e in enumerate(emojis[1:], start=2)}
    return lib.add(name, frames=len(emojis), look=look(emojis[0], box, "ellipse", "#ffffffc0", "#d0a0c0",
                                                       caption, 10),
                   frameLooks=frame_looks or None, actions={str(f + 1): "stop" for f in range(len(emojis))},
                   mouseEnabled=False, mouseChildren=False)


ABOVE = "above"  # a hint hand target's third part: the finger points down at it from above
BELOW = "below"  # the finger points up at it from below (friends stand close on both sides)


def hint_hand(lib, name, targets):
    """The hint hand: frame 1 points at nothing, each labelled frame at one target (x, y of the target),
    with the finger to its left, over it where the target says ABOVE (a face to its left), or under it where
    it says BELOW."""
    labels = {label: i + 2 for i, label in enumerate(targets)}

    def finger(target, frame):
        x, y = target[0], target[1]
        if target[2:] == (ABOVE,):
            return child("", "cwPointerDown", x, y - 30, at=frame)
        if target[2:] == (BELOW,):
            return child("", "cwPointerUp", x, y + 35, at=frame)
        return child("", "cwPointer", x - 45, y - 10, at=frame)

    children = [finger(target, i + 2) for i, target in enumerate(targets.values())]
    return lib.add(name, frames=len(targets) + 1, labels=labels, children=children,
                   actions={str(f + 1): "stop" for f in range(len(targets) + 1)}, mouseEnabled=False,
                   mouseChildren=False)


def wishes(lib, name, labels, emoji_of, text_of):
    """The child `hint` of a bubble: one labelled frame per wish or remark, drawn as emoji and words."""
    frame_looks = {}
    for i, label in enumerate(labels, start=1):
        frame_looks[str(i)] = {"emoji": emoji_of(label), "caption": text_of(label)}
        if text_of(label) != label.replace("_", " "):  # the level's own words for the wish
            frame_looks[str(i)]["words"] = text_of(label)
    # wide enough that a wish drawn as two pictures (Nuvi and where she goes) shows each at a readable size
    return lib.add(name, labels=labels, look=look("💭", (96, 44), caption="{label}", size=10),
                   frameLooks=frame_looks, actions={str(f + 1): "stop" for f in range(len(labels))},
                   mouseEnabled=False, mouseChildren=False)
