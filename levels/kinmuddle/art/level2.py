"""Level 2: the living room with the television, Rufo's crib, the lunch table with the high chair and
the stool the nanny falls from."""

from scene import Scene
from drawnpictures import drawn  # noqa: E402 (scene puts levels/ on the path)

NUVI, NANNY, RUFO = "👧", "👩", "👶"
MOODS = ["normal", "watch", "tense", "sob"]

POSES = {
    "bodyBabynorma_read_comic_L2_594": 11, "bodyBabynorma_gettingbore_L2_597": 14,
    "bodyBabynormalsitnthink_599": 13, "bodyBabynormalsitntvon_600": 11, "come2_630": 7,
    "nanny_side_lookatphone_634": 13, "nanny_side_normalrattlecr_672": 10, "nanny_side_normalpampercr_674": 13,
    "bodyBabylaughtongue_607": 7, "nanny_side_It_sbadmanner_665": 34, "bodyBabynormalsitnok_609": 23,
    "nanny_side_9_shock_666": 20, "bodyBabynormalsitneating_678": 33, "nanny_side_normalsitcfeed_699": 34,
    "nanny_side_normaleatsfood_704": 23, "bro_side_babywillowtongue_715": 12, "nanny_side_normalNaughty_705": 31,
    "nanny_side_anotherfood_706": 23, "mc_nany5gocorner_L2_641": 7, "bodyBaby3_4normallemon_looknanny6_719": 22,
    "bodyBaby3_4normalfeedlemon_L2_723": 23, "nanny_side_tenselookatbaby_642": 9,
    "nanny_side_NuviIt_sbadmannercopy_639": 45, "bodyBabynormalSorryNannycopy_691": 28,
    "bro_side_babynormalmusiccopy_717": 11, "nanny_side_stool_650": 18,
}

PICTURES = {
    "H": ["h_Dremote", "h_Dremote2", "h_baby1", "h_DfoodH1", "h_Dglass1", "h_baby2", "h_Dlemon", "h_baby3",
          "h_Dglass2", "h_Dtoy2", "h_baby4", "tease", "think1"],
    "N": ["n_nanny1", "click_tray", "n_Dphone", "n_nanny2", "n_rufo1", "n_Drattle", "n_rufo2", "n_nanny3",
          "n_nanny4", "n_rufo3", "n_nanny5", "n_Dbib", "n_Dfood2", "n_Dphone1", "n_nanny6", "n_toy1", "n_nanny7"],
    "M": ["m_rufo1", "m_Dfood1", "m_milk", "m_rufo2"],
}

BUBBLES = [("hintH", "hintnuviste01_481"), ("hintN", "hintnannyste02_791"), ("hintM", "hintrufoste01_795")]
BUBBLE_START = {"hintH": (440, 191), "hintN": (680, 126), "hintM": (375, 258)}  # over their askers


