"""The hint hand's finger, one look a frame, shared by every Festoria scene."""


def finger(x, y, side, lift):
    """The finger pointing at x, y: from above, its box `lift` px over the point; with side ["left"], from
    the point's right, its tip at the point (where a finger from above would lie on a face or under the top
    bar's buttons)."""
    if side == ["left"]:
        return {"emoji": "👈", "box": [x - 2, y - 22, 44, 44], "caption": ""}
    return {"emoji": "👇", "box": [x - 22, y - lift, 44, 44], "caption": ""}
