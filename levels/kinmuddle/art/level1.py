"""Level 1: the room with the little table, Rufo's crib, the bathroom door and the bottle warmer."""

from scene import Scene
from drawnpictures import drawn  # noqa: E402 (scene puts levels/ on the path)

NUVI, NANNY, RUFO = "👧", "👩", "👶"
MOODS = ["normal", "watch", "tense", "sob"]


def fam(*suffixes):
    return [m + "_" + s for s in suffixes for m in ("normal", "tense", "sob")]


# Pose clips: symbol -> (frames, inner labels).
POSES = {
    "nanny_side_normalwcolortonuvilcopy_148": (25, None), "nanny_side_2_makepainting_156": (35, None),
    "bodyBabynormalsitwboxok_193": (21, None), "bodyBabynormalwccopy2_354": (11, None),
    "bodyBabynormaldipwithcolor_355": (17, {"dipAgain": 3}), "bodyBabynormalsitwtableccopy4_359": (11, None),
    "bodyBabynormalsithandondress_360": (25, None), "bodyBabynormal6_putonpaper_370": (19, None),
    "bodyBabynormaldon_tlike_371": (36, None), "nanny_sit_Shockedface_132": (25, None),
    "nanny_side_changeclothes_318": (53, None), "bodyBabynormalsitokcopy_374": (29, None),
    "come_241": (10, None), "nanny_side_9_drawsomethinggood_320": (44, None),
    "bodyBabyupset_sayok_widpaper_newdress_380": (31, None), "bodyBabynormalsitndraws_395": (16, None),
    "nanny_side_removenappy_452": (16, None), "nanny_side_cleancradlewee_457": (9, None),
    "nanny_side_cleancradleweepees_458": (25, None), "nannycome_232": (7, None),
    "nanny_side_powderani_462": (11, None), "nanny_side_normalsitlooknewnappy_464": (12, None),
    "nanny_side_15_pamper_465": (11, None), "bodyBabylookatNanny_399": (23, None),
    "bodyBabynormalsitnthinking_400": (11, None), "bodyBabynormalsit_airplane_making_anim_404": (14, None),
    "bodyBabynormalsitnflyingairplane_407": (22, None), "bodyBabynormalsitnflyingairplane1_408": (10, None),
    "bodyBabyupset_looknanny_widpaper_newdresscopy2_409": (11, None),
    "bodyBaby3_4normallookatNanny_337": (20, None), "bodyBaby3_4normalairplane_think1_338": (11, None),
    "bodyBaby3_4pullcheeks_339": (21, None), "MC_nuvi_go_anim_L1_342": (8, None),
    "nanny_sit_normalremot_170": (9, None), "nanny_side_normalsitlook_thinkL1copy_471": (11, None),
    "animaion_330": (9, None), "bro_sidebabynewnappycopy2_286": (13, None),
    "bro_sidebabymilkonnanny_sface_289": (18, None), "nanny_side_milk_466": (20, None),
    "nanny_side_clearherface_469": (10, None), "bodyBaby3_4normal_hungryanimation_440": (9, None),
    "bodyBaby3_425_pullsNanny_sdress_221": (22, {"start1": 2}), "bodyBaby3_4normal26_eatingapple_223": (23, None),
    "nanny_side_normal_Oh_Mybaby_472": (19, {"start1": 2}), "bodyBaby3_4Iamstillhungry_431": (45, None),
    "nanny_side_Waitforsome_478": (49, {"start1": 2, "start2": 25}), "bodyBaby3_4ok_432": (27, None),
    "nannygo_174": (6, None),
}

PICTURES = {
    "H": ["h_table1", "h_baby1", "h_color", "h_baby2", "h_paper1", "h_baby3", "h_bath1", "h_baby4", "h_baby5",
          "h_Dpencil", "h_baby6", "h_Dplane1", "h_Dplane2", "h_baby7", "h_Dplane3", "h_baby8", "h_baby9",
          "think1", "think2", "think3"],
    "N": ["n_nanny1", "n_rufo1", "n_DcolorTray", "n_nanny2", "n_nanny3", "n_bola", "n_nanny4", "n_paper",
          "n_nanny5", "n_pant", "n_nanny6", "n_Dnappy", "n_tissue", "n_bath1", "n_nanny7", "n_nanny8",
          "n_powder", "n_Ndiaper", "n_nanny9", "n_magazine", "n_remote", "n_nanny10", "n_milk1", "n_steamer",
          "n_milk2", "n_napkin", "n_nanny11", "n_nanny12", "n_apple", "n_nanny13", "n_rufo2", "n_rattle",
          "n_rufo3", "n_comic", "n_nanny14", "think"],
}

