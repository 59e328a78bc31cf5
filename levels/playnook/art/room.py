"""The nursery room that levels 3, 4 and 5 share: its seven toys and its door (with the knocking clip)."""

from artlib import action, child, look

# The toys: instance, clip, emoji, last frame of its animation.
TOYS = [("ship", "grrfg_582", "⛵", 16), ("doll", "httyty_558", "🪆", 17), ("kitty", "kitty_583", "🐱", 13),
        ("reptile", "ffefe_581", "🦎", 16), ("flower", "eeee_584", "🌻", 13), ("photoframe", "GRRTRGHG_567", "🖼️", 11),
        ("teddy", "ewewfdfd_571", "🧸", 18)]
# Ava wears a bow in her hair: a child tells her from Nuvi by it, as by her skin.
AVA = "👧🏽🎀"
ROOM_DOOR = "#a1887f"  # the room door's colour, which a bubble asking to open it draws too
TOY_X = {"teddy": 380, "ship": 440, "doll": 500, "kitty": 560, "reptile": 620, "flower": 680, "photoframe": 745}


def add_room(lib):
    # The one-shots that levels 3 and 5 share.
    action(lib, "bodyBaby3_4yourprop_690", 23)
    lib.add("L5_octa", look=look("🐙", (40, 40)), mouseEnabled=False)
    action(lib, "teacherI_llgetfoodcopy2_680", 42, labels={"continuetalk": 5},
           children=[child("octa", "L5_octa", 30, 10)])
    action(lib, "bodyBaby3_4thankyoucopy_1100", 36)
    for name, clip, emoji, last in TOYS:
        lib.add(clip, frames=last, look=look(emoji, (48, 48), caption=name, size=9),
                frameLooks={"2-%d" % last: {"emoji": emoji + "✨"}})
    lib.add("knock_586", frames=45, look=look("", (60, 40)), frameLooks={"40-45": {"emoji": "✊💥"}})
    lib.add("bathdoor01_585", frames=3, look=look("🚪", (100, 190), shape="rect", fill=ROOM_DOOR,
                                                   caption="room door", size=9),
            frameLooks={"2": {"fill": "#efebe9", "caption": "room door open", "emoji": "🚪✨"},
                        "3": {"caption": "knock knock"}},
            children=[child("", "knock_586", 0, -60, at=3)])


def room_children(span, door=(70, 250), y=100):
    """The room's toys along the top and its door."""
    out = [child("door", "bathdoor01_585", *door, at=span)]
    out += [child(name, clip, TOY_X[name], y if name != "photoframe" else 118, at=span) for name, clip, _, _ in TOYS]
    return out
