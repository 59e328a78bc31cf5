"""The bath (Festoria_Step2): the tub with its taps and water, Nuvi, Rufo outside and in the tub, the
icon tray, the sponge, the shower, the shampoo, the turtle, the towel, the cap and the bathrobe."""

from drawnpictures import drawn
from rufo_room import bubble, copy, hint_hand, holder, look, pose, prop, still, tray_lid, wishes, zone

TUB = (480, 370)
RUFO_OUT = (120, 330)
RUFO_IN = (480, 320)
NUVI = (280, 330)
BASKET = (70, 405)
TRAY = (560, 95)
ICONS = [(TRAY[0] - 62, TRAY[1]), TRAY, (TRAY[0] + 62, TRAY[1])]
SPONGE = (700, 410)
SHOWER = (740, 320)
TOWEL = (650, 170)
ROBE = (760, 170)
CAP_PLACE = (420, 160)
TURTLE_PLACE = (560, 360)
HEAD_IN = (480, 268)
TAP_ON = (TUB[0] + 80, TUB[1] - 72)
TAP_OFF = (TUB[0] + 160, TUB[1] - 72)

# Rufo is pointed at from his right side, at his body: a finger above him would lie on his small face.
BESIDE_RUFO_OUT = (RUFO_OUT[0] + 35, RUFO_OUT[1] + 10, "left")
HAND = {3: BASKET, 4: TUB, 5: NUVI, 6: TUB, 7: SPONGE, 8: (RUFO_IN[0] + 25, RUFO_IN[1], "left"), 9: TURTLE_PLACE,
        10: BESIDE_RUFO_OUT, 11: CAP_PLACE, 12: BESIDE_RUFO_OUT, 15: NUVI, 16: BESIDE_RUFO_OUT,
        17: BESIDE_RUFO_OUT, 19: SPONGE, 20: HEAD_IN}

WISHES = [
    ("fr_removeCloth", "👕", "take off his clothes"),
    ("fr_onWater", "👆🔴", "turn the water on"),
    ("fr_offWater", "👆🔵", "turn the water off"),
    ("fr_rufo", "👦🛁", "Rufo into the tub"),
    ("fr_protector", "🧢", "his bath cap"),
    ("fr_bubbleSoap", "🫧", "bubble soap"),
    ("fr_liquidSoap", "🧴", "soap on the sponge"),
    ("fr_rubSponge", "🧽", "rub him with the sponge"),
    ("fr_rubHand", "🧽🤚", "stroke him, he cries"),
    ("fr_turtle", "🐢", "his turtle"),
    ("fr_shower", "🚿", "the shower, please"),
    ("fr_shampoo", "🧴", "shampoo his hair"),
    ("fr_rubShampoo", "🧴👐", "rub the shampoo in"),
    ("fr_shower2", "🚿", "rinse his hair"),
    ("fr_rufo2", "👦←", "lift him out"),
    ("fr_towel", "", "dry him with the towel"),
    ("fr_takeCap", "🧢", "take off his cap"),
    ("fr_bathrobe", "🥋", "his bathrobe"),
]


def nuvi_states():
    n = lambda label, emoji, caption, pose_symbol=None: (label, emoji, caption, pose_symbol)
    return [
        n("blank", "", ""),
        n("normal", "👧", "Nuvi"),
        n("watch", "👧🙄", "Nuvi waits"),
        n("tense", "👧😟", "Nuvi is cross"),
        n("sobbing", "👧😭", "Nuvi cries"),
        n("getReady", "👧💬", "let me bathe you!", "Babystnd3_4_Rufo_getreadyforparty_598"),
        n("lookAtRufo", "👧👀", "Nuvi watches"),
        n("lookAtRufo2", "👧👀", "Nuvi watches", "Babystnd3_4_Look_at_Rufo0copy_583"),
        n("lookAtRufo5", "👧👀", "Nuvi watches"),
        n("laugh20", "👧😆", "Nuvi laughs"),
        n("laugh", "👧😆", "Nuvi laughs"),
        n("giveKiss", "👧😘", "a kiss!", "Babystnd3_4_flyingkiss_601"),
        n("dropProtector", "👧🧢", "puts on his cap", "Babystnd3_4_Drop_Hat_on_Rufo_Head_603"),
        n("clap10", "👧👏", "Nuvi claps"),
        n("touchBubble", "👧🫧", "pops bubbles", "Babystnd3_4n_Bubble_Busting__615"),
        n("tenseRufo", "👧😟", "Nuvi worries"),
        n("laugh5", "👧😆", "Nuvi laughs"),
        n("washRufo1", "👧🚿", "showers him", "Babystnd3_4_Drop_Water_On_Headcopy_613"),
        n("washRufo", "👧🚿", "rinses his hair", "Babystnd3_4_Drop_Water_On_Head_607"),
        n("laugh21", "👧😆", "Nuvi laughs"),
        n("endLaugh", "👧😆", "Nuvi laughs"),
    ]


