"""The stand-in art of Playnook's screens, drawn by screens/art/screens_art.py."""

EPISODE = dict(bg="#e4f6ff", accent="#1565c0", hero="🏫", subtitle="A day at nursery school",
               cards=[1, 2, 3, 4, 5], logo="NVLogo_Playnook", clock_runs_down=False,
               pause_music_toggle="MusicBTcopy2_84", settings_social="BtnFacebook", settings_rate="btnStar",
               settings_hand=True, pause_hand="bighand",
               thumbs=[("moregames_1copy_1163", "🌻"), ("moregames_2copy_1160", "🌧️")])

TOYS = [("doll", "🪆"), ("door", "🚪"), ("flower", "🌸"), ("hula", "⭕"), ("kitty", "🐱"), ("photoframe", "🖼️"),
        ("reptile", "🦎"), ("ship", "🚢")]


def won_rating(k, lib, e):
    return "mySmiley", k.stars(lib, "star_appe4_01_1176", 18, 7, 12)


def settings_extras(k, lib, e):
    # The screen places a play and a close item that do nothing when tapped: drawn as pictures, never as
    # buttons, so that Back stays its one way out (the gear beside the title, the teddy in the panel).
    return [k.prop(lib, "btnPlay", "🧸", 230, 320, size=70), k.prop(lib, "btnClose", "⚙️", 290, 38, size=40)]


def pause_extras(k, lib, e):
    return [k.place("button_FB", k.link_clip(lib, "fbbutton_77", "👍", "Social", frames=2), 210, 340),
            k.place("krowelHub", k.link_clip(lib, "krglogo_70", "🌐", "Portal", frames=2), 590, 340)]


def won_extras(k, lib, e):
    return [k.prop(lib, name, emoji, 40 + 60 * i if i < 4 else 580 + 60 * (i - 4), 330, size=40)
            for i, (name, emoji) in enumerate(TOYS)]


def lost_extras(k, lib, e):
    animation, poses, place, prop = k.animation, k.poses, k.place, k.prop
    blocks = animation(lib, "bodyBaby3_4normalLcopy4_1144", 32, {"1": ("👧", "Nuvi"), "2-32": ("🧱", "builds a tower")})
    baby = poses(lib, "Mc_Babystanding3_4Llose_1143", [("play", "", ""), ("sobbing", "😭", "Nuvi sobs")],
                 children=[place("inbaby", blocks, at=1)], stops=False)
    knock = animation(lib, "rufofdffdcopy_1150", 41, {"1-30": ("👶", "Rufo comes"), "31-41": ("💥", "knocks the tower")})
    rufo = poses(lib, "rufo_lose_1147", [(None, "👶", "Rufo"), ("dropblocks", "", ""), (None, "😝", "Rufo")],
                 children=[place("knock", knock, at="dropblocks")], stops=False)
    kids = [place("animbaby", baby, 150, 280), place("animrufo", rufo, 650, 280),
            prop(lib, "removeMc", "🧱", 260, 330, caption="fallen blocks", size=60),
            prop(lib, "animblock", "🧱", 560, 340, size=40)]
    # the toys row below the host's back button in the top-left corner
    kids += [prop(lib, name, emoji, 40 + 60 * i if i < 4 else 520 + 60 * (i - 4), 112, size=40)
             for i, (name, emoji) in enumerate(TOYS)]
    return kids
