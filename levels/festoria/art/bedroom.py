"""The bedroom (Festoria_Step3): Rufo on his bed, Nuvi, Mother, the doors, the cupboard and its clothes,
the icon tray, the bin, the powder and the perfume."""

from rufo_room import bubble, copy, hint_hand, holder, look, pose, prop, still, tray_lid, wishes, zone

# Where things stand (the hint hand points at these).
DOOR_BATH = (70, 250)
DOOR_ROOM = (760, 260)
BED = (420, 350)
RUFO = (420, 330)
NUVI = (290, 340)
NUVI2 = (150, 340)
MOM = (690, 350)
LEFT_OF_MOM = (-190, -40, 120, 26)
HANGER = (105, 130)
BIN = (555, 405)
CUPBOARD = (674, 238)
TRAY = (560, 95)
ICONS = [(TRAY[0] - 62, TRAY[1]), TRAY, (TRAY[0] + 62, TRAY[1])]
POWDER = (250, 418)
PERFUME = (340, 418)
TOY = (170, 418)
# Rufo's mood and what he has on show beside his head; the figure draws him.
RUFO_MOOD = (-82, -62, 40, 40)
SPOTS = [(395, 300), (430, 345), (455, 385)]

# Rufo is pointed at from his right side, at his body: a finger above him would lie on his small face.
BESIDE_RUFO = (RUFO[0] + 35, RUFO[1] + 10, "left")
HAND = {2: CUPBOARD, 7: BESIDE_RUFO, 9: BESIDE_RUFO, 15: (HANGER[0] + 20, HANGER[1], "left"), 17: BED,
        19: DOOR_ROOM, 20: BESIDE_RUFO, 21: DOOR_BATH, 22: (440, 366, "left"), 23: BIN}

CUPBOARD_WOOD = "#b98a5a"

WISHES = [
    ("fr_toy", "🧸", "my teddy"),
    ("fr_wannaGo", "👩🚪", "I want to go"),
    ("fr_pickUs", "👧👦🛏️", "carry us to the bed"),
    ("fr_removeBathrobe", "🥋", "take off his bathrobe"),
    ("fr_nappy1", "🚮", "nappy in the bin"),
    ("fr_powder", "🧴➡️⚪", "powder on his spots"),
    ("fr_rubPowder", "🧴👐", "rub the powder in"),
    # The cupboard's door on its wood, apart from the room's plain doors.
    ("fr_openCupboard", "🚪", "open the cupboard",
     {"shape": "rect", "fill": CUPBOARD_WOOD, "box": [-20, -30, 40, 56]}),
    ("fr_nappy", "🩲", "a new nappy"),
    ("fr_dress", "👔", "his party clothes"),
    ("fr_socks", "🧦", "his socks"),
    ("fr_shoes", "👟", "his shoes"),
    ("fr_tie", "👔", "his tie"),
    ("fr_knot", "🎀", "the bow, please"),
    ("fr_watch", "⌚", "his watch"),
    ("fr_perfume", "🌸", "some perfume"),
    ("clickedBathDoor", "🛁", "to the bath"),
]