def rufo_out_states():
    r = lambda label, emoji, caption, pose_symbol=None: (label, emoji, caption, pose_symbol)
    return [
        r("blank", "", ""),
        r("normal", "", "Rufo"),
        r("ExpNormalCloth", "👕", "Rufo"),
        r("lookAtNuvi", "👀", "Rufo"),
        r("yes", "🙌", "yes!", "rufo_says_yeeee_488"),
        r("lookAtWater", "👀", "Rufo watches the water"),
        r("laugh20", "😆", "Rufo laughs"),
        r("ExpNormalBathrobe", "🥋", "Rufo in his bathrobe"),
    ]


def rufo_in_states():
    r = lambda label, emoji, caption, pose_symbol=None: (label, emoji, caption, pose_symbol)
    return [
        r("blank", "", ""),
        r("normal", "", "Rufo in the tub"),
        r("splashing", "💦", "Rufo splashes", "rufo_splashing_532"),
        r("touchBubble", "🫧", "Rufo pops bubbles", "rufo_tryingbubble_533"),
        r("laugh", "😆", "Rufo laughs"),
        r("lookAtHimself", "🧢", "Rufo likes his cap"),
        r("crying", "😭", "Rufo cries"),
        r("sobbing", "😢", "Rufo sobs"),
        r("lookAtTurtle", "🐢", "Rufo watches the turtle"),
        r("clap", "👏", "Rufo claps"),
        r("takeShower", "🚿", "rinsed", "rufo_shower_537"),
        r("takeShower2", "🚿", "showered"),
        r("laugh2", "😆", "Rufo laughs"),
    ]


def figure(label):
    return None if label == "blank" else ("rufo", "fsRufoFigure", 0, -10)


BACK = "#dff3f5"
LID_SHUT, LID_SYMBOL = tray_lid(BACK, 1)
LID_GONE = dict(LID_SHUT, at="7-8")


