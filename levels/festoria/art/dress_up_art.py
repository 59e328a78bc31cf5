"""Drawing helpers of player level 3's stand-in scenes (the dressing room and the hair styling): plain
captions of at least 13 px, wish bubbles with a tail down to the asker, characters whose every pose is
a picture with a short plain caption, and a hint hand that points at a target per frame."""

from finger import finger

INK = "#5a3a6a"
CAPTION = 13


def look(emoji="", caption="", box=(80, 80), **more):
    out = {"emoji": emoji, "box": list(box)}
    if caption:
        out.update({"caption": caption, "captionSize": CAPTION, "captionColor": INK})
    out.update(more)
    return out


def nothing():
    return {"shape": "none", "emoji": "", "caption": ""}


def zone(w, h):
    return {"look": {"paint": False, "box": [w, h]}}


def prop(emoji, caption="", box=(70, 70), frames=1, frame_looks=None, **more):
    sym = {"frames": frames, "look": look(emoji, caption, box), "actions": {"1": "stop"}}
    if frame_looks:
        sym["frameLooks"] = frame_looks
    sym.update(more)
    return sym


def run(frames, emoji, caption, box=(-40, -120, 80, 40), **more):
    """A clip that plays its frames through (a pose, a run on a nail); its behaviour is the code's."""
    sym = {"frames": frames, "mouseEnabled": False, "mouseChildren": False, "look": look(emoji, caption, box)}
    sym.update(more)
    return sym


def character(labels, faces, poses, box=(100, 150), children=(), dress=None):
    """A holder stopped on one labelled frame per pose (`labels`: one entry a frame, None for a frame
    without a label of its own). `faces` maps a label or frame number to (emoji, caption); a pose clip
    stands under its label or frame; `dress` names a layer symbol put into every pose but "blank"."""
    frame_of = {label: i + 1 for i, label in enumerate(labels) if label}
    at = lambda key: key if isinstance(key, int) else frame_of[key]
    looks = {"1": nothing()} if labels[0] == "blank" else {}
    for key, (emoji, caption) in faces.items():
        looks[str(at(key))] = look(emoji, caption, box)
    kids = list(children)
    for key, symbol in poses.items():
        kids.append({"name": "pose", "symbol": symbol, "at": at(key)})
    if dress:
        for frame in range(1, len(labels) + 1):
            if labels[frame - 1] != "blank":
                # below her chin: her face fills the upper two thirds of the box
                kids.append({"name": "dress", "symbol": dress, "at": frame, "x": 0, "y": 62})
    return {"labels": labels, "look": look("", "", box), "frameLooks": looks, "children": kids,
            "actions": {"1": "stop"}, "mouseChildren": False}


def bubble(wishes):
    """A wish bubble: closed on frame 1, open on "canAct"; its hint shows the wish's picture and words,
    and its tail points down at the asker."""
    return {"frames": 3, "labels": {"canAct": 3}, "mouseEnabled": False, "mouseChildren": False,
            "look": {"shape": "roundRect", "fill": "#ffffff", "stroke": "#8a6aa0", "box": [190, 110], "tail": [0, 92]},
            "frameLooks": {"1": nothing()},
            "children": [["hint", wishes, 0, -14]]}


def wishes(pictures):
    """The bubble's hint: one labelled frame per wish, its picture above a short caption; a third entry is
    more of its look (the thing on its tile, as the stage draws it)."""
    labels = list(pictures)
    looks = {label: {**look(emoji, caption, (170, 56)), **(more[0] if more else {})}
             for label, (emoji, caption, *more) in pictures.items()}
    return {"labels": labels, "actions": {"1": "stop"}, "mouseEnabled": False, "frameLooks": looks,
            "look": look("", "", (170, 56))}


def hint_hand(targets, frames):
    """The hint hand: frame 1 points at nothing; frame n draws a finger whose tip ends 14 px below its
    target's point, inside the place it shows (a spot on the zoomed face, the leg, the curler's shelf);
    with "left", from the right side, its tip at the point (Nuvi herself, at her body, off her face)."""
    looks = {"1": nothing()}
    for frame in range(2, frames + 1):
        if frame in targets:
            x, y, *side = targets[frame]
            looks[str(frame)] = finger(x, y, side, 58)
        else:
            looks[str(frame)] = nothing()
    return {"frames": frames, "mouseEnabled": False, "mouseChildren": False, "actions": {"1": "stop"},
            "frameLooks": looks, "look": {"emoji": "👇", "box": [44, 44]}}


def door(w, h, open_x, caption=""):
    """A cupboard door: frame 1 shut (w by h), frame 2 open, folded to a strip at `open_x`."""
    wood = {"shape": "rect", "fill": "#c89a66", "stroke": "#7a5430"}
    return {"frames": 2, "actions": {"1": "stop"}, "mouseChildren": False, "look": look("", caption, (w, h), **wood),
            "frameLooks": {"2": look("", "", (open_x, -h / 2, 16, h), **wood)}}


NUVI_MOODS = {"normal": ("👧", ""), "watch": ("👧🙄", "waiting"), "tense": ("👧😟", "upset"),
              "sobbing": ("👧😭", "crying")}