BUBBLES = [("hintH", "hintnuviste01_481"), ("hintN", "hintnannyste01copy_496")]
BUBBLE_START = {"hintH": (250, 221), "hintN": (470, 151)}  # over Nuvi and the nanny


def build():
    s = Scene(1, "#f4efe4")
    for symbol, (frames, labels) in POSES.items():
        s.pose(symbol, frames, labels)
    s.pose("animaioncopy3_334", 1, children=None)
    s.syms["animaioncopy3_334"]["look"] = {"emoji": "🍼", "box": [30, 40]}  # the warmer says "warm milk"
    s.syms["animaioncopy3_334"]["mouseEnabled"] = True
    s.pose("crumbledthatpaper_428", 19)
    s.syms["crumbledthatpaper_428"]["look"] = {"emoji": "🗞", "box": [30, 30]}
    s.pose("airplane_427", 40)
    s.syms["airplane_427"]["look"] = {"emoji": "✈️", "box": [36, 30]}
    s.syms["airplane_427"]["frameLooks"] = {"40": {"emoji": ""}}  # caught on the crib by now

    # Scenery first, then props, characters, zones, copies.
    s.prop("bath", "🚪", 735, 235, box=(80, 170), frames=3, frame_emoji={1: "🚪", 2: "🛁", 3: "🚿"},
           caption="bathroom {frame}")
    s.prop("dustbin", "🗑", 60, 300, box=(60, 70), frames=2, frame_emoji={2: "🗑️"}, caption="dustbin {frame}")
    s.sym("KM1_hitSteamer", look={"paint": False, "box": [70, 60]}, mouseChildren=False)
    s.sym("KM1_steamer", frames=4, autoPlay=False, mouseChildren=False,
          look={"shape": "roundRect", "fill": "#dfe8f0", "box": [80, 80], "emoji": "♨️", "caption": "warmer",
                "captionSize": 9},
          frameLooks={"2": {"emoji": "♨️🍼"}, "3": {"emoji": "♨️"}, "4": {"emoji": "", "caption": "warm milk"}},
          children=[["", "animaion_330", 0, 0, {"at": 3}], ["milk", "animaioncopy3_334", 0, -4, {"at": 4}],
                    ["hitSteamer", "KM1_hitSteamer", 0, 0]])
    s.put("steamer", "KM1_steamer", 110, 165)
    s.sym("Mc_Feedingbottle_423", frames=2, look={"emoji": "🍼", "box": [34, 46], "caption": "milk {frame}",
                                                   "captionSize": 9},
          frameLooks={"2": {"emoji": "", "caption": ""}})  # drunk and put away
    s.put("milk", "Mc_Feedingbottle_423", 175, 105)
    s.prop("table1", drawn("table"), 320, 362, box=(90, 56), caption="table")  # its caption clear of the shelf row
    s.prop("pant1", "🩳", 695, 368, box=(40, 34))  # clear of the fingers over the shelf's tissue and comic
    shelf = ["colorTray", "rattle", "apple", "magazine", "new_nappy", "remote", "table", "powder", "napkin",
             "paper", "pencil", "tissue", "comic"]
    emoji = {"colorTray": "🎨", "rattle": "🪇", "magazine": "📰", "remote": "🎛", "table": drawn("table"),
             "powder": "🧴", "new_nappy": "🩲", "napkin": "🧻", "paper": "📄", "pencil": "✏️",
             "tissue": "🤧", "apple": "🍎", "comic": "📕"}
    stepping = {"paper": 3, "tissue": 2, "apple": 2}
    # Each captioned in a word short enough to stand clear of its neighbours', the row high enough that the
    # words stand under it on the stage.
    words = {"colorTray": "paints", "new_nappy": "nappy"}
    for i, name in enumerate(shelf):
        s.prop(name, emoji[name], 28 + 62 * i, 436, frames=stepping.get(name), caption=words.get(name, name))
    s.prop("bola1", "🗞", 410, 282, box=(34, 30))
    s.put("paperBall", "crumbledthatpaper_428", 380, 250)
    s.prop("plane1", "🛩", 392, 382, box=(40, 30))
    s.prop("plane2", "🛩", 250, 382, box=(40, 30))
    s.put("plane3", "airplane_427", 460, 300)
    s.sym("KM1_showerTimer", look={"shape": "roundRect", "fill": "#e8f6ff", "box": [70, 32]},
          children=[{"name": "timeS", "text": {"text": "10", "width": 60, "height": 26, "size": 18,
                                               "align": "center", "color": "#225577"}, "x": -30, "y": -14}],
          mouseEnabled=False, mouseChildren=False)
    s.put("ShowerTimer", "KM1_showerTimer", 740, 96)

    # Rufo's crib with Rufo, his pants and the plane caught on it.
    s.character("rufo", "Rufo", RUFO, ["sleep_pant", "cry_pant", "cry_messy", "cry_messy_diaper", "powder",
                                      "normal_new", "sleep_new", "laugh", "milk", "milk_on_face", "laugh_new",
                                      "cry_new"],
                poses={"milk": "bro_sidebabynewnappycopy2_286", "milk_on_face": "bro_sidebabymilkonnanny_sface_289"},
                box=(56, 56), symbol="KM1_cribRufo", visible=True)
    s.children.pop()  # Rufo stands only inside the crib
    s.positions.pop("rufo")
    s.sym("KM1_pant", look={"emoji": "🩳", "box": [28, 24]}, mouseChildren=False)
    s.sym("KM1_cribPlane", look={"emoji": "🛩", "box": [30, 24]}, mouseChildren=False)
    s.sym("cribstep01_248", frames=4, labels={"rufo": 2, "plane": 3, "swing": 4}, autoPlay=False,
          look={"emoji": "🛏", "box": [140, 84], "caption": "crib · {label}", "captionSize": 9},
          children=[["rufo", "KM1_cribRufo", -18, -6, {"from": 2}], ["pant", "KM1_pant", 40, 14, {"from": 2}],
                    ["plane", "KM1_cribPlane", 50, -26, {"at": 3}]])
    s.put("crib", "cribstep01_248", 575, 355)

    # Nuvi's six places.
    s.character("baby1", "Nuvi", NUVI, MOODS + fam("color") + ["say_ok", "look_nanny"],
                poses={"say_ok": "bodyBabynormalsitwboxok_193"}, x=250, y=300)
    s.sym("KM1_paint", look={"emoji": "🎨", "box": [30, 30], "caption": "color", "captionSize": 8},
          mouseChildren=False)
    baby2 = (MOODS + ["normal_new", "watch_new", "tense_new", "sob_new"] +
             ["normal_color_table", "dip_hand", "think_colorHand", "color_dress", "color_paper", "dont_like",
              "look_upset_old", "say_ok", "upset_old", "upset_new", "look_nanny_new", "ok_upset_new", "Dpencil",
              "look_nanny_new1", "laugh_pencil", "look_nanny2", "think", "make_plane", "Dplane1", "Dplane2",
              "laugh_new", "look_crib"] +
             fam("color", "colorHand", "color_dress", "paper", "new_paper", "draw"))
    # The paint is her child on "normal_color", so its placement spans that label's frame only.
    s.character("baby2", "Nuvi", NUVI, baby2,
                poses={"normal_color_table": "bodyBabynormalwccopy2_354", "dip_hand": "bodyBabynormaldipwithcolor_355",
                       "think_colorHand": "bodyBabynormalsitwtableccopy4_359",
                       "color_dress": "bodyBabynormalsithandondress_360", "color_paper": "bodyBabynormal6_putonpaper_370",
                       "dont_like": "bodyBabynormaldon_tlike_371", "say_ok": "bodyBabynormalsitokcopy_374",
                       "ok_upset_new": "bodyBabyupset_sayok_widpaper_newdress_380", "Dpencil": "bodyBabynormalsitndraws_395",
                       "look_nanny2": "bodyBabylookatNanny_399", "think": "bodyBabynormalsitnthinking_400",
                       "make_plane": "bodyBabynormalsit_airplane_making_anim_404",
                       "Dplane1": "bodyBabynormalsitnflyingairplane_407",
                       "Dplane2": "bodyBabynormalsitnflyingairplane1_408",
                       "look_crib": "bodyBabyupset_looknanny_widpaper_newdresscopy2_409"},
                named=[("color", "KM1_paint", 30, 20, "normal_color", "normal_color")], x=320, y=300, visible=False)
    s.sym("KM1_door", look={"emoji": "🚪", "box": [26, 26]}, mouseEnabled=False)
    s.syms["come_241"]["children"] = [["", "KM1_door", 0, -40]]
    s.character("baby3", "Nuvi", NUVI, MOODS + ["come_out", "upset"],
                named=[("b1", "come_241", 0, 0, "come_out", "come_out")], x=660, y=320, visible=False)
    s.character("baby4", "Nuvi", NUVI, MOODS + ["normal_plane", "look_nanny_plane", "think", "pull_cheek",
                                              "change_place"],
                poses={"look_nanny_plane": "bodyBaby3_4normallookatNanny_337",
                       "think": "bodyBaby3_4normalairplane_think1_338", "pull_cheek": "bodyBaby3_4pullcheeks_339",
                       "change_place": "MC_nuvi_go_anim_L1_342"}, x=470, y=345, visible=False)
    s.character("baby5", "Nuvi", NUVI, MOODS + ["pull_dress", "apple"],
                poses={"pull_dress": "bodyBaby3_425_pullsNanny_sdress_221", "apple": "bodyBaby3_4normal26_eatingapple_223"},
                x=385, y=255, visible=False)
    s.character("baby6", "Nuvi", NUVI, MOODS + ["laugh_plane", "look_crib", "normal_plane", "hungry_anim",
                                              "still_hungry", "ok_comic", "normal_comic", "end_laugh"],
                poses={"hungry_anim": "bodyBaby3_4normal_hungryanimation_440",
                       "still_hungry": "bodyBaby3_4Iamstillhungry_431", "ok_comic": "bodyBaby3_4ok_432"},
                x=420, y=330, visible=False)

    # The nanny's seven places; nanny2 and nanny5 share her side clip.
    s.character("nanny1", "nanny", NANNY, ["look_rufo", "normal_rufo", "tense_rufo", "normal", "tense", "sleep",
                                           "shock"],
                poses={"shock": "nanny_sit_Shockedface_132"}, x=470, y=230)
    s.character("nanny3", "nanny", NANNY, ["normal", "tense", "give_color", "do_painting"],
                poses={"give_color": "nanny_side_normalwcolortonuvilcopy_148",
                       "do_painting": "nanny_side_2_makepainting_156"}, x=175, y=265, visible=False)
    s.character("nanny4", "nanny", NANNY, ["normal", "tense", "scold_nuvi1", "do_drawing"],
                poses={"scold_nuvi1": "nanny_side_changeclothes_318", "do_drawing": "nanny_side_9_drawsomethinggood_320"},
                x=215, y=250, visible=False)
    s.sym("KM1_armsRufo", look={"emoji": RUFO, "box": [34, 34], "caption": "rufo", "captionSize": 8},
          mouseChildren=False)
    s.sym("KM1_dirtyNappy", look={"emoji": "💩", "box": [30, 30], "caption": "nappy", "captionSize": 8},
          mouseChildren=False)
    s.syms["nannycome_232"]["children"] = [["", "KM1_door", 0, -40]]
    side = ["normal", "tense", "normal_rufo", "tense_rufo", "normal_color", "tense_color", "look_rufo", "normal_sit",
            "tense_sit", "remove_nappy", "nappy_in_hand", "tense_nappy_in_hand", "tissue", "pees", "upset", "powder",
            "new_diaper", "pamper", "think", "milk_on_face", "upset_milk", "napkin", "oh_my_baby", "pamper_stand",
            "rattle", "look_baby6", "wait", "come_out"]
    side_poses = {"remove_nappy": "nanny_side_removenappy_452", "tissue": "nanny_side_cleancradlewee_457",
                  "pees": "nanny_side_cleancradleweepees_458", "powder": "nanny_side_powderani_462",
                  "new_diaper": "nanny_side_normalsitlooknewnappy_464", "pamper": "nanny_side_15_pamper_465",
                  "think": "nanny_side_normalsitlook_thinkL1copy_471", "milk_on_face": "nanny_side_milk_466",
                  "napkin": "nanny_side_clearherface_469", "oh_my_baby": "nanny_side_normal_Oh_Mybaby_472",
                  "rattle": "nanny_side_normal_28_rattle_474", "wait": "nanny_side_Waitforsome_478"}
    named = [("rufo", "KM1_armsRufo", 26, 10, "normal_rufo", "tense_rufo"),
             ("dirtyNappy", "KM1_dirtyNappy", 28, 14, "nappy_in_hand", "tense_nappy_in_hand"),
             ("n1", "nannycome_232", 0, 0, "come_out", "come_out")]
    s.character("nanny2", "nanny", NANNY, side, poses=side_poses, named=named, symbol="Nanny_side_01_443",
                x=610, y=230, visible=False)
    s.put("nanny5", "Nanny_side_01_443", 690, 250, visible=False)
    s.character("nanny6", "nanny", NANNY, ["normal", "tense", "normal_magazine", "tense_magazine", "magazine",
                                           "remote"],
                poses={"remote": "nanny_sit_normalremot_170"}, x=520, y=215, visible=False)
    s.character("nanny7", "nanny", NANNY, ["normal", "go_out"], poses={"go_out": "nannygo_174"}, x=735, y=250,
                visible=False)

    # Drop zones.
    for name, at in [("hitBaby2", "baby2"), ("hitBaby4", "baby4"), ("hitBaby5", "baby5"), ("hitBaby6", "baby6"),
                     ("hitNanny1", "nanny1"), ("hitNanny2", "nanny2"), ("hitNanny3", "nanny3"),
                     ("hitNanny4", "nanny4"), ("hitNanny6", "nanny6")]:
        s.zone(name, *s.positions[at])
    s.zone("hitBaby3", 735, 235, box=(80, 170))
    s.zone("hitNanny5", 735, 235, box=(80, 170))
    s.zone("hitRufoC", 575, 350, box=(110, 70))
    s.zone("hitDustbin", 60, 300, box=(60, 70))
    s.zone("hitPant", 695, 368, box=(50, 44))
    s.zone("hitTable2", 320, 362, box=(90, 56))

    # Drag copies.
    for name, e in [("Dapple", "🍎"), ("Dbola1", "🗞"), ("DcolorTray", "🎨"), ("Dcomic", "📕"),
                    ("DdirtyNappy", "💩"), ("Dmagazine", "📰"), ("Dnapkin", "🧻"), ("Dnew_nappy", "🩲"),
                    ("Dpant", "🩳"), ("Dpaper", "📄"), ("Dpencil", "✏️"), ("Dplane1", "🛩"), ("Dplane2", "🛩"),
                    ("Dpowder", "🧴"), ("Drattle", "🪇"), ("Dremote", "🎛"), ("Dtable", drawn("table")), ("Dtissue", "🤧")]:
        s.copy(name, e)
    s.copy("Dmilk", "🍼", frames=3, frame_emoji={3: "🍼"})
    s.copy("Dbaby", NUVI, frames=4, box=(60, 80))
    s.copy("Dnanny", NANNY, frames=4, box=(60, 80))
    s.copy("Drufo", RUFO, frames=3, box=(50, 50))

    d = s.positions
    s.hint_hand([("nanny1", "nanny1"), ("baby2", "baby2"), ("table2", "hitTable2"), ("bath1", "bath"),
                 ("pick_nappy", (d["nanny2"][0] + 28, d["nanny2"][1] + 14)), ("pick_nanny", "nanny5"),
                 ("pick_Dnappy", (d["crib"][0] + 40, d["crib"][1] + 14)), ("paper", "paper"), ("pencil", "pencil"),
                 ("tissue", "tissue"), ("napkin", "napkin"), ("remote", "remote"), ("comic", "comic"),
                 ("book", "magazine"), ("give_rufo", "hitRufoC"), ("give_comic", "baby6"), ("give_baby5", "baby5"),
                 ("drop_baby2", "hitBaby2"), ("drop_baby3", "hitBaby3"), ("drop_baby4", "hitBaby4"),
                 ("drop_baby5", "hitBaby5"), ("drop_baby6", "hitBaby6"), ("drop_nanny1", "hitNanny1"),
                 ("drop_nanny2", "hitNanny2"), ("drop_nanny3", "hitNanny3"), ("drop_nanny4", "hitNanny4"),
                 ("drop_nanny5", "hitNanny5"), ("drop_nanny6", "hitNanny6"), ("drop_table2", "hitTable2"),
                 ("drop_dust", "hitDustbin"), ("drop_pant", "hitPant"), ("drop_milk2", "steamer"),
                 ("drop_rufo", "nanny2"), ("drop_rufoC", "hitRufoC")])
    return s