def symbols():
    tray_icon = still(7, {1: ("", ""), 2: ("🧢", "cap"), 3: ("🫧", "bubble soap"), 4: ("🧴", "liquid soap"),
                          5: ("🐢", "turtle"), 6: ("🧴", "shampoo"), 7: ("", "")}, labels={"blank": 7},
                      box=(56, 56), mouseEnabled=False)
    pictures = dict((w[0], w) for w in WISHES)
    wish_art = wishes(WISHES)
    wish_art["children"] = [{"name": "towelMCC", "symbol": "fsTowelPicture", "at": "fr_towel", "x": 0, "y": -10}]
    return dict(LID_SYMBOL, **{
        "fsBathBack": {"look": {"shape": "rect", "fill": BACK, "box": [800, 480]}},
        "fsBathWishes": wish_art,
        "fsTowelPicture": still(2, {1: (drawn("towel"), ""), 2: (drawn("towel"), "")}, box=(60, 40)),
        "hintbubble_st2copy_636": bubble("fsBathWishes"),
        "fsBathHand": hint_hand(20, HAND),
        # The tub: its taps, the water flow and the splash.
        "wrt_500": {"frames": 8, "mouseEnabled": False, "look": look("", "", (60, 60)),
                    "frameLooks": {"2-7": {"emoji": "🚿💧", "caption": "water running"}}},
        "fsSplash": prop("💦", "", (80, 40), mouseEnabled=False),
        "fsTapOn": prop("🔴", "water on", (50, 50)),
        "fsTapOff": prop("🔵", "water off", (50, 50)),
        "mc_Bathtub_497": {"mouseEnabled": False, "mouseChildren": False, "actions": {"1": "stop"},
                           "look": look("🛁", "bathtub", (300, 130), shape="roundRect", fill="#ffffff",
                                        stroke="#7ab0c0"),
                           "children": [["waterFlow", "wrt_500", 110, -20],
                                        ["waterSrjAnim", "fsSplash", 0, -50],
                                        ["rTab", "fsTapOn", TAP_ON[0] - TUB[0], TAP_ON[1] - TUB[1]],
                                        ["gTab", "fsTapOff", TAP_OFF[0] - TUB[0], TAP_OFF[1] - TUB[1]]]},
        "fsBasket": still(2, {1: ("🧺", "basket"), 2: ("🧺👕", "clothes in the basket")}, box=(80, 70),
                          mouseEnabled=False),
        # The pours, the bubbles, the sponge, the shampoo and the turtle.
        "Bubbledrop_543": {"frames": 17, "labels": {"blank": 1}, "mouseEnabled": False,
                           "look": look("🫧", "bubble soap", (60, 60)),
                           "frameLooks": {"1": {"emoji": "", "caption": ""}, "17": {"emoji": "", "caption": ""}}},
        "Mc_soapbubble_574": {"frames": 20, "mouseEnabled": False, "look": look("🫧🫧🫧", "", (160, 60)),
                              "frameLooks": {"1": {"emoji": ""}, "20": {"emoji": ""}}},
        "fsSingleBubble": {"frames": 12, "mouseEnabled": False, "actions": {"1": "stop", "12": "stop"},
                           "look": look("", "", (30, 30)), "frameLooks": {"2-11": {"emoji": "🫧"}}},
        "liquiddrop_627": {"frames": 14, "mouseEnabled": False, "look": look("💧", "", (20, 20))},
        "fsSponge": still(2, {1: ("🧽", "sponge"), 2: ("🧽", "soap on the sponge")}, box=(60, 50),
                          children=[{"name": "drop", "symbol": "liquiddrop_627", "at": 2, "y": -30}]),
        "shampoodrop2_559": {"frames": 16, "mouseEnabled": False, "look": look("💧", "", (20, 20))},
        "fsShampooInHair": still(4, {1: ("", ""), 2: ("🫧", ""), 3: ("🫧🫧", ""), 4: ("🫧🫧🫧", "")}, box=(60, 30)),
        # The bottle over his head shows only as it pours: while the shampoo is carried there it would be a
        # second shampoo beside the one carried.
        "fsShampoo": still(4, {1: ("", ""), 2: ("🧴", "shampoo"), 3: ("", ""), 4: ("", "")},
                           labels={"blank": 4}, box=(50, 50),
                           children=[{"name": "shampoo", "symbol": "fsShampooInHair", "to": 3, "y": 30},
                                     {"name": "pour", "symbol": "shampoodrop2_559", "at": 2, "y": 20}]),
        "tortoisetoy_546": {"frames": 17, "labels": {"blank": 1}, "mouseEnabled": False,
                            "look": look("🐢", "turtle swims", (60, 50)), "frameLooks": {"1": {"emoji": "", "caption": ""}}},
        "fsCrocodile": still(2, {1: ("", ""), 2: ("🐊", "")}, labels={"blank": 1}, box=(50, 40)),
        "fsTrayIconBath": tray_icon,
        "fsTrayRowBath": {"mouseEnabled": False, "children": [
            ["icon1", "fsTrayIconBath", -62, 0], ["icon2", "fsTrayIconBath", 0, 0], ["icon3", "fsTrayIconBath", 62, 0]]},
        "hintbox1_629": {"frames": 8, "labels": {"ani2": 5}, "mouseEnabled": False, "mouseChildren": False,
                         "look": {"shape": "none", "box": [200, 74]},
                         "frameLooks": {"2-6": {"shape": "roundRect", "fill": "#fff4d6", "stroke": "#c09040"}},
                         "children": [["icons2", "fsTrayRowBath", 0, 0], LID_SHUT, LID_GONE]},
        "fsShowerProp": prop("🚿", "shower", (60, 60)),
        "fsWire": still(2, {1: ("〰️", ""), 2: ("〰️", "")}, box=(40, 40), mouseEnabled=False),
        "fsTowel": still(2, {1: (drawn("towel"), "towel"), 2: ("", "towel rail")}, box=(70, 60)),
        "fsRobe": prop("🥋", "bathrobe", (70, 70)),
        "fsCapPlace": prop("🧢", "cap", (50, 40)),
        # Rufo: outside the tub, and in it with the foam on his body and the shampoo in his hair.
        "bodyfomeappear_518": {"frames": 16, "mouseEnabled": False, "look": look("", "", (60, 40)),
                               "frameLooks": {"2-3": {"emoji": "🫧"}, "4-7": {"emoji": "🫧🫧"},
                                              "8-16": {"emoji": "🫧🫧🫧"}}},
        "buudf_523": {"frames": 4, "mouseEnabled": False, "look": look("", "", (60, 30)),
                      "frameLooks": {"2": {"emoji": "🫧"}, "3": {"emoji": "🫧🫧"}, "4": {"emoji": "🫧🫧🫧"}}},
        "fsHairFoam": still(2, {1: ("", ""), 2: ("", "")}, box=(60, 30),
                            children=[{"name": "foam", "symbol": "buudf_523", "at": 1}]),
        "rufo_sitstep2tub_506": holder(rufo_in_states(), box=(-82, -62, 40, 40), figure=figure, children=[
            ["bodyfoam", "fsWire", 0, 0, {"visible": False}],
            ["foam", "fsWire", 0, 0, {"visible": False}],
            ["foam2", "bodyfomeappear_518", 0, 20],
            ["foam1", "fsHairFoam", 0, -52]]),
        "fsRufoOut": holder(rufo_out_states(), box=(-82, -62, 40, 40), figure=figure),
        "fsNuviBath": holder(nuvi_states()),
        "fsShowerArea": zone(60, 60),
        "mc_handshoFGHFGH_617": {"mouseEnabled": False, "mouseChildren": False, "look": look("🚿", "shower", (60, 60)),
                                 "children": [["hitShowerMc", "fsShowerArea", 0, 0]]},
        # Poses.
        "Babystnd3_4_Rufo_getreadyforparty_598": pose(40, "💬", "let me bathe you for the party!"),
        "rufo_says_yeeee_488": pose(15, "🙌", "yeee!"),
        "rufo_splashing_532": pose(10, "💦", "splash!"),
        "Babystnd3_4_Look_at_Rufo0copy_583": pose(11, "👀", "watches him splash"),
        "Babystnd3_4_flyingkiss_601": pose(17, "😘", "a kiss!"),
        "Babystnd3_4_Drop_Hat_on_Rufo_Head_603": pose(12, "🧢", "the cap on"),
        "rufo_tryingbubble_533": pose(24, "🫧", "pop!"),
        "Babystnd3_4n_Bubble_Busting__615": pose(29, "🫧", "pop!", labels={"ani1": 2}),
        "Babystnd3_4_Drop_Water_On_Headcopy_613": pose(9, "🚿", "shower",
                                                       children=[["hitShowerMc", "fsShowerArea", 60, -40]]),
        "Babystnd3_4_Drop_Water_On_Head_607": pose(9, "🚿", "rinse",
                                                   children=[["hitShowerMc", "fsShowerArea", 60, -40]]),
        "rufo_shower_537": pose(10, "🚿", "rinse", children=[["foam", "fsWire", 0, 0, {"visible": False}]]),
        # Carried copies.
        "fsClothCopy": copy("👕", "his clothes"),
        "fsRufoCopy": copy("👦", "Rufo", (80, 100)),
        "fsCapCopy": copy("🧢", "bath cap"),
        "fsBubbleSoapCopy": copy("🫧", "bubble soap"),
        "fsLiquidSoapCopy": copy("🧴", "liquid soap"),
        "fsSpongeCopy": copy("🧽", "soapy sponge"),
        "fsTurtleCopy": copy("🐢", "turtle"),
        "fsCrocodileCopy": copy("🐊", "crocodile"),
        "fsShowerCopy": {"look": look("🚿", "shower", (70, 70), shape="roundRect", fill="#fffaf0", stroke="#c8a060"),
                         "mouseEnabled": False, "mouseChildren": False,
                         "children": [["hitShowerMc", "fsShowerArea", 0, 0]]},
        "fsShampooCopy": copy("🧴", "shampoo"),
        "fsTowelCopy": copy(drawn("towel"), "towel"),
        "fsRobeCopy": copy("🥋", "bathrobe"),
        "fsZoneSmallBath": zone(50, 50),
        # Rufo's head and the shampoo drawn on it: a rub on either lathers him.
        "fsZoneShampoo": {"look": {"paint": False, "box": [-25, -75, 50, 100]}},
        "fsZoneBath": zone(110, 110),
        "fsZoneTub": zone(260, 110),
    })


