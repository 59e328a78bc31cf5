"""The dressing room (assets/Festoria/levels/dressingroom.json): Nuvi at the mirror and at the cupboard,
the pony, the gift box and the party dress, the mother, and the nail and make-up close-ups with their
tool icons, nails and Nuvi's face."""

from dress_up_art import (NUVI_MOODS, bubble, character, door, hint_hand, look, nothing, prop, run,
                          wishes, zone)

# Where things stand on the stage.
MIRROR_NUVI = (200, 330)
CUPBOARD_NUVI = (540, 360)
CLOSE_UP = (400, 255)
EYES = (350.5, 262)
CHEEK = (300, 318)
LIPS = (351.55, 362)

# The finger on Nuvi ends at the top of her head; on a place, inside it.
AT_MIRROR, AT_CUPBOARD = (MIRROR_NUVI[0], MIRROR_NUVI[1] - 12), (CUPBOARD_NUVI[0], CUPBOARD_NUVI[1] - 12)
HAND_TARGETS = {2: AT_MIRROR, 3: AT_CUPBOARD, 4: (640, 410), 5: AT_CUPBOARD, 6: AT_MIRROR,
                7: (400, 300), 8: EYES, 9: EYES, 10: EYES, 11: CHEEK, 12: LIPS, 13: LIPS, 16: AT_MIRROR,
                17: (640, 250), 18: AT_CUPBOARD}

WISHES = {
    "fr_horse": ("🦄", "my pony"),
    "fr_cupboardOpen": ("🚪", "open the cupboard"),
    "fr_cupboard": ("👧➡️🚪", "to the cupboard"),
    "fr_gift": ("🎁", "the gift box, please"),
    "fr_dress": ("👗", "my new dress"),
    "fr_mirror": ("👧←", "back to the mirror"),
    "fr_CloseDoor": ("👆👚", "close the cupboard"),
    "fr_nailbox": ("💅", "do my nails"),
    "fr_makeupBox": ("💄", "make me up"),
    "fr_clickMe": ("👧✨", "tap me"),
}


def nails_close_up():
    nail_looks = {
        "1": look("", "bare", (70, 90), shape="roundRect", fill="#f6d5c0", stroke="#b08070"),
        "2": look("", "covered", (70, 90), shape="roundRect", fill="#ffffff", stroke="#b08070"),
        "3": look("", "painting", (70, 90), shape="roundRect", fill="#ffc0dc", stroke="#b08070"),
        "4": look("", "painted", (70, 90), shape="roundRect", fill="#ff5fa2", stroke="#b08070"),
        "5": look("⭐", "nail art", (70, 90), shape="roundRect", fill="#ff5fa2", stroke="#b08070"),
    }
    symbols = {
        "nailpaintmask_1046": run(8, "🖌️", "", (-20, -60, 40, 30)),
        "art_1051": run(12, "✏️", "", (-20, -60, 40, 30)),
        "fsNail": {"frames": 5, "actions": {"1": "stop"}, "frameLooks": nail_looks, "mouseChildren": False,
                   "look": look("", "", (70, 90)),
                   "children": [{"name": "run", "symbol": "nailpaintmask_1046", "at": 3},
                                {"name": "run", "symbol": "art_1051", "at": 5}]},
        "fanani_1054": {"frames": 10, "mouseEnabled": False, "mouseChildren": False,
                        "frameLooks": {"1": nothing(), "2-10": look("🌬️", "drying the nails", (120, 50))},
                        "look": look("", "", (120, 50))},
        "fsNuviHand": {"frames": 4, "mouseEnabled": False, "actions": {"1": "stop"},
                       "look": {"shape": "roundRect", "fill": "#f6d5c0", "box": [560, 150]}},
        "fsNailCovers": prop("⚪⚪⚪⚪⚪", "nail covers", (100, 50), 6,
                             {"2": "⚪⚪⚪⚪", "3": "⚪⚪⚪", "4": "⚪⚪", "5": "⚪", "6": look("", "none left", (100, 50))},
                             mouseEnabled=False),
        "fsNailPaint": prop("🧴🖌️", "nail paint", (100, 50), 2, {"2": "🧴"}, mouseEnabled=False),
        "fsFanTool": prop("🪭", "fan", (100, 50), 2, {"2": look("", "fan in use", (100, 50))}, mouseEnabled=False),
        "fsNailPen": prop("✏️", "nail art pen", (100, 50), 2, {"2": look("", "pen in use", (100, 50))},
                          mouseEnabled=False),
        "Hintboxobject3_1036": {
            "labels": ["oneLbl", "twoLbl", "threeLbl", "fourLbl"],
            "look": {"shape": "roundRect", "fill": "#ffffff", "stroke": "#c05a8a", "box": [120, 80]},
            "children": [{"name": "stand1", "symbol": "fsNailCovers", "at": "oneLbl", "y": -8},
                         {"name": "nailPaint", "symbol": "fsNailPaint", "at": "twoLbl", "y": -8},
                         {"name": "fanMC", "symbol": "fsFanTool", "at": "threeLbl", "y": -8},
                         {"name": "pencilMC", "symbol": "fsNailPen", "at": "fourLbl", "y": -8}]},
        "Mc_nailspaint_1029": {
            "frames": 9, "labels": {"startNail": 4, "ani2": 5, "blank": 9}, "actions": {"9": "stop"},
            "frameLooks": {"9": nothing()},
            "look": {"shape": "roundRect", "fill": "#fff0f6", "stroke": "#c05a8a", "box": [720, 400]},
            "children": [{"name": "nuviHand", "symbol": "fsNuviHand", "from": 1, "to": 8, "x": 0, "y": 60}]
            + [{"name": "nail%d" % i, "symbol": "fsNail", "from": 1, "to": 8, "x": -200 + 100 * (i - 1), "y": 40}
               for i in range(1, 6)]
            + [{"name": "fanMC", "symbol": "fanani_1054", "from": 1, "to": 8, "x": 0, "y": -40}]
            + [{"name": "icon%d" % i, "symbol": "Hintboxobject3_1036", "from": 1, "to": 8,
                "x": -240 + 160 * (i - 1), "y": -130} for i in range(1, 5)]},
    }
    return symbols


