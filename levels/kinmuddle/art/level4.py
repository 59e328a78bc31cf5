"""Level 4: the children's bedroom with the make-up bag, the phone, the jack-in-the-box, the dog balloon,
Nuvi's bed, Rufo's crib and the light switch."""

from scene import Scene

NUVI, NANNY, RUFO = "👧", "👩", "👶"
MOODS = ["normal", "watch", "tense", "sob"]

# Pose clips: their length (the last acting frame) and their own labels.
POSES = {
    "bodyBabynormalsitn_look_nanny1_L41234_1091": (11, None), "bodyBabynormalsitnbag_1096": (25, None),
    "bodyBabynormalsitnbaglipstick_1099": (11, None), "bodyBabynormalsitnbagmakeupbrush_1105": (18, None),
    "bodyBabynormalsitnbagmakeup_1106": (25, None), "bodyBabynormalsitntoy_1112": (13, None),
    "bodyBabynormalsitnburst_1114": (15, None), "bodyBabynormalsitn_lookrufo4L4_1110": (13, None),
    "bodyBaby3_4takeJakeboxcopy_1067": (20, None), "bodyBaby3_4giveJakebox_1134": (43, None),
    "bodyBabylookatnanny1_1045": (13, None), "bodyBabysleeping1copy6_1046": (13, None),
    "bodyBabylighton_1172": (34, None), "bodyBabyhappy_1165": (14, None),
    "rufo_normal4copy3_1143": (13, None), "rufo_normal4mobile_1139": (15, None),
    "rufo_normal4mobilethrow_1141": (14, None),
    "nanny_side_shakingbody_1077": (16, None), "nanny_side_trytotakeit_1150": (13, None),
    "nanny_side_normalshocking_1152": (13, None), "nanny_side_normalmobilech_1153": (37, None),
    "nanny_side_normallooknuvi1_1154": (13, None), "nanny_side_placelipstick_1157": (15, None),
    "nanny_side_normalclean_1121": (13, None), "nanny_side_scared_1083": (24, None),
    "nanny_side_angry_1087": (29, {"start1": 5}), "nanny_side_normal_cr_671": (11, None),
    "nanny_side_normalwbabycopy_675": (9, None), "nanny_side_readytosleep_1147": (13, None),
    "nanny_side_nuviwaernightdress_1028": (36, None), "nanny_side_nuviIsawyou_1030": (30, {"start1": 10}),
    "nanny_side_confusescopy_1033": (13, None), "nanny_side_normalcopy_1161": (13, None),
    "nanny_side_normalsitccopy6_1078": (13, None), "nanny_side_normalsitcwow__1080": (33, None),
}

PICTURES = {
    "H": ["h_Dbag", "h_baby1", "h_baby2", "h_baby3", "h_jake", "h_baby4", "h_baby5", "h_baby6", "h_rufo1",
          "h_baby7", "h_baby8", "h_baby9", "h_Dtorch", "h_baby10", "h_baby11", "h_baby12", "think1", "thinkB"],
    "N": ["n_nanny1", "n_nanny2", "n_Dmobile", "n_nanny3", "n_Dnapkin", "n_nanny4", "n_Dbag", "n_Dlipstick",
          "n_Dbrush", "n_nanny5", "n_jake", "n_nanny6", "n_rufo1", "n_nanny7", "n_rufo2", "n_nanny8", "n_dress",
          "n_light", "n_nanny9", "n_light1", "n_nanny10", "n_rufo3", "n_Drattle", "n_rufo4", "n_nanny11"],
    "M": ["m_Dmobile", "m_Ddog"],
}

BUBBLES = [("hintH", "hintnuviste01_481"), ("hintN", "hintnannyste01copy_496"), ("hintM", "hintrufoste01_795")]
BUBBLE_START = {"hintH": (400, 231), "hintN": (190, 161), "hintM": (290, 311)}  # over their askers

SHELF = [("dog", "🐕"), ("napkin", "🧻"), ("rattle", "🪇"), ("torch", "🔦"), ("lipstick", "💄"), ("brush", "🖌")]


