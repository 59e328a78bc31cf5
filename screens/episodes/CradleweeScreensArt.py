"""The stand-in art of Cradlewee's screens, drawn by screens/art/screens_art.py."""

EPISODE = dict(bg="#ffe8ef", accent="#ad1457", hero="👶", subtitle="A new baby at home", cards=[1, 2, 3, 4],
               logo="NVLogo_Cradlewee", toggles_on_screens=True, credits_narrow=True, pause_hand="bighand")


def portal_and_social(k, lib, x, y, gap=110):
    return [k.button(lib, "krowelHub", "portal", x, y), k.button(lib, "button_FB", "social", x + gap, y)]


def img_link_children(k, lib, e):
    """The sibling-game buttons its end screens answer."""
    return [k.button(lib, "btnGame1", "game", 60, 0), k.button(lib, "btnGame2", "game", 170, 0)]


def welcome_extras(k, lib, e):
    kids = [k.button(lib, "BtnAddGame", "addGames", 210, 420)] + portal_and_social(k, lib, 630, 420, gap=105)
    baby = k.animation(lib, "bodyBabywelcome_108", 27, {"1": ("👶", "baby"), "2-27": ("😆", "laughing")}, size=110)
    return kids + [k.place("animBaby", baby, 600, 180)]


def tutorial_extras(k, lib, e):
    return portal_and_social(k, lib, 400, 420)


def instruction_extras(k, lib, e):
    return portal_and_social(k, lib, 600, 400)


def credits_extras(k, lib, e):
    """The toggles stand right of the company link, clear of the credits' lines above them."""
    return (k.toggles(lib, e, x=654, y=285, gap=86) + portal_and_social(k, lib, 600, 410) +
            [k.place("btnUrl", k.site_link(lib, "btnUrl", "🔗", "Link"), 200, 410)])


def pause_extras(k, lib, e):
    return portal_and_social(k, lib, 300, 350, gap=200)


def won_extras(k, lib, e):
    """Right of the smiley, clear of the game links under it."""
    return portal_and_social(k, lib, 620, 290)


def lost_extras(k, lib, e):
    return portal_and_social(k, lib, 620, 290)
