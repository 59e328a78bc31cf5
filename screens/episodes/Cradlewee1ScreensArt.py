"""The stand-in art of Cradlewee1's screens, drawn by screens/art/screens_art.py."""

EPISODE = dict(bg="#e3f4ff", accent="#0277bd", hero="🛁", subtitle="Looking after the baby brother",
               cards=[1, 2, 3, 4], logo="NVLogo_Cradlewee1", more_games_on=(), img_links_on=(),
               pause_music_toggle="scrPauseMusic", settings_hand=True)


def won_rating(k, lib, e):
    return "starRates", k.stars(lib, "star_apper_192", 19, 8, 13)


def won_extras(k, lib, e):
    animation, poses, place = k.animation, k.poses, k.place
    show = animation(lib, "bodyBaby_Showcopy2_177", 11, {"1-2": ("🧸", "shows the toy"), "3-11": ("🎁", "look!")},
                     labels={"fr_loop": 3})
    laugh = animation(lib, "bodyBabylaughyou_Wincopy2_176", 11, {"1-6": ("😄", "laughs"), "7-11": ("😂", "laughs")})
    nuvi = poses(lib, "scrCradlewee1WinNuvi", [("normal", "👧", "Nuvi"), ("showAnim", "", ""), ("laugh", "", "")],
                 children=[place("show", show, at="showAnim"), place("laughing", laugh, at="laugh")])
    rufo = poses(lib, "scrCradlewee1WinRufo", [("normal", "👶", "Rufo"), ("fr_view", "👀", "Rufo watches"),
                                                ("laugh", "😆", "Rufo laughs")])
    mom = poses(lib, "scrCradlewee1WinMom", [("normal", "👩", "Mom"), ("laugh", "😄", "Mom laughs")])
    return [place("nuvi", nuvi, 130, 260), place("rufo", rufo, 660, 260), place("mom", mom, 560, 150)]


def lost_extras(k, lib, e):
    animation, poses, place = k.animation, k.poses, k.place
    tickle = animation(lib, "bodyBaby_do_ticklingcopy2_137", 48, {"1-33": ("🤗", "tickling"), "34-39": ("😆", "hee hee"),
                                                                  "40-48": ("😣", "ouch!")})
    nuvi = poses(lib, "scrCradlewee1LoseNuvi", [("normal", "👧", "Nuvi"), ("ouchAnim", "", ""),
                                                 ("sobbing", "😭", "Nuvi sobs")],
                 children=[place("tickle", tickle, at="ouchAnim")])
    rufo = poses(lib, "scrCradlewee1LoseRufo", [("normal", "👶", "Rufo"), ("blank", "", ""),
                                                 ("laugh", "😆", "Rufo laughs")])
    return [place("nuvi", nuvi, 160, 280), place("rufo", rufo, 640, 280),
            k.place("table", lib.add("scrCradlewee1LoseTable", look={"shape": "roundRect", "fill": "#a1887f",
                                                                     "box": [110, 24], "caption": "table",
                                                                     "captionSize": 12}), 400, 290)]