def build():
    s = Scene(4, "#e9e6f2")
    for symbol, (frames, labels) in POSES.items():
        s.pose(symbol, frames, labels)
    s.sym("lightoffani_1190", look={"shape": "rect", "fill": "#10183cb0", "box": [0, 0, 800, 480]},
          mouseEnabled=False, mouseChildren=False)

    # Scenery and props.
    s.prop("bed", "🛏", 660, 262, box=(130, 70), caption="bed", mouse=False)
    s.prop("table", "", 85, 190, box=(56, 30), caption="", mouse=False)
    s.syms["KM4_prop_table"]["look"].update({"shape": "roundRect", "fill": "#b08a64"})
    s.sym("KM4_cribRufo", frames=2, labels={"sleep": 1, "cry": 2}, autoPlay=False, mouseChildren=False,
          look={"emoji": RUFO + "😴", "box": [40, 36], "caption": "Rufo · {label}", "captionSize": 8},
          frameLooks={"cry": {"emoji": RUFO + "😢"}})
    s.sym("KM4_crib", frames=2, labels={"rufo": 2}, autoPlay=False, mouseChildren=False,
          look={"emoji": "🧺", "box": [100, 64], "caption": "baby basket", "captionSize": 9},  # Rufo's crib
          children=[["rufo", "KM4_cribRufo", 0, -6, {"at": "rufo"}]])
    s.put("crib", "KM4_crib", 500, 405)
    s.prop("bag", "👜", 465, 350, box=(40, 34), caption="bag")
    s.prop("mobile", "📱", 85, 168, box=(30, 40), frames=2, frame_emoji={2: "📳"}, caption="mobile {frame}")
    s.prop("mobile1", "📱", 215, 395, box=(34, 40), caption="mobile", mouse=False, visible=False)
    s.prop("toy123", "🎹", 352, 385, box=(34, 30), caption="toy", mouse=False, visible=False)
    s.prop("jake", "🎁", 500, 300, box=(44, 44), frames=3, frame_emoji={3: "🤡"}, caption="jack-in-the-box")
    s.prop("dress", "👗", 600, 438, box=(40, 40), frames=2, frame_emoji={2: {"emoji": "", "caption": ""}},
           caption="nightdress")  # then Nuvi wears it
    # The shelf's row in two halves, left of where Rufo's bubble opens under him and right of the nightdress.
    for (name, emoji), x in zip(SHELF, (40, 102, 164, 670, 722, 774)):
        s.prop(name, emoji, x, 438, box=(40, 40), visible=name not in ("lipstick", "brush"), caption=name)
    s.prop("btnLight", "💡", 760, 120, box=(40, 44), frames=2, frame_emoji={2: "🌑"}, caption="light {frame}",
           mouse=False)

    # Rufo.
    s.character("rufo1", "Rufo", RUFO, ["toy123", "normal", "look_mobile", "Dmobile", "Dmobile1", "throw_mobile",
                                        "laugh", "Ddog", "laughDog", "cry"],
                poses={"look_mobile": "rufo_normal4copy3_1143", "Dmobile": "rufo_normal4mobile_1139",
                       "throw_mobile": "rufo_normal4mobilethrow_1141"}, x=300, y=370, box=(56, 56))
    for label in ("Dmobile", "Dmobile1", "throw_mobile"):  # the nanny's phone in his hands
        s.syms["KM4_rufo1"].setdefault("frameLooks", {})[label] = {"emoji": RUFO + "📱"}

    # Nuvi's places.
    s.character("baby1", "Nuvi", NUVI, MOODS + ["look_bag", "Dbag", "tense_bag", "sob_bag", "open_bag",
                                              "apply_lipstick", "normal_messy1", "tense_messy1", "sob_messy1",
                                              "brush", "apply_brush", "normal_messy2", "think", "try_dog", "burst",
                                              "look_rufo1", "look_nanny2", "happy"],
                poses={"look_bag": "bodyBabynormalsitn_look_nanny1_L41234_1091",
                       "open_bag": "bodyBabynormalsitnbag_1096", "apply_lipstick": "bodyBabynormalsitnbaglipstick_1099",
                       "brush": "bodyBabynormalsitnbagmakeupbrush_1105", "apply_brush": "bodyBabynormalsitnbagmakeup_1106",
                       "think": "bodyBabynormalsitnthinkcopy_603", "try_dog": "bodyBabynormalsitntoy_1112",
                       "burst": "bodyBabynormalsitnburst_1114", "look_rufo1": "bodyBabynormalsitn_lookrufo4L4_1110",
                       "happy": "bodyBabyhappy_1165"},
                named=[("bag", "KM4_heldBag", 28, 16, "Dbag", "sob_bag")], x=400, y=310)
    s.character("baby2", "Nuvi", NUVI, MOODS + ["take_jake", "normal_jake", "tense_jake", "sob_jake"],
                poses={"take_jake": "bodyBaby3_4takeJakeboxcopy_1067"}, x=400, y=250, visible=False)
    s.character("baby3", "Nuvi", NUVI, MOODS + ["normal_jake", "tense_jake", "sob_jake", "give_jake", "laugh"],
                poses={"give_jake": "bodyBaby3_4giveJakebox_1134"}, x=320, y=265, visible=False)
    s.character("baby4", "Nuvi", NUVI, ["normal_nit", "watch_nit", "tense_nit", "sob_nit"] + MOODS +
                ["look_nanny5", "sleep", "look_nanny1", "think", "normal_sleep", "tense_sleep", "sob_sleep",
                 "normal_torch", "tense_torch", "sob_torch", "cry_sleep", "look_nanny_nit"],
                poses={"look_nanny1": "bodyBabylookatnanny1_1045", "think": "bodyBabysleeping1copy6_1046"},
                x=660, y=235, visible=False)
    s.character("baby5", "Nuvi", NUVI, MOODS + ["normal_torch", "tense_torch", "sob_torch", "Dtorch"],
                poses={"Dtorch": "bodyBabylighton_1172"}, x=400, y=390, visible=False)

    # The nanny's places.
    s.sym("KM4_heldBag", look={"emoji": "👜", "box": [26, 24], "caption": "bag", "captionSize": 7},
          mouseChildren=False)
    s.sym("KM4_heldJake", look={"emoji": "🎁", "box": [26, 24], "caption": "jack-in-the-box", "captionSize": 7},
          mouseChildren=False)
    s.sym("KM4_armsRufo", look={"emoji": RUFO, "box": [30, 30], "caption": "rufo", "captionSize": 7},
          mouseChildren=False)
    s.character("nanny1", "nanny", NANNY, ["sleep", "normal", "tense", "normal_jake", "tense_jake", "shaking",
                                           "look_rufo1", "for_me", "scared", "angry", "Dmobile"],
                poses={"shaking": "nanny_side_shakingbody_1077", "look_rufo1": "nanny_side_normalsitcwow__1080",
                       "for_me": "nanny_side_normalsitccopy6_1078", "scared": "nanny_side_scared_1083",
                       "angry": "nanny_side_angry_1087"},
                named=[("jake", "KM4_heldJake", 28, 14, "normal_jake", "tense_jake")], x=170, y=240)
    s.character("nanny2", "nanny", NANNY, ["normal", "tense", "normal_sit", "tense_sit", "try_take_mobile", "shock",
                                           "Dmobile", "look_nuvi1", "Dbag", "tense_bag", "Dlipstick", "Dbrush",
                                           "cry_rufo", "normal_rufo", "sleep_rufo", "lets_sleep",
                                           "normal_sleep_rufo", "tense_sleep_rufo"],
                poses={"try_take_mobile": "nanny_side_trytotakeit_1150", "shock": "nanny_side_normalshocking_1152",
                       "Dmobile": "nanny_side_normalmobilech_1153", "look_nuvi1": "nanny_side_normallooknuvi1_1154",
                       "Dlipstick": "nanny_side_placelipstick_1157", "Dbrush": "nanny_side_normalcopy_1161",
                       "cry_rufo": "nanny_side_normal_cr_671", "normal_rufo": "nanny_side_normalwbabycopy_675",
                       "lets_sleep": "nanny_side_readytosleep_1147"}, x=250, y=290, visible=False)
    s.character("nanny3", "nanny", NANNY, ["normal", "tense", "Dnapkin"],
                poses={"Dnapkin": "nanny_side_normalclean_1121"}, x=325, y=220, visible=False)
    s.character("nanny4", "nanny", NANNY, ["normal", "tense", "look_baby4", "sleep_rufo", "normal_sleep_rufo",
                                           "tense_sleep_rufo", "cry_rufo", "Drattle"],
                poses={"look_baby4": "nanny_side_normalsitccopy6_1078", "cry_rufo": "nanny_side_normal_cr_671",
                       "Drattle": "nanny_side_normal_28_rattle_474"},
                named=[("rufo", "KM4_armsRufo", 28, 14, "sleep_rufo", "tense_sleep_rufo")], x=560, y=305,
                visible=False)
    s.character("nanny5", "nanny", NANNY, ["normal", "tense", "nit_dress", "yawn", "i_saw_u", "confuse",
                                           "hand_on_head"],
                poses={"nit_dress": "nanny_side_nuviwaernightdress_1028", "yawn": "nanny_side_normalsitcwow__1080",
                       "i_saw_u": "nanny_side_nuviIsawyou_1030", "confuse": "nanny_side_confusescopy_1033"},
                x=540, y=225, visible=False)

    # The night over the room, beneath the bubbles and the HUD; it takes no taps.
    s.put("darkness", "lightoffani_1190", 0, 0, visible=False)

    # Zones.
    for n in range(1, 6):
        # Nuvi's place takes in the toy drawn at her left, where her finger points from
        s.zone("hitBaby%d" % n, *s.positions["baby%d" % n], **({"box": (-65, -55, 110, 110)} if n == 5 else {}))
        s.zone("hitNanny%d" % n, *s.positions["nanny%d" % n])
    s.zone("hitCrib", *s.positions["crib"], box=(100, 64))
    s.zone("hitRufo1", *s.positions["rufo1"], box=(56, 56))
    s.zone("hitMobile1", *s.positions["mobile1"], box=(40, 44))
    s.zone("hitLight", *s.positions["btnLight"], box=(40, 44))

    for name, e in [("Dbag", "👜"), ("Dlipstick", "💄"), ("Dbrush", "🖌"), ("Dnapkin", "🧻"), ("Dmobile", "📱"),
                    ("Ddog", "🐕"), ("Drattle", "🪇"), ("Dtorch", "🔦"), ("Ddress", "👗")]:
        s.copy(name, e)
    s.copy("Dbaby", NUVI, frames=4, box=(60, 80), frame_emoji={2: NUVI + "🎁", 3: NUVI + "🔦", 4: NUVI + "🔦"})
    s.copy("Dnanny", NANNY, frames=4, box=(60, 80), frame_emoji={2: NANNY + RUFO, 4: NANNY + "👜"})
    s.copy("Drufo", RUFO, frames=2, box=(50, 50), frame_emoji={2: RUFO + "😴"})

    d = s.positions
    # The clown by the nanny's fourth place stands on its left: she is shown from her right.
    s.hint_hand([("drop_baby%d" % n, "hitBaby%d" % n) for n in range(1, 6)] +
                [("drop_nanny%d" % n, "hitNanny%d" % n) + (("fromRight",) if n == 4 else ()) for n in range(1, 6)] +
                [("drop_rufoC", "hitCrib"), ("give_nanny2", "nanny2"), ("give_baby4", "baby4"),
                 ("mobile1", "mobile1"), ("click_bag", (d["baby1"][0] + 28, d["baby1"][1] + 16)),
                 ("click_jake", (d["nanny1"][0] + 28, d["nanny1"][1] + 14)),
                 ("click_rufoS", (d["nanny4"][0] + 28, d["nanny4"][1] + 14)), ("light", "btnLight"),
                 ("click_rufo1", "rufo1")])
    return s
