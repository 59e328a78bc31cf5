"""The stand-in art of Kinfold's screens, drawn by screens/art/screens_art.py."""

EPISODE = dict(bg="#e9f8e1", accent="#2e7d32", hero="🍼", subtitle="Caring for the little brother",
               cards=[1, 2, 3, 4], logo="NVLogo_Kinfold", toggles_on_screens=True, more_games_on=("lost",),
               img_links_on=(), site_links=("btnUrl1", "btnUrl"), pause_hand="bighand")


def more_games(k, lib, e, screen):
    return k.place("BtnMoreGame", k.link_clip(lib, "moregames_984", "🎮", "More games", frames=2), 90, 405)


def welcome_extras(k, lib, e):
    poses, place = k.poses, k.place
    nuvi = poses(lib, "scrKinfoldWelcomeNuvi", [(None, "👧", "Nuvi"), (None, "👏", "Nuvi claps")])
    rufo = poses(lib, "scrKinfoldWelcomeRufo", [(None, "👶", "Rufo"), (None, "😮", "Rufo looks"),
                                                 (None, "😆", "Rufo laughs")])
    mom = poses(lib, "scrKinfoldWelcomeMom", [(None, "👩", "Mom"), (None, "😄", "Mom laughs")])
    return [place("welcomeNuvi", nuvi, 190, 180), place("welcomeRufo", rufo, 600, 180),
            place("welcomeMom", mom, 700, 250)]


def won_extras(k, lib, e):
    spots = {"winFrog": (70, 330), "winDog": (170, 330), "winMonkey": (630, 330), "winNuvi": (170, 215),
             "winRufo": (630, 215)}
    kids = []
    for name, emoji, caption in [("winFrog", "🐸", "frog"), ("winDog", "🐶", "dog"), ("winMonkey", "🐵", "monkey"),
                                 ("winNuvi", "👧", "Nuvi"), ("winRufo", "👶", "Rufo")]:
        cheer = k.animation(lib, "scrCheer", 8, {"1-4": ("🎉", ""), "5-8": ("✨", "")}, size=40)
        # The cheer beside the head, clear of the words of the one standing above.
        clip = k.poses(lib, "scrKinfoldWin_" + name, [(None, emoji, caption), (None, emoji, caption + " cheers")],
                       children=[k.place("cheer", cheer, 42, -30, at=2)], size=80)
        kids.append(k.place(name, clip, *spots[name]))
    return kids


def lost_extras(k, lib, e):
    return [k.prop(lib, "bendy", "🧸", 640, 280)]
