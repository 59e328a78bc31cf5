"""The stand-in art of Festoria's screens, drawn by screens/art/screens_art.py."""

from drawnpictures import drawn

EPISODE = dict(bg="#ffe3f1", accent="#c2185b", hero="🎂", subtitle="The birthday party", first=True,
               cards=[1, 2, 4, 6], logo="NVLogo_Festoria", music_toggle="Festoria_SoundSymbol",
               effects_toggle="Festoria_SoundSymbol1", toggle_backdrop=True, pause_music_toggle="MusicBTcopy2_30",
               settings_social="BtnFacebook",
               thumbs=[("moregames_siblingA_1744", "👗"), ("moregames_siblingB_1747", "🍦")])


def more_games(k, lib, e, screen):
    return k.place("BtnMoreGame", k.link_clip(lib, "mowel_1710", "🎮", "More games", frames=2, inner="BtnMoreGame"),
                   90, 405)


def credits_company(k, lib, e):
    return lib.add("NimbaraEntertainmentas_62", look={"shape": "roundRect", "fill": "#eef6ff", "box": [110, 84],
                                                       "caption": "Company", "captionSize": 13},
                   children=[k.prop(lib, "", "🏢", 0, 0, caption="", size=60)])


def won_rating(k, lib, e):
    return "starAnim", k.self_starting_stars(lib, "star_appe4_002copy_1756", 14, 5, 9)


def won_extras(k, lib, e):
    poses, place, prop = k.poses, k.place, k.prop
    nuvi = poses(lib, "scrFestoriaNuvi", [("normal", "👧", "Nuvi"), ("laugh", "😂", "Nuvi laughs")])
    kayla = poses(lib, "scrFestoriaKayla", [("normal", "👩", "Kayla"), ("clap", "👏", "Kayla claps")])
    mia = poses(lib, "scrFestoriaMia", [("normal", "👱‍♀️", "Mia"), ("clap", "👏", "Mia claps")])
    emily_pose = poses(lib, "scrFestoriaEmilyPose", [("normal", "👩‍🦰", "Emily"), ("laugh", "😄", "Emily laughs")])
    emily = lib.add("scrFestoriaEmily", children=[place("emily", emily_pose)])
    return [place("nuvi1", nuvi, 110, 200), place("kayla1", kayla, 210, 300), place("mia1", mia, 600, 300),
            place("emily1", emily, 690, 200),
            # the popper right of the host's back button in the top-left corner; in the top-right corner the
            # cake on the party trolley that wheeled it in, with the knife that cuts it beside it
            prop(lib, "bomb", "🎉", 160, 85, size=60),
            prop(lib, "trolly", drawn("trolley"), 690, 100, size=90),
            prop(lib, "cake", "🎂", 672, 66, size=46), prop(lib, "knife", "🔪", 709, 75, size=32)]


def extra_symbols(k, lib, e):
    """The party's portal logo, which no screen of this build places."""
    k.link_clip(lib, "Symbol7_664", "🌐", "Portal", frames=2, inner="krowelHub")
    return []
