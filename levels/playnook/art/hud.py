"""The head-up clips that all five Playnook levels place: the happiness bar, score and clock, the pause
button, the level-up popup with its star row and buttons, the hand cursor, the wish bubbles' common art,
and the drag-copy look."""

from artlib import child, look, text

HUD_PAUSE = "Mc_pausebuttoncopy_331"
POPUP = "Levelup_312"
NEXT = "nextBTcopy_322"
STARS = "star_appe4_01_315"
BAR = "PN_gameBar"
BIGHAND = "PN_bighand"


def add_hud(lib):
    frame_looks = {}
    for step in range(10):
        first, last = step * 10 + 1, step * 10 + 10
        frame_looks["%d-%d" % (first, last)] = {"box": [0, 0, 20 * (step + 1), 22]}
    lib.add(BAR, frames=100, look=look(box=(0, 0, 20, 22), shape="roundRect", fill="#ff8fb1", stroke="#c2185b",
                                       caption="😊 {frame}", size=11),
            frameLooks=frame_looks, actions={"1": "stop"}, mouseEnabled=False, mouseChildren=False,
            # what the bar measures, inside it: the mother's bubble opens under it
            children=[child("", "PN_barFrame", 100, 11), text("", "happiness", 0, 1, 200, 21, size=13,
                                                             color="#5a2038", align="center")])
    lib.add("PN_barFrame", look=look(box=(200, 22), shape="roundRect", fill="#ffffff00", stroke="#c2185b"),
            mouseEnabled=False)
    lib.add(HUD_PAUSE, frames=2, look=look("⏸️", (46, 46), shape="ellipse", fill="#fffde7", stroke="#7a6a8a"),
            frameLooks={"2": {"emoji": "▶️"}},
            children=[child("s1", "PN_pauseMark", 0, 0, at=1), child("s2", "PN_pauseMark", 0, 0, at=2)])
    lib.add("PN_pauseMark", look=look(box=(10, 10), paint=False))
    lib.add(BIGHAND, look=look("👈", (12, -8, 34, 34)), mouseEnabled=False, mouseChildren=False)
    for name, emoji, caption in (("PN_replayButton", "🔁", "Replay"), ("PN_homeButton", "🏠", "Home")):
        lib.add(name, look=look(emoji, (110, 44), shape="roundRect", fill="#ffffff", stroke="#7a6a8a",
                                caption=caption, size=13),
                mouseChildren=False, buttonMode=True)
    lib.add(NEXT, frames=3, look=look("➡️", (110, 44), shape="roundRect", fill="#e8f5e9", stroke="#2e7d32",
                                      caption="Next", size=13),
            buttonMode=True)
    star_looks = {"2-7": {"emoji": "⭐"}, "8-12": {"emoji": "⭐⭐"}, "13-18": {"emoji": "⭐⭐⭐"}}
    lib.add(STARS, frames=18, look=look("", (150, 40)), frameLooks=star_looks, mouseEnabled=False)
    box = [
        text("levelScore", "0", -150, -70, 140, 30, size=22, align="right", bold=True),
        text("bonusScore", "0", 10, -70, 140, 30, size=22, align="left", bold=True),
        text("scoreLabels", "score      time bonus", -150, -100, 300, 24, size=14, align="center"),
        child("stars", STARS, 0, -10),
        child("btnReplay", "PN_replayButton", -130, 70),
        child("btnHome", "PN_homeButton", 0, 70),
        child("btnNext", NEXT, 130, 70),
    ]
    lib.add("PN_scoreBox", children=box)
    lib.add(POPUP, frames=15, labels={"end": 15},
            frameLooks={"2-15": {"shape": "roundRect", "fill": "#fff8e1", "stroke": "#ff9800", "box": [420, 280]}},
            children=[child("scoreBox", "PN_scoreBox", 0, 0)])