def nuvi_states():
    n = lambda label, emoji, caption, pose_symbol=None: (label, emoji, caption, pose_symbol)
    return [
        n("blank", "", ""),
        n("normal", "👧", "Nuvi"),
        n("normal555", "👧", "Nuvi"),
        n("watch", "👧🙄", "Nuvi waits"),
        n("tense", "👧😟", "Nuvi is cross"),
        n("sobbing", "👧😭", "Nuvi cries"),
        n("lookAtRufo5", "👧👀", "Nuvi watches"),
        n("lookAtRufo", "👧👀", "Nuvi watches"),
        n("lookAtMom", "👧👀", "Nuvi listens"),
        n("laugh10", "👧😆", "Nuvi laughs"),
        n("okMom", "👧🙂", "OK, Mom!", "Babystnd3_4_Ok_755"),
        n("smell", "👧🌷", "smells nice", "Babystnd3_4_Vaas_Geto_Aahe_Fulancha_756"),
        n("smell_perfume", "👧🌸", "smells nice", "Babystnd3_4_Vaas_Geto_Aahe_Fulancha_756"),
        n("youLikeThis", "👧💬", "do you like it?", "Babystnd3_4LDcopy_745"),
        n("clap", "👧👏", "Nuvi claps"),
        n("laugh", "👧😆", "Nuvi laughs"),
        n("thisIsGood", "👧💬", "keep your shoes on!", "Babystnd3_4LDcopy2_746"),
        n("shock", "👧😮", "oh no!", "Babystnd3_4shock_747"),
        n("dontLike", "👧💬", "wear the tie!", "Babystnd3_4LDcopy3_750"),
        n("think", "👧💭", "Nuvi thinks", "Babysitting3_4thinkcopl__copy_759"),
        n("likeBow", "👧💬", "a bow then?", "Babystnd3_4LDcopy4_751"),
        n("laugh2", "👧😆", "Nuvi laughs"),
        n("laugh3", "👧😆", "Nuvi laughs"),
        n("awesome", "👧🤩", "so cute!", "Babystnd3_4_Look_aswmcopy_758"),
        n("thankYou", "👧💬", "thank you!", "Babystnd3_4LDcopy5_752"),
        n("endLaugh", "👧😆", "Nuvi laughs"),
    ]


def rufo_states():
    r = lambda label, emoji, caption, pose_symbol=None: (label, emoji, caption, pose_symbol)
    return [
        r("blank", "", ""),
        r("normal", "", "Rufo"),
        r("tense", "😟", "Rufo is cross"),
        r("sobbing", "😢", "Rufo sobs"),
        r("crying", "😭", "Rufo cries"),
        r("ExpNormalDress", "", "Rufo"),
        r("ExpTenseDress", "😟", "Rufo is cross"),
        r("ExpSobbingDress", "😢", "Rufo sobs"),
        r("ExpCryDress", "😭", "Rufo cries"),
        r("toyPlaying", "🧸", "Rufo plays", "rufo_Playing_Wid_Toy_790"),
        r("ExpNormalBathrobe", "🥋", "Rufo in his bathrobe"),
        r("ExpNormalPowder", "", "Rufo"),
        r("laugh", "😆", "Rufo laughs"),
        r("clap", "👏", "Rufo claps"),
        r("lookAtNuvi", "👀", "Rufo"),
        r("moveHead", "🙂", "Rufo nods", "rufo_movehead_775"),
        r("moveLeg", "🦵", "Rufo kicks", "rufo_moveleg_776"),
        r("removeTie", "😤", "Rufo pulls at the tie", "rufo_pullingtie_777"),
        r("sayNo", "🙅", "no tie!", "rufo_no_779"),
        r("laugh2", "😆", "Rufo laughs"),
        r("oho", "😮", "oho!", "rufo_normFSDG6_798"),
        r("normal3", "", "Rufo"),
        r("smell1", "🌸", "smells nice"),
        r("laugh3", "😆", "Rufo laughs"),
        r("lookAtMom", "👀", "Rufo"),
        r("endLaugh", "😆", "Rufo laughs"),
    ]


def rufo_figure(label):
    if label == "blank":
        return None
    name = "rufou" if label == "clap" else "rufoy" if label.endswith("Dress") else "rufo"
    return (name, "fsRufoFigure", 0, -10)


def mom_states():
    m = lambda label, emoji, caption, pose_symbol=None: (label, emoji, caption, pose_symbol)
    return [
        m("blank", "", ""),
        m("normal", "👩", "Mother"),
        m("tense", "👩😟", "Mother waits"),
        m("comeInside1", "👩", "Mother comes in", "momcomecopy_727"),
        m("makeReady", "👩💬", "get Rufo ready for the party!", "Mom_nuvi_canyoumakeRufo__copy_728"),
        m("lookAtNuvi", "👩", "Mother"),
        m("goOutside", "👩🚪", "Mother goes out", "mom_Go_Out_Saide_729"),
        m("comeInside", "👩", "Mother comes in", "momcomecopy2___725"),
        m("wow", "👩😮", "wow!", "Mom_wow_721"),
        m("niceJob", "👩💬", "Rufo is dressed up!", "Mom_D2copy_722"),
        m("endLaugh", "👩😆", "Mother laughs"),
    ]


