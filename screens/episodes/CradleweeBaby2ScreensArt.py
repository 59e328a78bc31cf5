"""The stand-in art of CradleweeBaby2's screens, drawn by screens/art/screens_art.py."""

EPISODE = dict(bg="#f1ecff", accent="#5e35b1", hero="🧸", subtitle="Grandmother comes to visit",
               cards=[1, 2, 3, 4, 5], logo="NVLogo_CradleweeBaby2", logo_frames=3, settings_social="BtnFacebook",
               settings_rate="BtnRate", pause_toggles=(330, 350, 140), pause_hand="bighand", exit_popup=False,
               thumbs=[("moregames_1_1028", "🏖️"), ("Symbol11re_1022", "⛄")])


def b2_links(k, lib, which):
    """The store, social and portal link clips that stand on its screens."""
    link_clip = k.link_clip
    made = {
        "applePlayBtn": lambda: link_clip(lib, "applebtn_96", "🍎", "App store", frames=2),
        "applePlayOwn": lambda: link_clip(lib, "applebtn_logo_25", "🍎", "App store", frames=2),
        "googlePlayBtn": lambda: link_clip(lib, "gp_94", "▶️", "Play store", frames=2),
        "googlePlayOwn": lambda: link_clip(lib, "gp_23", "▶️", "Play store", frames=2),
        "fbbutton": lambda: link_clip(lib, "fbbutton_16", "👍", "Social", frames=2),
        "krgFaceBook": lambda: link_clip(lib, "krgFaceBookMc_92", "👍", "Social", inner="button_FB"),
        "portalSocial": lambda: link_clip(lib, "Symbol85_61", "👍", "Portal social", inner="button_FB"),
        "krglogo": lambda: link_clip(lib, "krglogo_9", "🌐", "Portal"),
        "linkkrg": lambda: link_clip(lib, "linkkrg_93", "🌐", "Portal", frames=2, inner="krowelHub"),
        "portalHub": lambda: link_clip(lib, "Symbol86_62", "🌐", "Portal", inner="krowelHub"),
    }
    names = {"applePlayBtn": "applePlayBtn", "applePlayOwn": "applePlayBtn", "googlePlayBtn": "googlePlayBtn",
             "googlePlayOwn": "googlePlayBtn", "fbbutton": "button_FB", "krgFaceBook": "button_FB",
             "portalSocial": "button_FB", "krglogo": "krowelHub", "linkkrg": "krowelHub", "portalHub": "krowelHub"}
    return [k.place(names[key], made[key](), 740, 70 + 100 * i) for i, key in enumerate(which)]


END_LINKS = ["applePlayBtn", "googlePlayBtn", "fbbutton", "krglogo"]


def more_games(k, lib, e, screen):
    if screen == "welcome":
        return k.place("BtnMoreGame", k.link_clip(lib, "moregames_983", "🎮", "More games", inner="BtnMoreGame"),
                       90, 405)
    return k.place("BtnMoreGame", k.link_clip(lib, "moregames_1039", "🎮", "More games", frames=2,
                                              inner="BtnMoreGame"), 90, 405)


def welcome_extras(k, lib, e):
    return b2_links(k, lib, ["applePlayOwn", "googlePlayOwn", "portalSocial", "portalHub"])


def tutorial_extras(k, lib, e):
    return [dict(c, x=80 + 100 * i, y=420) for i, c in
            enumerate(b2_links(k, lib, ["applePlayBtn", "googlePlayBtn", "krgFaceBook", "linkkrg"]))]


def instruction_extras(k, lib, e):
    return [dict(c, x=560 + 100 * i if i < 2 else 560 + 100 * (i - 2), y=330 if i < 2 else 420)
            for i, c in enumerate(b2_links(k, lib, END_LINKS))]


def credits_extras(k, lib, e):
    return [dict(c, x=620 + 100 * (i % 2), y=330 if i < 2 else 420) for i, c in enumerate(b2_links(k, lib, END_LINKS))]


def settings_extras(k, lib, e):
    return [dict(c, x=120 + 110 * i, y=400) for i, c in enumerate(b2_links(k, lib, ["applePlayBtn", "googlePlayBtn"]))]


def end_links(k, lib):
    return (b2_links(k, lib, END_LINKS) +
            [dict(k.button(lib, "btnGame%d" % i, "game", 0, 0), x=60, y=150 + 100 * (i - 1)) for i in (1, 2, 3)])


def won_rating(k, lib, e):
    return "mySmiley", k.stars(lib, "star_appe4_01_1042", 18, 7, 12)


def won_extras(k, lib, e):
    nv = k.animation(lib, "NV_Laughlookrufo_you_win_1035", 12, {"1-6": ("😄", "Nuvi laughs"), "7-12": ("😂", "Nuvi laughs")})
    bro = k.animation(lib, "bro_sidebabylaughinguwin_1036", 14, {"1-7": ("😆", "Rufo laughs"), "8-14": ("🤣", "Rufo laughs")})
    return [k.place("", nv, 210, 270), k.place("", bro, 590, 270)] + end_links(k, lib)


def lost_extras(k, lib, e):
    animation, poses, place, prop = k.animation, k.poses, k.place, k.prop
    reading = animation(lib, "normalypuwin_995", 17, {"1-9": ("📖", "reads"), "10-17": ("🙂", "reads on")})
    turning = animation(lib, "NV_bookpageuloose_996", 25, {"1-12": ("📖", "turns a page"), "13-25": ("📄", "turns a page")})
    again = animation(lib, "NV_bookpageuloose_997", 19, {"1-10": ("📘", "reads"), "11-19": ("😒", "reads")})
    nuvi = poses(lib, "scrBaby2LoseNuvi", [("normal", "", ""), ("page move1", "", ""), ("reading", "", ""),
                                            ("Irritate", "😠", "Nuvi is cross")],
                 children=[place("pose", reading, at="normal"), place("pose", turning, at="page move1"),
                           place("pose", again, at="reading")])
    crib = poses(lib, "scrBaby2LoseCrib", [("normal", "🛏️", "crib"), ("sob", "😢", "Rufo sobs"),
                                            ("cry", "😭", "Rufo cries")])
    return [place("nuvi", nuvi, 210, 280), place("crib", crib, 590, 280),
            prop(lib, "book", "📕", 300, 340, caption="book", size=50),
            place("mySmiley", k.stars(lib, "star_appe4_01_1042", 18, 7, 12), 400, 230, visible=False)] + end_links(k, lib)