def makeup_close_up():
    face_labels = ["blank", "normal", "watch", "tense", "sobbing", "normal1", "normal2", "normal3", "normal4",
                   "normal5", "laugh", "ExpNormalMakeup", "doEyeShadow", "doEyeLiner", "doMascara", "doBlush",
                   "doLipstic", "doLipsPencil", "kissing"]
    faces = dict(NUVI_MOODS, normal1=("👧", "eye shadow on"), normal2=("👧", "eye liner on"),
                 normal3=("👧", "mascara on"), normal4=("👧", "blush on"), normal5=("👧", "lipstick on"),
                 laugh=("👧😆", "she laughs"), ExpNormalMakeup=("👧💋", "all made up"),
                 doEyeShadow=("👧", ""), doEyeLiner=("👧", ""), doMascara=("👧", ""), doBlush=("👧", ""),
                 doLipstic=("👧", ""), doLipsPencil=("👧", ""), kissing=("👧", ""))
    stroke = (-110, -150, 220, 40)
    # a stroke's picture over the zoomed face says what it does: its words would lie on the face
    stroke_run = lambda frames, emoji, words: run(frames, emoji, "", stroke)
    poses = {"doEyeShadow": "NV_eyeshadow_1074", "doEyeLiner": "NV_eyeliner_1076", "doMascara": "NV_mascara_1079",
             "doBlush": "NV_blushbrush_1081", "doLipstic": "NV_lipstick_1084",
             "doLipsPencil": "NV_lipstickpencil_1089", "kissing": "NV_kiss_1092"}
    tool = lambda emoji, caption, frames=2, more=None: prop(
        emoji, caption, (100, 50), frames, dict({"2": nothing()}, **(more or {})),
        mouseEnabled=False)
    symbols = {
        "NV_eyeshadow_1074": stroke_run(36, "🎨", "eye shadow on the lids"),
        "NV_eyeliner_1076": stroke_run(25, "✒️", "lining the eyes"),
        "NV_mascara_1079": stroke_run(41, "🖌️", "mascara on the lashes"),
        "NV_blushbrush_1081": stroke_run(19, "🌸", "blush on the cheeks"),
        "NV_lipstick_1084": stroke_run(8, "💄", "lipstick on the lips"),
        "NV_lipstickpencil_1089": stroke_run(13, "✏️", "lining the lips"),
        "NV_kiss_1092": stroke_run(17, "😘", "a kiss!"),
        "fsFace": character(face_labels, faces, poses, box=(240, 240)),
        "basfdfdf_1103": run(3, "🎨", "dipping", (-50, -25, 100, 50)),
        "ghjgjgj_1107": run(3, "🌸", "dipping", (-50, -25, 100, 50)),
        "fsEyeShadow": dict(tool("🎨🖌️", "eye shadow", 3, {"3": nothing()}),
                            labels={"blank": 3},
                            children=[{"name": "dip", "symbol": "basfdfdf_1103", "at": 2}]),
        "fsEyeLiner": tool("✒️", "eye liner"),
        "fsMascara": tool("🖌️", "mascara"),
        "fsBlush": dict(tool("🌸🖌️", "blush", 3, {"3": nothing()}), labels={"blank": 3},
                        children=[{"name": "dip", "symbol": "ghjgjgj_1107", "at": 2}]),
        "fsLipstick": tool("💄", "lipstick"),
        "fsLipPencil": tool("✏️", "lip pencil"),
        "Hintboxobject4_1100": {
            "labels": ["oneLbl", "twoLbl", "threeLbl", "fourLbl", "fiveLbl", "sixLbl"],
            "look": {"shape": "roundRect", "fill": "#ffffff", "stroke": "#c05a8a", "box": [100, 76]},
            "children": [{"name": "eyeShadowMC", "symbol": "fsEyeShadow", "at": "oneLbl", "y": -8},
                         {"name": "eyeLinerMC", "symbol": "fsEyeLiner", "at": "twoLbl", "y": -8},
                         {"name": "mascaraMC", "symbol": "fsMascara", "at": "threeLbl", "y": -8},
                         {"name": "blushMC", "symbol": "fsBlush", "at": "fourLbl", "y": -8},
                         {"name": "lipsticMC", "symbol": "fsLipstick", "at": "fiveLbl", "y": -8},
                         {"name": "lipsPencilMC", "symbol": "fsLipPencil", "at": "sixLbl", "y": -8}]},
        "Mc_babyfacemakeup_1060": {
            "frames": 8, "labels": {"startMakeup": 4, "ani2": 5, "blank": 8}, "actions": {"8": "stop"},
            "frameLooks": {"8": nothing()},
            "look": {"shape": "roundRect", "fill": "#fff6ee", "stroke": "#c05a8a", "box": [720, 400]},
            "children": [{"name": "nuvi3", "symbol": "fsFace", "from": 1, "to": 7, "x": -50, "y": 45}]
            + [{"name": "icon%d" % i, "symbol": "Hintboxobject4_1100", "from": 1, "to": 7,
                "x": -285 + 114 * (i - 1), "y": -150} for i in range(1, 7)]},
    }
    return symbols


