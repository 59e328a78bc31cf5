"""The stand-in art of Kinouting's screens, drawn by screens/art/screens_art.py."""

EPISODE = dict(bg="#fff8d6", accent="#f57f17", hero="🚗", subtitle="A day out together", cards=[1, 2, 3, 4],
               logo="NVLogo_Kinouting", clock_runs_down=False, pause_music_toggle="MusicBTcopy2_594",
               settings_social="BtnFacebook", settings_rate="BtnRate", pause_hand="bigHand", exit_popup=False,
               thumbs=[("moregames_1_674", "🌻")],
               # the rate button beside Credits, the social button and Back on the row below, all in the panel
               settings_places=dict(toggles=(190, 170, 140), credits=(470, 170), rate=(610, 170),
                                    social=(250, 320), back=(400, 330)))


def won_rating(k, lib, e):
    return "mySmiley", k.stars(lib, "star_appe4_01_687", 18, 7, 12)


def won_extras(k, lib, e):
    animation, poses, place = k.animation, k.poses, k.place
    nuvi = poses(lib, "Mc_Babystanding_You_Win_681", [(None, "👧", "Nuvi"), (None, "👧😂", "Nuvi laughs"),
                                                       (None, "👧", "Nuvi")], stops=False)
    throw = animation(lib, "rufo_throw_Planecopy_683", 40, {"1": ("👶", "Rufo"), "2-20": ("✈️", "throws a plane"),
                                                            "21-40": ("🛫", "there it goes")})
    laughing = k.prop(lib, "rufo", "😆", 0, 0, caption="Rufo laughs", size=90)
    rufo = lib.add("rufo_sit_You_Win_682", frames=2, children=[place("innerRufo", throw, at=1), dict(laughing, at=2)])
    return [place("nuvi", nuvi, 140, 260), place("rufo", rufo, 660, 260)]


def lost_extras(k, lib, e):
    animation, poses, place, prop = k.animation, k.poses, k.place, k.prop
    nuvi = poses(lib, "scrKinoutingLoseNuvi", [(None, "👧", "Nuvi"), (None, "😟", "Nuvi worries")])
    angry = animation(lib, "rufo_Angry_n_thumpingcopy_664", 27, {"1-6": ("😠", "Rufo is cross"),
                                                                 "7-20": ("😡", "thump!"), "21-27": ("😤", "hmph")},
                      labels={"fr_loop": 8}, children=[prop(lib, "spoon", "🥄", 40, 30, size=30)])
    rufo = poses(lib, "scrKinoutingLoseRufo", [(None, "👶", "Rufo"), (None, "", "")],
                 children=[place("angry", angry, at=2)])
    return [place("nuvi", nuvi, 150, 280), place("rufo", rufo, 650, 280),
            prop(lib, "hitBowl", "🥣", 560, 340, size=50), prop(lib, "offBtn", "⚫", 250, 340, size=40),
            prop(lib, "onBtn", "🟢", 300, 340, size=40)]