BACK = "#e8f0fa"
LID_SHUT, LID_SYMBOL = tray_lid(BACK, 1)
LID_GONE = dict(LID_SHUT, at=6)


def symbols():
    s = dict(LID_SYMBOL)
    s.update({
        "fsBedroomBack": {"look": {"shape": "rect", "fill": BACK, "box": [800, 480]}},
        "fsBed": {"mouseEnabled": False, "look": look("🛏️", "Rufo's bed", (200, 120), shape="roundRect",
                                                      fill="#c9d8f0")},
        "fsBedroomWishes": wishes(WISHES),
        "hintbubble_st2_844": bubble("fsBedroomWishes"),
        "hintbubble_st2rufo_661": bubble("fsBedroomWishes"),
        # Mother's, left of her: its tail runs right and down to her, clear of the door and most of the cupboard
        # Mother's, narrower, between Rufo's words and the cupboard, its tail to her left side.
        "hintbubble_st2copy2_845": dict(bubble("fsBedroomWishes"), look=dict(bubble("fsBedroomWishes")["look"],
                                                                                box=[124, 90], tail=[90, 38])),
        "fsBedroomHand": hint_hand(23, HAND),
        "fsBathDoor": still(2, {1: ("🚪", "bathroom"), 2: ("🛁", "bathroom open")}, box=(90, 170),
                            mouseEnabled=False),
        "fsRoomDoor": still(2, {1: ("🚪", "door"), 2: ("🚪✨", "door open")}, box=(70, 170), mouseEnabled=False),
        "fsCrib": still(2, {1: ("👦🥋", "Rufo in his bathrobe"), 2: ("", "")}, box=(80, 100)),
        "fsHanger": still(2, {1: ("🪝", "hanger"), 2: ("🥋", "bathrobe hung up")}, box=(70, 80), mouseEnabled=False),
        "hjkk_810": {"frames": 2, "mouseEnabled": False, "look": look("", "", (10, 10))},
        "fsBin": still(3, {1: ("🗑️", "bin"), 2: ("🗑️", "bin open"), 3: ("🗑️", "in it goes")}, box=(70, 80),
                       mouseEnabled=False, children=[{"name": "swallow", "symbol": "hjkk_810", "at": 3}]),
        "fsPowder": prop("🧴", "powder", (60, 60)),
        "fsPerfume": still(2, {1: ("🌸", "perfume"), 2: ("🌸", "")}, box=(60, 60), mouseChildren=False),
        "fsToy": prop("🧸", "teddy", (60, 60)),
        "fsShoes": prop("👟", "", (50, 40), mouseEnabled=False),
        "fsWatch": prop("⌚", "", (40, 40), mouseEnabled=False),
        "Flowercopyw_819": {"frames": 32, "mouseEnabled": False, "look": look("🌷", "flowers", (60, 60)),
                            "frameLooks": {"2-31": {"emoji": "🌷✨", "caption": "what a smell!"}}},
        # The clothes fly from the cupboard to the tray.
        "fouttweeneffects_842": {"frames": 7, "mouseEnabled": False, "labels": {"blank": 1},
                                 "frameLooks": {"1": {"emoji": ""}},
                                 "look": look("👕🧦🩲", "", (90, 40))},
        "fsCupboardDoor": {"mouseEnabled": False, "look": look("🚪", "cupboard", (96, 150), shape="rect",
                                                               fill=CUPBOARD_WOOD)},
        "fsCupboardPiece": still(2, {1: ("👔", ""), 2: ("", "")}, box=(36, 36)),
        "fsCupboardBow": prop("🎀", "bow", (46, 46)),
        "fsCupboard": {"frames": 2, "actions": {"1": "stop", "2": "stop"},
                       "look": look("", "", (96, 150), shape="rect", fill="#f1dcc0", stroke="#8a5a30"),
                       "children": [
                           ["dress", "fsCupboardPiece", -30, -40],
                           ["nappy", "fsCupboardPiece", 30, -40],
                           ["socks", "fsCupboardPiece", -30, 10],
                           ["tie", "fsCupboardPiece", 30, 10],
                           ["knot", "fsCupboardBow", 0, 25],
                           {"name": "door", "symbol": "fsCupboardDoor", "at": 1}]},
        # The icon tray: hidden on frame 1, shows its set on frame 3, hides from "ani2".
        # Frames 7 to 9 hold the hair styling's jewels (hair_salon.py), which take taps.
        "fsTrayIcon": still(10, {1: ("🩲", "nappy"), 2: ("👔", "clothes"), 3: ("🧦", "socks"), 4: ("👟", "shoes"),
                                 5: ("👔", "tie"), 6: ("⌚", "watch"), "7-10": ("", "")}, labels={"blank": 10},
                            box=(56, 56), mouseEnabled=False,
                            children=[{"name": "earRing1", "symbol": "fsJewelEarRing1", "at": 7},
                                      {"name": "earRing2", "symbol": "fsJewelEarRing2", "at": 8},
                                      {"name": "necklace", "symbol": "fsJewelNecklace", "at": 9}]),
        "fsTrayRow": {"mouseEnabled": False, "children": [
            ["icon1", "fsTrayIcon", -62, 0], ["icon2", "fsTrayIcon", 0, 0], ["icon3", "fsTrayIcon", 62, 0]]},
        "hintbox2_827": {"frames": 6, "labels": {"iconStop2": 3, "ani2": 4}, "mouseEnabled": False, "mouseChildren": False,
                         "actions": {"1": "stop", "3": "stop", "6": "stop"},
                         "look": {"shape": "none", "box": [200, 74]},
                         "frameLooks": {"2-5": {"shape": "roundRect", "fill": "#fff4d6", "stroke": "#c09040"}},
                         "children": [["icons2", "fsTrayRow", 0, 0], LID_SHUT, LID_GONE]},
        # Rufo's powder spots: the sprinkle on frame 2, the heap to rub in on frame 3.
        "Powder_drop2copy_793": {"frames": 6, "mouseEnabled": False, "look": look("✨", "", (30, 30))},
        "powdreeeeecopy_651": {"frames": 15, "mouseEnabled": False, "look": look("⚪", "", (26, 26)),
                               "frameLooks": {"8-14": {"emoji": "⚪", "box": [16, 16]}, "15": {"emoji": ""}}},
        # a spot to powder: drawn as the bubble shows it until the powder lands there
        "fsPowderSpot": {"frames": 3, "actions": {"1": "stop", "2": "stop", "3": "stop"}, "mouseEnabled": False,
                         "look": look("⚪", "", (22, 22)), "frameLooks": {"2-3": {"emoji": ""}},
                         "children": [{"name": "powder", "symbol": "Powder_drop2copy_793", "at": 2},
                                      {"name": "powder", "symbol": "powdreeeeecopy_651", "at": 3}]},
        "Perfumespry_764": {"frames": 12, "mouseEnabled": False, "look": look("", "", (40, 40)),
                            "frameLooks": {"2-11": {"emoji": "🌸💨"}}},
        "rufo_sitstep3_763": holder(rufo_states(), box=RUFO_MOOD, figure=rufo_figure, children=[
            {"name": "powerHit1", "symbol": "fsPowderSpot", "x": SPOTS[0][0] - RUFO[0], "y": SPOTS[0][1] - RUFO[1],
             "at": "ExpNormalPowder"},
            {"name": "powerHit2", "symbol": "fsPowderSpot", "x": SPOTS[1][0] - RUFO[0], "y": SPOTS[1][1] - RUFO[1],
             "at": "ExpNormalPowder"},
            {"name": "powerHit3", "symbol": "fsPowderSpot", "x": SPOTS[2][0] - RUFO[0], "y": SPOTS[2][1] - RUFO[1],
             "at": "ExpNormalPowder"},
            {"name": "perfume", "symbol": "Perfumespry_764", "x": 40, "y": -50, "at": "normal3"}]),
        "fsNuviBedroom": holder(nuvi_states()),
        "fsMomBedroom": holder(mom_states(), box=(100, 140)),
        "HGJ_814": pose(5, "👧", "out of the bathroom"),
        "fsNuviOut": holder([("blank", "", "", None), ("normal", "👧", "Nuvi", None),
                             ("watch", "👧🙄", "Nuvi waits", None), ("tense", "👧😟", "Nuvi is cross", None),
                             ("sobbing", "👧😭", "Nuvi cries", None), ("comeInside", "👧", "Nuvi", "HGJ_814")]),
        # Poses.
        "rufo_Playing_Wid_Toy_790": pose(12, "", ""),  # his one teddy is the one by his side
        "momcomecopy_727": pose(4, "🚪", "comes in"),
        "Mom_nuvi_canyoumakeRufo__copy_728": pose(63, "💬", "get Rufo ready!"),
        "Babystnd3_4_Ok_755": pose(25, "💬", "OK, Mom!"),
        "mom_Go_Out_Saide_729": pose(6, "🚪", "goes out"),
        "Babystnd3_4_Vaas_Geto_Aahe_Fulancha_756": pose(15, "👃", "sniffs"),
        "Babystnd3_4LDcopy_745": pose(39, "💬", "do you like it?"),
        "rufo_movehead_775": pose(9, "🙂", "yes!"),
        "rufo_moveleg_776": pose(9, "🦵", "kicks"),
        "Babystnd3_4LDcopy2_746": pose(49, "💬", "keep your shoes on!"),
        "rufo_pullingtie_777": pose(9, "😤", "pulls at the tie"),
        "Babystnd3_4shock_747": pose(11, "😮", "oh no!"),
        "Babystnd3_4LDcopy3_750": pose(38, "💬", "wear the tie, Rufo!"),
        "rufo_no_779": pose(8, "🙅", "no!"),
        "Babysitting3_4thinkcopl__copy_759": pose(9, "💭", "thinks"),
        "Babystnd3_4LDcopy4_751": pose(38, "💬", "do you like a bow?"),
        "rufo_normFSDG6_798": pose(19, "⌚", "oho, a watch!", labels={"ani1": 2}),
        "Babystnd3_4_Look_aswmcopy_758": pose(36, "💬", "you look so cute!"),
        # Mother's badges left of her: above her they would lie on the cupboard
        "momcomecopy2___725": pose(3, "🚪", "comes in", box=LEFT_OF_MOM),
        "Mom_wow_721": pose(22, "😮", "wow!", box=LEFT_OF_MOM),
        "Mom_D2copy_722": pose(44, "💬", "Rufo is dressed up!", box=LEFT_OF_MOM),
        "Babystnd3_4LDcopy5_752": pose(31, "💬", "thank you, Mom!"),
        # Carried copies.
        "fsTeddyCopy": copy("🧸", "teddy"),
        "fsMomCopy": copy("👩", "Mother", (80, 100)),
        "fsBothCopy": copy("👧👦", "Nuvi and Rufo", (110, 90)),
        "fsBathrobeCopy": copy("🥋", "bathrobe"),
        "fsUsedNappyCopy": copy("🩲", "used nappy"),
        "fsPowderCopy": copy("🧴", "powder"),
        "fsNappyCopy": copy("🩲", "new nappy"),
        "fsDressCopy": copy("👔", "party clothes"),
        "fsSocksCopy": copy("🧦", "socks"),
        "fsShoesCopy": copy("👟", "shoes"),
        "fsTieCopy": copy("👔", "tie"),
        "fsBowCopy": copy("🎀", "bow"),
        "fsWatchCopy": copy("⌚", "watch"),
        "fsPerfumeCopy": copy("🌸", "perfume"),
        "fsZoneSmall": zone(44, 44),
        "fsRoomZone": zone(110, 110),
        "fsZoneTall": zone(90, 170),
    })
    return s


