"""Building blocks of the stand-in art of the Playnook levels: symbols as dictionaries in the library
format of docs/ASSETS.md, written out as JSON files with a header comment.

Characters are pose clips: one labelled frame per pose, each showing the character's emoji for that pose
and a caption with who it is and the pose's label; "blank" shows nothing and has empty bounds, so it is
never hit. A pose that holds an animation places the animation clip (which draws nothing and takes no
taps) on its frame; tap zones are invisible children on the poses where the level needs them.
"""

import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import plainwords  # noqa: E402

# A pose's emoji, by the words its label holds (first match wins). A mood replaces the character's face;
# an action stands beside the character, so that each character stays itself.
MOODS = [
    ("happy", "🥰"), ("laugh", "😄"), ("sobbing", "😭"), ("sob", "😭"), ("cry", "😭"), ("tense", "😟"),
    ("watch", "🤨"), ("sad", "😞"),
]
ACTIONS = [
    ("clap", "👏"), ("sayno", "🙅"), ("=no", "🙅"), ("talk", "💬"), ("think", "💭"), ("hi", "👋"),
    ("hello", "👋"), ("bye", "👋"), ("wow", "✨"), ("hurray", "🙌"), ("thumbs", "👍"), ("kiss", "😘"),
    ("look", "👀"), ("sleep", "💤"), ("yawn", "🥱"), ("eat", "🍽️"), ("drink", "🥤"), ("dance", "🎶"),
    ("ok", "👌"), ("thanks", "🙏"), ("yes", "🙋"), ("fingerclap", "🫰"),
]


def _match(word, label):
    return label == word[1:] if word.startswith("=") else word in label


def mood_emoji(label, default):
    label = label.lower()
    for word, emoji in MOODS:
        if _match(word, label):
            return emoji
    for word, emoji in ACTIONS:
        if _match(word, label):
            return default + emoji
    return default


class Library:
    def __init__(self, prefix="PN"):
        self.prefix = prefix  # of the symbols that helpers make for this file (zones)
        self.symbols = {}

    def add(self, name, **fields):
        if name in self.symbols:
            raise ValueError("symbol defined twice: " + name)
        self.symbols[name] = {k: v for k, v in fields.items() if v is not None}
        return name

    def has(self, name):
        return name in self.symbols

    def write(self, path, comment, include=None):
        plainwords.readable(self.symbols, library_file=path)
        lines = ["// " + line if line else "//" for line in comment.strip().split("\n")]
        lines.append("// Written by levels/playnook/art/make_library.py: edit that, not this file.")
        entries = []
        if include:
            entries.append('  "include": ' + json.dumps(include))
        symbol_lines = [
            "    " + json.dumps(name) + ": " + json.dumps(sym, ensure_ascii=False, separators=(", ", ": "))
            for name, sym in self.symbols.items()
        ]
        entries.append('  "symbols": {\n' + ",\n".join(symbol_lines) + "\n  }")
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n{\n" + ",\n".join(entries) + "\n}\n")


def child(name, symbol, x=0, y=0, **more):
    entry = [name, symbol, round(x, 2), round(y, 2)]
    if more:
        entry.append(more)
    return entry


def text(name, value, x, y, width, height, size=16, color="#333344", align="left", bold=False):
    return {"name": name, "text": {"text": value, "width": width, "height": height, "size": size,
                                   "color": color, "align": align, "bold": bold},
            "x": x, "y": y, "mouseEnabled": False}


def look(emoji="", box=(80, 80), shape=None, fill=None, stroke=None, caption=None, size=None, paint=None,
         color=None):
    out = {}
    if emoji:
        out["emoji"] = emoji
    if shape:
        out["shape"] = shape
    if fill:
        out["fill"] = fill
    if stroke:
        out["stroke"] = stroke
    out["box"] = list(box)
    if caption is not None:
        out["caption"] = caption
    if size is not None:
        out["captionSize"] = size
    if paint is not None:
        out["paint"] = paint
    if color:
        out["captionColor"] = color
    return out


NOTHING = {"emoji": "", "caption": "", "box": [0, 0]}


def zone(lib, w, h):
    """An invisible tap or drop zone of that size, centred on its origin."""
    name = "%s_zone_%dx%d" % (lib.prefix, w, h)
    if not lib.has(name):
        lib.add(name, look={"paint": False, "box": [w, h]})
    return name


def action(lib, name, frames, children=None, labels=None, stops=None, box=None):
    """An animation clip placed on a pose: draws nothing and takes no taps (its children may)."""
    fields = {"frames": frames, "mouseEnabled": False}
    if labels:
        fields["labels"] = labels
    if children:
        fields["children"] = children
    if stops:
        fields["actions"] = {str(f): "stop" for f in stops}
    if box:
        fields["look"] = box
    lib.add(name, **fields)
    return name


def pose_clip(lib, name, who, emoji, labels, frames=None, box=(90, 120), extra=(), looks=None, fill=None,
              stops=False, size=11):
    """A character clip: `labels` maps each pose label to its frame. The pose's emoji comes from its
    label (`looks` overrides by label); "blank" draws nothing."""
    total = frames or max(labels.values())
    frame_looks = {}
    for label, frame in labels.items():
        if label == "blank":
            frame_looks[str(frame)] = dict(NOTHING)
        elif looks and label in looks:  # an emoji, or a whole look (a pair drawn wider, each picture large)
            given = looks[label]
            frame_looks[str(frame)] = dict(given) if isinstance(given, dict) else {"emoji": given}
        else:
            e = mood_emoji(label, emoji)
            if e != emoji:
                frame_looks[str(frame)] = {"emoji": e}
    fields = {
        "frames": total,
        "labels": {label: frame for label, frame in sorted(labels.items(), key=lambda kv: kv[1])},
        "look": look(emoji, box, shape="roundRect" if fill else None, fill=fill,
                     caption=who + " · {label}", size=size),
        "frameLooks": frame_looks or None,
        "children": list(extra) or None,
    }
    if stops:
        fields["actions"] = {str(f): "stop" for f in range(1, total + 1)}
    lib.add(name, **fields)
    return name


def on(frames_by_label, labels):
    """The frames of those labels, as spans a child may stand on (one child per run of frames)."""
    frames = sorted(frames_by_label[label] for label in labels if label in frames_by_label)
    runs = []
    for f in frames:
        if runs and runs[-1][1] == f - 1:
            runs[-1][1] = f
        else:
            runs.append([f, f])
    return ["%d-%d" % (a, b) if a != b else str(a) for a, b in runs]


def zone_on(lib, name, w, h, spans, x=0, y=0):
    """A named tap zone on each run of frames (one placement per run: they never overlap)."""
    return [child(name, zone(lib, w, h), x, y, at=span) for span in spans]