def scene(hud):
    place = lambda name, symbol, at, more=None: [name, symbol, at[0], at[1]] + ([more] if more else [])
    kids = [
        ["", "fsBathBack", 400, 240],
        place("basketMC", "fsBasket", BASKET),
        place("towel", "fsTowel", TOWEL),
        place("bathrobe", "fsRobe", ROBE),
        place("protector", "fsCapPlace", CAP_PLACE),
        place("wireMC", "fsWire", (SHOWER[0], SHOWER[1] - 50)),
        place("shower", "fsShowerProp", SHOWER),
        place("sponge", "fsSponge", SPONGE),
        place("bathtub", "mc_Bathtub_497", TUB),
        place("rufo2", "rufo_sitstep2tub_506", RUFO_IN, {"mouseChildren": False}),
        place("turtle2", "tortoisetoy_546", TURTLE_PLACE),
        place("crocodile2", "fsCrocodile", (400, 400)),
        place("allBubbles", "Mc_soapbubble_574", (RUFO_IN[0], RUFO_IN[1] + 5)),  # foam in the tub, under his face
        place("bubble1", "fsSingleBubble", (400, 250)),
        place("bubble2", "fsSingleBubble", (560, 240)),
        place("bubble3", "fsSingleBubble", (600, 280)),
        place("bubbleSoap2", "Bubbledrop_543", (RUFO_IN[0] + 60, RUFO_IN[1] - 90)),
        place("shampoo2", "fsShampoo", (HEAD_IN[0], HEAD_IN[1] - 50)),
        place("rufo1", "fsRufoOut", RUFO_OUT, {"mouseChildren": False}),
        place("nuvi1", "fsNuviBath", NUVI),
        place("icons", "hintbox1_629", TRAY),
        place("hitPlaceKeepCloth", "fsZoneBath", BASKET),
        place("hitPlaceKeepRufo", "fsZoneTub", TUB),
        place("hitPlaceKeepRufo2", "fsZoneBath", RUFO_OUT),
        place("hitPlaceBubbleSoap", "fsZoneTub", TUB),
        place("hitPlaceLiquidSoap", "fsZoneBath", SPONGE),
        place("hitPlaceKeepTurtle", "fsZoneTub", TUB),
        place("hitPlaceShampoo", "fsZoneShampoo", HEAD_IN),
        place("hitPlaceKeepCap", "fsZoneBath", CAP_PLACE),
        place("hitPlaceBody1", "fsZoneBath", (RUFO_IN[0], RUFO_IN[1] + 20)),
        place("hitPlacePickProtector", "fsZoneSmallBath", ICONS[1]),
        place("hitPlacePickBubbleSoap", "fsZoneSmallBath", ICONS[2]),
        place("hitPlacePickLiquidSoap", "fsZoneSmallBath", ICONS[0]),
        place("hitPlacePickTurtle", "fsZoneSmallBath", ICONS[1]),
        place("hitPlacePickShampoo", "fsZoneSmallBath", ICONS[2]),
        place("hitPlaceTakeCap", "fsZoneSmallBath", (RUFO_OUT[0], RUFO_OUT[1] - 50)),
        place("bubbleH", "hintbubble_st2copy_636", (330, 150)),
        place("bubbleM", "hintbubble_st2copy_636", (-400, 150)),
        ["hand1", "fsBathHand", 0, 0],
    ]
    for name, symbol in [("Dcloth", "fsClothCopy"), ("Drufo", "fsRufoCopy"), ("Drufo2", "fsRufoCopy"),
                         ("Dprotector", "fsCapCopy"), ("DbubbleSoap", "fsBubbleSoapCopy"),
                         ("DliquidSoap", "fsLiquidSoapCopy"), ("Dsponge", "fsSpongeCopy"), ("Dturtle", "fsTurtleCopy"), ("Dcrocodile", "fsCrocodileCopy"),
                         ("Dshower", "fsShowerCopy"), ("Dshower2", "fsShowerCopy"), ("Dshampoo", "fsShampooCopy"),
                         ("Dtowel", "fsTowelCopy"), ("Dbathrobe", "fsRobeCopy")]:
        kids.append([name, symbol, -300, 0])
    return kids + hud


def build(hud):
    s = symbols()
    s["Festoria_Step2"] = {"children": scene(hud)}
    return s