def build():
    s = Scene(2, "#eef3e6")
    for symbol, frames in POSES.items():
        s.pose(symbol, frames)
    s.pose("foodani_741", 8)
    s.pose("mashedbananabowlcopy_735", 9)
    s.pose("Milk_bottle1_287", 78)
    s.syms["Milk_bottle1_287"]["look"] = {"emoji": "🍼", "box": [22, 30]}

    # Scenery and props.
    s.prop("bath", "🚪", 770, 170, box=(50, 140), caption="bath", mouse=False)
    s.prop("tv", "📺", 530, 100, box=(110, 80), frames=2, frame_emoji={2: "📺✨"}, caption="tv {frame}")
    s.prop("sound1", "🔊", 605, 62, box=(34, 30), caption="loud", mouse=False)
    # Ringing, it is the same telephone the nanny's bubble shows and she carries, lit up as it rings.
    s.prop("phone", "☎️", 110, 190, box=(50, 44), frames=2, caption="phone {frame}",
           frame_emoji={2: {"emoji": "☎️", "shape": "ellipse", "fill": "#fff0a0"}})
    s.prop("chair1", "🪑", 90, 300, box=(50, 60), caption="", mouse=False)
    s.prop("chair2", "🪑", 150, 300, box=(50, 60), caption="", mouse=False)
    s.prop("stool", "🪑", 740, 330, box=(60, 70), caption="stool")
    s.prop("table1", "", 255, 385, box=(230, 40), caption="table", mouse=False)
    s.syms["KM2_prop_table1"]["look"].update({"shape": "roundRect", "fill": "#c9a27a"})
    s.prop("comic", "📕", 420, 330, box=(34, 30))
    s.prop("remote1", "🎛", 520, 345, box=(34, 30))
    shelf = [("remote", "🎛"), ("milk", "🍼"), ("toy1", "🎵"), ("toy2", "🧸"), ("rattle", "🪇"), ("bib", "🧣"),
             ("glass1", "🥛")]
    words = {"toy1": "music", "toy2": "teddy", "glass1": "glass"}  # each a word that names it
    for i, (name, emoji) in enumerate(shelf):
        frames = 2 if name == "milk" else None
        s.prop(name, emoji, 60 + 62 * i, 430, caption=words.get(name, name), frames=frames, frame_emoji={2: {"emoji": "", "caption": ""}} if frames else None)  # drunk

    # Rufo in the crib and in the high chair, and his two places on the floor.
    s.sym("KM2_cribRufo", frames=2, labels={"sleep_new": 1, "cry_new": 2}, autoPlay=False, mouseChildren=False,
          look={"emoji": RUFO, "box": [46, 46], "caption": "Rufo · {label}", "captionSize": 8})
    s.sym("KM2_crib", frames=2, labels={"rufo": 2}, autoPlay=False, mouseChildren=False,
          look={"emoji": "🛏", "box": [130, 80], "caption": "crib", "captionSize": 9},
          children=[["rufo", "KM2_cribRufo", -14, -8, {"from": 2}]])
    s.put("crib", "KM2_crib", 690, 350)
    chair_rufo = ["normal", "normal_bib", "normal_messy", "willow", "cry_bib", "milk", "laugh", "cry", "normal_toy1",
                  "music_toy1"]
    s.sym("KM2_toyInHand", look={"emoji": "🎵", "box": [24, 24]}, mouseEnabled=False)
    s.sym("KM2_milkPose", frames=1, children=[["", "Milk_bottle1_287", 18, 8]], mouseEnabled=False, mouseChildren=False)
    s.character("chairRufo", "Rufo", RUFO, chair_rufo,
                poses={"willow": "bro_side_babywillowtongue_715", "milk": "KM2_milkPose",
                       "music_toy1": "bro_side_babynormalmusiccopy_717"},
                box=(50, 50), symbol="KM2_chairRufo")
    s.children.pop()
    s.positions.pop("chairRufo")
    s.sym("KM2_chair", frames=2, labels={"rufo": 2}, autoPlay=False, mouseChildren=False,
          look={"emoji": "🪑", "box": [80, 100], "caption": "high chair", "captionSize": 9},
          children=[["rufo", "KM2_chairRufo", 0, -18, {"from": 2}]])
    s.character("rufo1", "Rufo", RUFO, ["normal", "look_table"], x=560, y=380, box=(54, 54), visible=False)
    s.character("rufo2", "Rufo", RUFO, ["music_toy1", "dance", "laugh"],
                poses={"music_toy1": "bro_side_babynormalmusiccopy_717"}, x=620, y=395, box=(54, 54),
                visible=False)

    # The nanny's seven places, the high chair between her table places.
    s.character("nanny1", "nanny", NANNY, ["come_in", "normal", "tense"], poses={"come_in": "come2_630"},
                x=680, y=205, visible=False)
    s.character("nanny2", "nanny", NANNY, ["normal", "tense", "normal_tray", "tense_tray", "look_phone", "Dphone",
                                           "bad_manner"],
                poses={"look_phone": "nanny_side_lookatphone_634", "bad_manner": "nanny_side_NuviIt_sbadmannercopy_639"},
                named=[("heldTray", "KM2_heldTray", 30, 20, "normal_tray", "tense_tray")],  # over the tray's tap zone
                x=340, y=205, visible=False)
    s.sym("KM2_heldTray", look={"emoji": "🍱", "box": [34, 28]}, mouseEnabled=False, mouseChildren=False)
    s.sym("KM2_armsRufo", look={"emoji": RUFO, "box": [32, 32], "caption": "rufo", "captionSize": 8},
          mouseChildren=False)
    s.character("nanny3", "nanny", NANNY, ["normal", "tense", "normal_rufo", "tense_rufo", "rufo_cry", "Drattle",
                                           "pamper"],
                poses={"Drattle": "nanny_side_normalrattlecr_672", "pamper": "nanny_side_normalpampercr_674"},
                named=[("rufo", "KM2_armsRufo", 26, 12, "normal_rufo", "tense_rufo")], x=600, y=255, visible=False)
    s.character("nanny4", "nanny", NANNY, ["normal", "tense", "bad_manner", "shock"],
                poses={"bad_manner": "nanny_side_It_sbadmanner_665", "shock": "nanny_side_9_shock_666"},
                x=390, y=225, visible=False)
    s.character("nanny5", "nanny", NANNY, ["normal", "tense", "normal_rufo", "tense_rufo", "try_feed_food1",
                                           "feed_food1", "say_naughty", "feed_food2", "Dphone"],
                poses={"try_feed_food1": "nanny_side_normalsitcfeed_699", "feed_food1": "nanny_side_normaleatsfood_704",
                       "say_naughty": "nanny_side_normalNaughty_705", "feed_food2": "nanny_side_anotherfood_706"},
                # Rufo on her far arm, clear of her face: his own bubble points at him.
                named=[("rufo", "KM2_armsRufo", 40, 12, "normal_rufo", "tense_rufo")], x=445, y=300, visible=False)
    s.put("chair", "KM2_chair", 375, 330)
    s.prop("tray", "🍱", 275, 380, box=(70, 34), caption="tray")
    s.prop("foodH1", "🍝", 232, 376, box=(30, 30))
    # Each bowl is drawn with the spoon the bubbles asking for its food show, until it is spooned.
    for bowl, emoji, first, frames_at in [("food1", "🥣", "🥣🥄", 272), ("food2", "🍌", "🍌🥄", 312)]:
        anim = "foodani_741" if bowl == "food1" else "mashedbananabowlcopy_735"
        s.prop(bowl, first, frames_at, 376, box=(30, 30), frames=4,
               frame_emoji={2: emoji + "🥄", 3: emoji, 4: "🫙"}, children=[["", anim, 0, 0, {"at": 2}]])
    # Nuvi's plate, where her spaghetti is put: drawn before the food on it.
    s.sym("KM2_plate", look={"emoji": "🍽", "box": [44, 40], "caption": "plate", "captionSize": 9},
          mouseEnabled=False)
    s.put("plateH2", "KM2_plate", 200, 376)
    s.prop("foodH2", "🍝", 200, 376, box=(34, 30), frames=2, frame_emoji={2: "🍽"})
    s.prop("glass2", "🥛", 160, 372, box=(30, 36), frames=3, frame_emoji={2: "🥛", 3: drawn("glass")})
    s.prop("lemon", "🍋", 118, 350, box=(40, 40))
    s.character("nanny6", "nanny", NANNY, ["go_corner", "Dphone", "tense_face", "tense", "normal"],
                poses={"go_corner": "mc_nany5gocorner_L2_641", "tense_face": "nanny_side_tenselookatbaby_642"},
                x=680, y=190, visible=False)
    s.character("nanny7", "nanny", NANNY, ["normal", "seat_stool"], poses={"seat_stool": "nanny_side_stool_650"},
                x=735, y=255, visible=False)

    # Nuvi's four places.
    s.character("baby1", "Nuvi", NUVI, ["read_comic", "bore1", "think1"] + MOODS +
                ["Dremote", "see_tv", "think2", "finger_in_ear", "tease_nanny3", "laugh", "upset", "say_ok",
                 "look_nanny4"],
                poses={"read_comic": "bodyBabynorma_read_comic_L2_594", "bore1": "bodyBabynorma_gettingbore_L2_597",
                       "think1": "bodyBabynormalsitnthink_599", "Dremote": "bodyBabynormalsitntvon_600",
                       "think2": "bodyBabynormalsitnthinkcopy_603", "tease_nanny3": "bodyBabylaughtongue_607",
                       "say_ok": "bodyBabynormalsitnok_609"}, x=470, y=270)
    s.character("baby2", "Nuvi", NUVI, MOODS + ["eat", "upset", "say_sorry", "look_nanny", "Dglass2", "Dtoy2"],
                poses={"eat": "bodyBabynormalsitneating_678", "say_sorry": "bodyBabynormalSorryNannycopy_691"},
                x=215, y=300, visible=False)
    s.character("baby3", "Nuvi", NUVI, MOODS + ["look_nanny", "feed_lemon", "laugh_little"],
                poses={"look_nanny": "bodyBaby3_4normallemon_looknanny6_719",
                       "feed_lemon": "bodyBaby3_4normalfeedlemon_L2_723"}, x=300, y=295, visible=False)
    s.character("baby4", "Nuvi", NUVI, ["dance", "think", "laugh", "end_laugh"], x=530, y=290, visible=False)

    # Zones.
    for name, at in [("hitBaby2", "baby2"), ("hitBaby3", "baby3"), ("hitBaby4", "baby4"), ("hitNanny2", "nanny2"),
                     ("hitNanny3", "nanny3"), ("hitNanny4", "nanny4"), ("hitNanny5", "nanny5"),
                     ("hitNanny7", "stool"), ("hitRufo1", "rufo1"), ("hitRufo2", "rufo2")]:
        s.zone(name, *s.positions[at])
    s.zone("hitRufoC", 375, 310, box=(70, 60))
    s.zone("hitTray", 340 + 30, 205 + 20, box=(50, 40))
    s.zone("hitTray2", 275, 380, box=(90, 44))
    s.zone("hitRemote", 520, 345, box=(44, 40))
    s.zone("hitFoodH2", 200, 376, box=(44, 40))
    s.zone("hitGlass2", 160, 372, box=(40, 44))
    s.zone("hitToy1", 395, 300, box=(40, 36))

    for name, e in [("Dremote", "🎛"), ("Dphone", "☎️"), ("Dtray", "🍱"), ("DfoodH1", "🍝"), ("Dbib", "🧣"),
                    ("Dglass1", "🥛"), ("Dglass2", "🥛"), ("Dlemon", "🍋"), ("Drattle", "🪇"), ("Dtoy1", "🎵"),
                    ("Dtoy2", "🧸"), ("Dspoon2", "🥄")]:
        s.copy(name, e)
    s.copy("Dmilk", "🍼", frames=2, frame_emoji={2: "▫️"})
    s.copy("Dspoon", "🥄", frames=3, frame_emoji={2: "🥄🥣", 3: "🥄🍌"})
    s.copy("Dbaby", NUVI, box=(60, 80))
    s.copy("Dnanny", NANNY, frames=5, box=(60, 80), frame_emoji={3: NANNY + RUFO})
    s.copy("Drufo", RUFO, frames=5, box=(50, 50))

    d = s.positions
    s.hint_hand([("baby1", "baby1"), ("nanny1", "nanny1"), ("nanny5", "nanny5", "fromRight"), ("remote2", "remote1"),
                 ("click_tray", "hitTray"), ("click_nanny5", "nanny5", "fromRight"), ("click_toy1", "hitToy1"),
                 ("pick_lemon", "lemon"), ("pick_rufo", (d["nanny3"][0] + 26, d["nanny3"][1] + 12)),
                 ("pick_rufoN", (d["nanny5"][0] + 40, d["nanny5"][1] + 12)), ("drop_baby2", "hitBaby2", "fromRight"),
                 ("drop_baby3", "hitBaby3"), ("drop_baby4", "hitBaby4"), ("drop_nanny2", "hitNanny2"),
                 ("drop_nanny3", "hitNanny3"), ("drop_nanny4", "hitNanny4"), ("drop_nanny5", "hitNanny5"),
                 ("drop_nanny7", "hitNanny7", "fromRight"), ("drop_rufo1", "hitRufo1"), ("drop_rufo2", "hitRufo2"),
                 ("drop_rufoC", "hitRufoC"), ("drop_foodH2", "hitFoodH2"), ("drop_glass2", "hitGlass2"),
                 ("drop_tray", "hitTray2"), ("give_baby1", "baby1"), ("give_nanny3", "nanny3"),
                 ("give_rufoC", "hitRufoC")])
    return s