def hud_children(hand_symbol, bubbles):
    """The level's head-up children, in the order they stand above the scene: the bubbles, the hint
    hand, bar, texts, pause button, logo, popup and, last, the hand cursor."""
    out = list(bubbles)
    out += [
        child("hand", hand_symbol, 0, 0),
        child("gameBar", BAR, 110, 14),
        text("scoreText", "0", 326, 12, 120, 28, size=20, bold=True, color="#4a148c"),
        text("txtTime", "00:00", 620, 12, 90, 28, size=20, bold=True, color="#004d40", align="right"),
        child("btnPause", HUD_PAUSE, 760, 34),
        child("circleLogo", "NVLogo_Playnook", 740, 440),
        child("levelUp", POPUP, 400, 240),
        child("bighand", BIGHAND, -100, -100),
    ]
    return out


def add_bubble(lib, name, wishes, fill="#ffffff", stroke="#5c6bc0", beside=None, tail=(0, 58)):
    """A wish bubble: rests on frame 1, opens on 2, stands open on 3 ("end"); its child `hint` shows
    the wish: an emoji by wish, with plain words made from its label when written (levels/plainwords.py).
    `wishes` maps each wish to its emoji, or to its emoji and words where the label's words would say
    something else than what serves it, or to a look of its own (a thing told apart by its tile's colour); `beside` maps a wish to a drawn picture shown right of its emoji
    (a drawn picture stands alone in its look: the one carried there and where it goes); `tail` is where the
    tail ends, from the bubble's middle (straight down at the asker unless the level's askers stand aside).
    The bubble takes no taps, so it never covers what the wish asks for."""
    hint = name + "_wishes"
    labels = list(wishes)
    looks = {}
    for i, w in enumerate(labels):
        if isinstance(wishes[w], dict):  # a look of its own: the thing on its tile, as the stage draws it
            looks[str(i + 1)] = wishes[w]
            continue
        emoji, words = wishes[w] if isinstance(wishes[w], tuple) else (wishes[w], None)
        if emoji:
            looks[str(i + 1)] = {"emoji": emoji, **({"words": words} if words else {})}
    pictures = []
    for w, picture in (beside or {}).items():
        symbol = hint + "_" + w
        lib.add(symbol, look=look(picture, (30, 30)), mouseEnabled=False)
        pictures.append(child("", symbol, 36, 0, at=w))
    lib.add(hint, labels=labels, look=look("💭", (120, 34), caption="{label}", size=11), frameLooks=looks,
            actions={"1": "stop"}, mouseEnabled=False, children=pictures or None)
    lib.add(name, frames=3, labels={"end": 3},
            look=look("", (150, 74), shape="roundRect", fill=fill, stroke=stroke) | {"tail": list(tail)},
            frameLooks={"2": {"box": [110, 50]}},
            children=[child("hint", hint, 0, -10)], mouseEnabled=False, mouseChildren=False)
    return name


def from_left(x, y):
    """A finger from the left whose tip ends at x, y: on a small child's side rather than over his face."""
    return {"emoji": "👉", "box": [x - 36, y - 18, 36, 36]}


def add_hand(lib, name, targets):
    """The hint hand: frame 1 points at nothing, frame n at targets[n] (a stage point, the finger above
    it; or a look of its own, `from_left`)."""
    frames = max(targets) if targets else 1
    frame_looks = {str(f): t if isinstance(t, dict) else {"emoji": "👇", "box": [t[0] - 18, t[1] - 70, 36, 36]}
                   for f, t in targets.items()}
    lib.add(name, frames=frames, frameLooks=frame_looks, actions={"1": "stop"}, mouseEnabled=False,
            mouseChildren=False)
    return name


def add_copy(lib, instance, name, emoji, caption, box=(70, 70), frames=None, labels=None, frame_looks=None):
    """A drag copy: its origin at its visual centre; it waits off stage until picked."""
    fields = {"look": look(emoji, box, caption=caption, size=10), "mouseEnabled": False, "mouseChildren": False}
    if frames:
        fields["frames"] = frames
    if labels:
        fields["labels"] = labels
    if frame_looks:
        fields["frameLooks"] = frame_looks
    if frames or labels:
        fields["actions"] = {"1": "stop"}
    lib.add(name, **fields)
    return child(instance, name, -700, 240)
