"""The stand-in art of Kinmuddle's screens, drawn by screens/art/screens_art.py."""

EPISODE = dict(bg="#f3e7ff", accent="#6a1b9a", hero="🎨", subtitle="Brother and sister squabbles", cards=[1, 2, 3, 4],
               logo="NVLogo_Kinmuddle", toggles_on_screens=True, pause_hand="bigHand",
               thumbs=[("btn_gameImg2_1242", "🐩", "btnGame2"), ("img1_1240", "🌧️")])


def welcome_extras(k, lib, e):
    toy = k.animation(lib, "baby3_4sitting_blocktoywelcome_1220", 17,
                      {"1-8": ("🧱", "blocks"), "9-17": ("👶", "building")}, size=90)
    holder = k.poses(lib, "scrKinmuddleWelcomeBaby", [("play", "", ""), ("happy", "😄", "happy")],
                     children=[k.place("blockToy", toy, 0, 0, at=1)])
    return [k.place("welcomeBaby", holder, 610, 175)]


def credits_extras(k, lib, e):
    return [k.place("btnUrl", k.site_link(lib, "btnUrl", "🔗", "Link"), 200, 410)]


def pause_extras(k, lib, e):
    return [k.button(lib, "btnClose", "close", 710, 120)]  # clear of the logo
