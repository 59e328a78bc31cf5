"""The stand-in art of CradleweeBaby2's screens, drawn by screens/art/screens_art.py."""

EPISODE = dict(bg="#f1ecff", accent="#5e35b1", hero="🧸", subtitle="Grandmother comes to visit",
               cards=[1, 2, 3, 4, 5], logo="NVLogo_CradleweeBaby2", logo_frames=3, pause_toggles=(330, 340, 140),
               pause_hand="bighand", exit_popup=False,
               # Back beside Credits on the panel's first row: its second row holds the store and social links
               settings_places=dict(toggles=(170, 170, 140), credits=(450, 170), back=(600, 170)))

# The two cross-promotion thumbnails of the end screens, each the face of the game it opens.
THUMBS = [("moregames_1_1028", "🏖️", "Beach day"), ("Symbol11re_1022", "👗", "Dress up")]
# The end screens' three game buttons, each with a face of its own.
GAMES = [("btnGame1", "🩺", "Doctor visit"), ("btnGame2", "🐶", "Puppy care"), ("btnGame3", "🛁", "Bath time")]


def b2_links(k, lib, which):
    """The store, social and portal link clips that stand on its screens."""
    link_clip = k.link_clip
    made = {
        "applePlayBtn": lambda: link_clip(lib, "applebtn_96", "🍎", "App store", frames=2),
        "applePlayOwn": lambda: link_clip(lib, "applebtn_logo_25", "🍎", "App store", frames=2),
        "googlePlayBtn": lambda: link_clip(lib, "gp_94", "▶️", "Play store", frames=2),
        "googlePlayOwn": lambda: link_clip(lib, "gp_23", "▶️", "Play store", frames=2),
        "fbbutton": lambda: link_clip(lib, "fbbutton_16", "👍", "Social", frames=2, loops=True),
        "krgFaceBook": lambda: link_clip(lib, "krgFaceBookMc_92", "👍", "Social", inner="button_FB"),
        "portalSocial": lambda: link_clip(lib, "Symbol85_61", "👍", "Portal social", inner="button_FB"),
        "krglogo": lambda: link_clip(lib, "krglogo_9", "🌐", "Portal"),
        "linkkrg": lambda: link_clip(lib, "linkkrg_93", "🌐", "Portal", frames=2, inner="krowelHub", loops=True),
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
    """The store, social and portal links in the bottom row, two each side of the back button."""
    return [dict(c, x=(90, 190, 610, 710)[i], y=420) for i, c in enumerate(b2_links(k, lib, END_LINKS))]


def settings_extras(k, lib, e):
    """The second row of the panel: the two stores, the social page and the rate button, all inside it."""
    stores = [dict(c, x=190 + 120 * i, y=300) for i, c in enumerate(b2_links(k, lib, ["applePlayBtn", "googlePlayBtn"]))]
    return stores + [k.button(lib, "BtnFacebook", "social", 450, 300), k.button(lib, "BtnRate", "rate", 590, 300)]


def img_link_children(k, lib, e):
    return [k.place("", k.link_clip(lib, symbol, emoji, caption), 60 + 110 * i, 0)
            for i, (symbol, emoji, caption) in enumerate(THUMBS)]


def game_button(k, lib, name, emoji, caption):
    """A game button of the end screens: its own picture and words, in the shared button's colours."""
    symbol = lib.add("scrBaby2" + name[0].upper() + name[1:],
                     look={"shape": "roundRect", "fill": "#f0e0ff", "stroke": "#ffffff", "emoji": emoji,
                           "box": [84, 64], "caption": caption, "captionSize": 13},
                     mouseChildren=False, buttonMode=True)
    return k.place(name, symbol)


def end_links(k, lib):
    """The right column of links and, on the left between the back button and More games, the games."""
    return (b2_links(k, lib, END_LINKS) +
            [dict(game_button(k, lib, *game), x=60, y=130 + 90 * i) for i, game in enumerate(GAMES)])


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
