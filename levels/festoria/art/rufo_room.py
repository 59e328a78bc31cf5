"""Pieces the bedroom and the bath share: Rufo's seated figure and its parts, plain-worded characters,
wish bubbles that draw each wish as a picture with a short caption, the hint hand and carried copies.
Captions are 13 px or more."""

from finger import finger

INK = "#4a2f5a"
SIZE = 13


def look(emoji, caption="", box=(80, 80), **more):
    d = {"emoji": emoji, "box": list(box), "caption": caption, "captionSize": SIZE, "captionColor": INK}
    d.update(more)
    return d


def zone(w, h):
    return {"look": {"paint": False, "box": [w, h]}}


def still(frames, looks, labels=None, children=None, box=(70, 70), **more):
    """A clip that stands on each of its frames; `looks` maps a frame or span to (emoji, caption)."""
    sym = {"frames": frames, "actions": {str(f): "stop" for f in range(1, frames + 1)},
           "look": look("", "", box), "frameLooks": {}}
    for span, (emoji, caption) in looks.items():
        sym["frameLooks"][str(span)] = {"emoji": emoji, "caption": caption}
    if labels:
        sym["labels"] = labels
    if children:
        sym["children"] = children
    sym.update(more)
    return sym


def prop(emoji, caption, box=(70, 70), **more):
    sym = {"look": look(emoji, caption, box), "actions": {"1": "stop"}, "mouseChildren": False}
    sym.update(more)
    return sym


def copy(emoji, caption, box=(70, 70)):
    """A carried copy: the picture of what is carried, with its name."""
    return {"look": look(emoji, caption, box, shape="roundRect", fill="#fffaf0", stroke="#c8a060"),
            "mouseEnabled": False, "mouseChildren": False}


def pose(frames, emoji, caption, labels=None, children=None, box=(-60, -130, 120, 26)):
    """A pose clip under a character's label: it plays through its frames; the behaviour is the code's.
    Its badge stands above the character unless `box` puts it elsewhere."""
    sym = {"frames": frames, "mouseEnabled": False, "mouseChildren": False,
           "look": look(emoji, caption, box)}
    if labels:
        sym["labels"] = labels
    if children:
        sym["children"] = children
    return sym


def holder(states, box=(90, 120), children=(), figure=None):
    """A character stopped on one labelled frame per state. `states`: (label, emoji, caption, pose symbol
    or None). `figure(label)` gives a figure child (name, symbol, x, y) shown on that label alone, so the
    figure is built afresh, and its parts read the flags, each time the character changes pose."""
    labels = [s[0] for s in states]
    looks = {}
    kids = list(children)
    for label, emoji, caption, pose_symbol in states:
        looks[label] = {"emoji": emoji, "caption": caption}
        if pose_symbol:
            kids.append({"name": "pose", "symbol": pose_symbol, "at": label})
        if figure:
            f = figure(label)
            if f:
                kids.append({"name": f[0], "symbol": f[1], "x": f[2], "y": f[3], "at": label})
    return {"labels": labels, "actions": {"1": "stop"},
            "look": {"box": list(box), "captionSize": SIZE, "captionColor": INK},
            "frameLooks": looks, "children": kids}


def bubble(wishes_symbol):
    """A wish bubble: closed on frame 1, open on "canAct" with a tail down to its asker."""
    return {"frames": 3, "labels": {"canAct": 3}, "mouseEnabled": False, "mouseChildren": False,
            "look": {"shape": "roundRect", "fill": "#ffffff", "stroke": "#8a6aa0", "box": [150, 96],
                     "tail": [-30, 78]},
            "frameLooks": {"1": {"shape": "none"}},
            "children": [["hint", wishes_symbol, 0, -6]]}


def wishes(pictures):
    """The wish pictures, one labelled frame each: (label, emoji, caption), or (label, emoji, caption, look)
    where the thing is told apart by how it is drawn (its tile's colour)."""
    labels = [p[0] for p in pictures]
    return {"labels": labels, "actions": {"1": "stop"}, "mouseEnabled": False,
            "look": look("", "", (140, 80)),
            "frameLooks": {p[0]: {"emoji": p[1], "caption": p[2], **(p[3] if len(p) > 3 else {})}
                           for p in pictures}}


