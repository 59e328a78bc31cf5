"""The stand-in art of Cookaroo's screens, drawn by screens/art/screens_art.py."""

EPISODE = dict(bg="#fff1dc", accent="#e65100", hero="🍳", subtitle="Cooking in the kitchen", cards=[1, 2, 3, 4],
               logo="Symbol2logo_49", pause_music_toggle="scrPauseMusic", settings_social="BtnFaceBook",
               settings_rate="BtnRate", settings_hand=True, pause_hand="bigHand",
               thumbs=[("Symbol1copy11_745", "🧸"), ("imaglink1_742", "👶", "btnGame2")])


def won_rating(k, lib, e):
    return "starAnim", k.stars(lib, "star_appe4_01youwinstar_754", 18, 6, 11)


def won_extras(k, lib, e):
    baby = k.poses(lib, "scrCookarooWinBaby", [("normal", "👧", "Nuvi"), ("laugh", "😂", "Nuvi laughs")])
    return [k.place("baby1", baby, 150, 280), k.prop(lib, "rufo1", "👶", 650, 280, caption="Rufo")]


def lost_extras(k, lib, e):
    prop = k.prop
    return [prop(lib, "baby", "👧😢", 140, 270, caption="Nuvi", size=120), prop(lib, "gasButtonMc", "🔘", 620, 240, size=50),
            prop(lib, "gasMc", "🔥", 680, 240, size=50), prop(lib, "spoonMc", "🥄", 650, 320, size=50)]