def scene(hud):
    place = lambda name, symbol, at, more=None: [name, symbol, at[0], at[1]] + ([more] if more else [])
    kids = [
        ["", "fsBedroomBack", 400, 240],
        ["", "fsBed", BED[0], BED[1] + 30],
        place("doorMcsrj", "fsBathDoor", DOOR_BATH),
        place("doorMcsrj1", "fsRoomDoor", DOOR_ROOM),
        place("hanger", "fsHanger", HANGER),
        place("cupboard", "fsCupboard", CUPBOARD),
        place("dust_bin", "fsBin", BIN),
        place("flower", "Flowercopyw_819", (215, 120)),  # clear of the tray's lid and the bubbles
        place("shoes", "fsShoes", (770, 428)),  # below the door, clear of Mother's name
        place("watch", "fsWatch", (612, 425)),  # between the bin and Mother
        place("toy", "fsToy", TOY),
        place("powder", "fsPowder", POWDER),
        place("perfume", "fsPerfume", PERFUME),
        place("crib", "fsCrib", (NUVI2[0] + 40, NUVI2[1] + 10)),
        place("rufo1", "rufo_sitstep3_763", RUFO, {"mouseChildren": False}),
        place("nuvi1", "fsNuviBedroom", NUVI),
        place("nuvi2", "fsNuviOut", NUVI2),
        place("mom1", "fsMomBedroom", MOM),
        place("icons", "hintbox2_827", TRAY),
        place("fourClocthMc", "fouttweeneffects_842", CUPBOARD),
        place("hitPlaceKeepMom", "fsZoneTall", DOOR_ROOM),
        place("hitBathDoorPlace", "fsZoneTall", DOOR_BATH),
        place("hitPlacePickUs", "fsRoomZone", (NUVI2[0] + 20, NUVI2[1])),
        place("hitPlaceKeepUs", "fsRoomZone", BED),
        place("hitPlaceKeepBathrobe", "fsRoomZone", HANGER),
        place("hitNappyPlace", "fsZoneSmall", (420, 366)),
        place("hitDustbinePlace", "fsRoomZone", BIN),
        place("hitPlacePowder", "fsRoomZone", RUFO),
        place("hitPlacePowder1", "fsZoneSmall", SPOTS[0]),
        place("hitPlacePowder2", "fsZoneSmall", SPOTS[1]),
        place("hitPlacePowder3", "fsZoneSmall", SPOTS[2]),
        place("hitPlaceOpenCupboard", "fsRoomZone", CUPBOARD),
        place("hitPlacePickNappy", "fsZoneSmall", ICONS[0]),
        place("hitPlacePickDress", "fsZoneSmall", ICONS[1]),
        place("hitPlacePickSocks", "fsZoneSmall", ICONS[2]),
        place("hitPlacePickShoes", "fsZoneSmall", ICONS[0]),
        place("hitPlacePickTie", "fsZoneSmall", ICONS[1]),
        place("hitPlacePickWatch", "fsZoneSmall", ICONS[2]),
        place("bubbleH", "hintbubble_st2_844", (300, 202)),
        place("bubbleM", "hintbubble_st2rufo_661", (460, 192)),
        place("bubbleMom", "hintbubble_st2copy2_845", (562, 262)),
        ["hand1", "fsBedroomHand", 0, 0],
    ]
    for name, symbol in [("Dtoy", "fsTeddyCopy"), ("Dmom", "fsMomCopy"), ("Dboth", "fsBothCopy"),
                         ("Dbathrobe", "fsBathrobeCopy"), ("DwhiteNappy", "fsUsedNappyCopy"),
                         ("Dpowder", "fsPowderCopy"), ("Dnappy", "fsNappyCopy"), ("Ddress", "fsDressCopy"),
                         ("Dsocks", "fsSocksCopy"), ("Dshoes", "fsShoesCopy"), ("Dtie", "fsTieCopy"),
                         ("Dknot", "fsBowCopy"), ("Dwatch", "fsWatchCopy"), ("Dperfume", "fsPerfumeCopy")]:
        kids.append([name, symbol, -300, 0])
    return kids + hud


def build(hud):
    s = symbols()
    s["Festoria_Step3"] = {"children": scene(hud)}
    return s