def hint_hand(frames, targets):
    """The hint hand: one frame per target, its finger over that place, or with "left" beside it on its
    right, its tip at the place (a place under the top bar's buttons); frame 1 shows nothing."""
    looks = {"1": {"emoji": "", "caption": ""}}
    for frame in range(2, frames + 1):
        x, y, *side = targets.get(frame, (-600, -600))
        looks[str(frame)] = finger(x, y, side, 70)
    return {"frames": frames, "mouseEnabled": False, "actions": {"1": "stop"}, "frameLooks": looks,
            "look": {"emoji": "👇", "box": [44, 44]}}


def tray_lid(colour, closed):
    """Drawn over a closed tray's icons in the room's own colour, so they show only while it is open."""
    return {"name": "lid", "symbol": "fsTrayLid" + colour[1:], "at": closed}, {
        "fsTrayLid" + colour[1:]: {"mouseEnabled": False, "look": {"shape": "rect", "fill": colour, "box": [-104, -42, 208, 100]}}}


def part(frames, looks, children=None, box=(40, 30)):
    sym = {"frames": frames, "mouseEnabled": False, "mouseChildren": False, "actions": {"1": "stop"},
           "look": {"emoji": "", "box": list(box)}, "frameLooks": {}}
    for span, emoji in looks.items():
        sym["frameLooks"][str(span)] = {"emoji": emoji}
    if children:
        sym["children"] = children
    return sym


def rufo_parts():
    """Rufo's seated figure: face, body with its water drops, shirt, trousers, arms, legs, feet, hand."""
    water = {"frames": 20, "mouseEnabled": False, "actions": {"1": "stop", "20": "stop"},
             "look": {"emoji": "💧", "box": [18, 18]}, "frameLooks": {"1": {"emoji": ""}, "20": {"emoji": ""}}}
    for f in range(11, 20):
        water["frameLooks"][str(f)] = {"emoji": "💧", "box": [12, 12]}
    return {
        "water041copy2_443": water,
        "rufo_face_451": part(2, {1: "👦", 2: "👦🧢"}, box=(50, 40)),
        "rufo_sit_bady_440": part(2, {1: "", 2: "💦"}, box=(50, 40),
                                  children=[{"name": "water1", "symbol": "water041copy2_443", "x": -14, "y": 0},
                                            {"name": "water2", "symbol": "water041copy2_443", "x": 14, "y": 4}]),
        "rufo_sit_jenss02_446": part(4, {1: "", 2: "🩲", 3: "👖", 4: ""}, box=(44, 30)),
        "rufo_sit_jenss02copy3_811": part(4, {1: "", 2: "🩲", 3: "👖", 4: ""}, box=(44, 30)),
        "rufo_sit_dress_450": part(5, {1: "", 2: "👕", 3: "👔", 4: "👔", 5: "🎀"}, box=(44, 34)),
        "rufo_sit_arm1_439": part(3, {1: "", 2: "", 3: ""}),
        "rufo_sit_leg00_457": part(3, {1: "", 2: "", 3: "🧦"}, box=(24, 20)),
        "rufo_sit_foot111_458": part(2, {1: "", 2: "👟"}, box=(30, 22)),
        "rufo_sit_handcopy2_454": part(3, {1: "", 2: "", 3: "⌚"}, box=(22, 22)),
        # The trousers come before the shirt: they set the flag the shirt reads.
        "fsRufoFigure": {"mouseEnabled": False, "mouseChildren": False, "children": [
            ["bodyMC", "rufo_sit_bady_440", 0, 10],
            ["mc", "rufo_sit_jenss02_446", 0, 36],
            ["shirtMc", "rufo_sit_dress_450", 0, 8],
            ["armMC", "rufo_sit_arm1_439", -30, 10],
            ["legMC", "rufo_sit_leg00_457", -14, 58],
            ["leg2MC", "rufo_sit_leg00_457", 14, 58],
            ["footMC", "rufo_sit_foot111_458", 0, 76],
            ["handMC", "rufo_sit_handcopy2_454", 30, 14],
            ["headMC", "rufo_face_451", 0, -30]]},
    }