def dressing_room():
    nuvi1_labels = ["blank", "normal", "watch", "tense", "sobbing", "horseCombing", "getReady", "clap", "wow",
                    "thankYou", "lookAtMirror", "kiss", None, "endLaugh", "lookAtMom", "okMom"]
    nuvi1_faces = dict(NUVI_MOODS, horseCombing=("👧🦄", ""), getReady=("👧", ""), clap=("👧👏", "she claps"),
                       wow=("👧💅", ""), thankYou=("👧", ""), lookAtMirror=("👧🪞", ""), kiss=("👧", ""),
                       endLaugh=("👧😆", "she laughs"), lookAtMom=("👧👀", ""), okMom=("👧", ""))
    nuvi1_faces[13] = ("👧", "")
    nuvi2_labels = ["blank", "normal", "watch", "tense", "sobbing", "chooseDressSrj", "noDressTalk", "swaBoxAnim",
                    "openGiftbox", "ExpLaughGift", "disBoxAnim", "ExpNormalGift", "ExpTenseGift", "ExpSobbingGift",
                    "laugh"]
    nuvi2_faces = dict(NUVI_MOODS, chooseDressSrj=("👧🤔", ""), noDressTalk=("👧", ""), swaBoxAnim=("👧😲", ""),
                       openGiftbox=("👧🎁", ""), ExpLaughGift=("👧😆", "she laughs"), disBoxAnim=("👧🎁", ""),
                       ExpNormalGift=("👧", ""), ExpTenseGift=("👧😟", "upset"), ExpSobbingGift=("👧😭", "crying"),
                       laugh=("👧😆", "she laughs"))
    pose_box = (-90, -125, 180, 40)
    symbols = {
        "Babysitting3_4pony_961": run(12, "🪮", "combs her pony", pose_box),
        "Babysitting3_4D2_964": run(44, "🗨️", "I must get ready!", pose_box),
        "Babysitting3_4_Look_at_Nails_973": run(45, "💅", "pretty nails!", pose_box),
        "Babysitting3_4D1Thankyou_966": run(27, "🗨️", "thank you!", pose_box),
        "Babysitting3_4mirrorlook_967": run(14, "🪞", "looks in the mirror", pose_box),
        "Babystnd3_4_flyingkissDFGF_975": run(20, "😘", "blows a kiss", pose_box),
        "Babysitting3_4Dsdfdfs_976": run(25, "🗨️", "nice make-up!", pose_box),
        "Babysitting3_4D1copy4_982": run(20, "🗨️", "OK, Mom!", pose_box),
        "Babystnd3_4_choosinganimationsrj_931": run(20, "👚", "looks for a dress", pose_box),
        "Babystnd3_4LDcopy7zxxxz_933": run(45, "🗨️", "no party dress!", pose_box),
        "Babystnd3_4L_excitementezsjhjklzxckxzc_932": run(21, "😲", "a gift box!", pose_box),
        "Babystnd3_4Ngiftopen_925": run(33, "🎁", "opens the gift", pose_box),
        "Babystnd3_4laughLboxcopyHJK_930": run(6, "📦", "", pose_box),
        "momincopy3_1021": run(5, "🚪", "Mom comes in", pose_box),
        "Mom_D2copy3_1009": run(42, "🗨️", "a hair style for you?", pose_box),
        "Mom_thinkcopy2_1004": run(10, "💭", "thinks", pose_box),
        "Baby3_4Dresscopy2_951": {"frames": 2, "mouseEnabled": False, "look": look("👚", "", (46, 46)),
                                  "frameLooks": {"2": look("👗", "", (46, 46))}},
        "fsDressInBox": prop("📦👗", "new dress", (90, 60), mouseEnabled=False),
        "fsNuviMirror": character(nuvi1_labels, nuvi1_faces, {
            "horseCombing": "Babysitting3_4pony_961", "getReady": "Babysitting3_4D2_964",
            "wow": "Babysitting3_4_Look_at_Nails_973", "thankYou": "Babysitting3_4D1Thankyou_966",
            "lookAtMirror": "Babysitting3_4mirrorlook_967", "kiss": "Babystnd3_4_flyingkissDFGF_975",
            13: "Babysitting3_4Dsdfdfs_976", "okMom": "Babysitting3_4D1copy4_982"},
            dress="Baby3_4Dresscopy2_951"),
        "fsNuviCupboard": character(nuvi2_labels, nuvi2_faces, {
            "chooseDressSrj": "Babystnd3_4_choosinganimationsrj_931", "noDressTalk": "Babystnd3_4LDcopy7zxxxz_933",
            "swaBoxAnim": "Babystnd3_4L_excitementezsjhjklzxckxzc_932", "openGiftbox": "Babystnd3_4Ngiftopen_925",
            "disBoxAnim": "Babystnd3_4laughLboxcopyHJK_930"},
            children=[{"name": "box", "symbol": "fsDressInBox", "at": "12-14",
                       "x": 100, "y": 50}],
            dress="Baby3_4Dresscopy2_951"),
        "fsMomDressing": character(["blank", "normal", "comeInside", "youLook", "lookAtNuvi", "think"],
                                   {"normal": ("👩", "Mom"), "comeInside": ("👩", ""), "youLook": ("👩", ""),
                                    "lookAtNuvi": ("👩", "Mom"), "think": ("👩", "")},
                                   {"comeInside": "momincopy3_1021", "youLook": "Mom_D2copy3_1009",
                                    "think": "Mom_thinkcopy2_1004"}, box=(110, 170)),
        "fsDressRoom": {"mouseEnabled": False, "look": {"shape": "rect", "fill": "#f7e8f4", "box": [800, 480]}},
        "fsMirror": {"mouseEnabled": False, "look": look("🪞", "mirror", (110, 190), shape="roundRect",
                                                        fill="#dff3ff", stroke="#8ab0c8")},
        "fsTable": {"mouseEnabled": False, "look": look("", "", (240, 40), shape="roundRect", fill="#d8b48c")},
        "fsNailBox": {"mouseEnabled": False, "look": look("💅", "nail box", (70, 56))},
        "fsMakeupBox": {"mouseEnabled": False, "look": look("💄", "make-up box", (70, 56))},
        "fsPony": prop("🦄", "pony", (80, 70)),
        "fsComb": prop("🪮", "comb", (50, 46), mouseEnabled=False),
        "fsDressCupboard": {"mouseEnabled": False,
                       "look": look("👚👕👖", "", (240, 260), shape="rect", fill="#fbe9d0", stroke="#a0764a")},
        "fsDressGift": prop("🎁", "gift box", (80, 70)),
        "fsDoorLeft": door(120, 260, -70),
        "fsDoorRight": door(120, 260, 54),
        "fsDoorCaption": {"mouseEnabled": False, "look": look("", "cupboard", (240, 10))},
        "fsDressWishes": wishes(WISHES),
        "hintbubble_st3_1113": bubble("fsDressWishes"),
        "fsDressHand": hint_hand(HAND_TARGETS, 18),
        "fsPlaceBig": zone(120, 160),
        "fsBoxZone": zone(80, 70),
        "fsDoorZone": zone(240, 260),
        "fsFanZone": zone(520, 130),
        "fsEyesZone": zone(170, 50),
        "fsCheekZone": zone(70, 50),
        "fsLipsZone": zone(100, 44),
        "fsCopyNuvi": prop("👧", "", (80, 110)),
    }
    symbols.update(nails_close_up())
    symbols.update(makeup_close_up())
    copy = lambda emoji: {"frames": 1, "mouseEnabled": False, "look": look(emoji, "", (60, 60))}
    for name, emoji in {"fsCopyHorse": "🦄", "fsCopyGift": "🎁", "fsCopyDress": "👗", "fsCopyCover": "⚪",
                        "fsCopyBrush": "🖌️", "fsCopyFan": "🪭", "fsCopyPen": "✏️", "fsCopyShadow": "🎨",
                        "fsCopyLiner": "✒️", "fsCopyMascara": "🖌️", "fsCopyBlush": "🌸", "fsCopyLipstick": "💄",
                        "fsCopyLipPencil": "✏️"}.items():
        symbols[name] = copy(emoji)
    cx, cy = CLOSE_UP
    kids = [
        ["", "fsDressRoom", 400, 240],
        ["", "fsMirror", 110, 250],
        ["", "fsTable", 350, 335],
        ["", "fsNailBox", 300, 300],
        ["", "fsMakeupBox", 400, 300],
        ["horse", "fsPony", 330, 400],
        ["comb", "fsComb", 400, 405],
        ["", "fsDressCupboard", 640, 250],
        ["gift", "fsDressGift", 640, 300],
        ["leftSide", "fsDoorLeft", 580, 250],
        ["rightSide", "fsDoorRight", 700, 250],
        ["", "fsDoorCaption", 640, 112],
        ["nuvi1", "fsNuviMirror", MIRROR_NUVI[0], MIRROR_NUVI[1]],
        ["nuvi2", "fsNuviCupboard", CUPBOARD_NUVI[0], CUPBOARD_NUVI[1]],
        ["mom1", "fsMomDressing", 470, 350],
        ["hitCupBoardDoor", "fsDoorZone", 640, 250],
        ["hitPlaceKeepNuvi", "fsPlaceBig", CUPBOARD_NUVI[0], CUPBOARD_NUVI[1]],
        ["hitPlaceKeepNuvi2", "fsPlaceBig", MIRROR_NUVI[0], MIRROR_NUVI[1]],
        ["hitPlaceDress", "fsBoxZone", 640, 410],
        ["hitPlaceNailbox", "fsBoxZone", 300, 300],
        ["hitPlaceMakeupBox", "fsBoxZone", 400, 300],
        ["nailPaintInZoom", "Mc_nailspaint_1029", cx, cy],
        ["makeupInZoom", "Mc_babyfacemakeup_1060", cx, cy],
        ["hitPlaceFan", "fsFanZone", 400, 300],
        ["hitPlaceEyes", "fsEyesZone", EYES[0], EYES[1]],
        ["hitPlaceChick", "fsCheekZone", CHEEK[0], CHEEK[1]],
        ["hitPlaceLips", "fsLipsZone", LIPS[0], LIPS[1]],
        ["bubbleH", "hintbubble_st3_1113", 205, 180],
        ["hand1", "fsDressHand", 0, 0],
        ["Dnuvi", "fsCopyNuvi", -300, 0],
        ["Dnuvi2", "fsCopyNuvi", -300, 0],
        ["Dhorse", "fsCopyHorse", -300, 0],
        ["Dgift", "fsCopyGift", -300, 0],
        ["Ddress", "fsCopyDress", -300, 0],
        ["DnailCover", "fsCopyCover", -300, 0],
        ["Dbrush", "fsCopyBrush", -300, 0],
        ["Dfan", "fsCopyFan", -300, 0],
        ["Dpencil", "fsCopyPen", -300, 0],
        ["DeyeShadow", "fsCopyShadow", -300, 0],
        ["DeyeLiner", "fsCopyLiner", -300, 0],
        ["Dmascara", "fsCopyMascara", -300, 0],
        ["Dblush", "fsCopyBlush", -300, 0],
        ["Dlipstic", "fsCopyLipstick", -300, 0],
        ["DlipsPencil", "fsCopyLipPencil", -300, 0],
    ]
    return symbols, kids
