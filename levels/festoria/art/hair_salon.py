"""The hair styling (assets/Festoria/levels/hairsalon.json): Nuvi and her mother at the dressing table
with the comb, the curler, the spray, the brooch and the jewel display; the cupboard with gloves, socks,
shoes and umbrella; the second spot where Nuvi gets dressed. Nuvi's hair, hands, legs and dress top are
parts that show her look."""

from dress_up_art import NUVI_MOODS, bubble, character, door, hint_hand, look, nothing, prop, run, wishes, zone

NUVI1 = (680, 350)
MOM1 = (560, 330)
NUVI2 = (218, 370)
MOM2 = (90, 360)
HEAD = (680, 285)
LEG = (217.8, 408)  # Nuvi's foot at the second spot

NUVI1_SIDE = (NUVI1[0] + 35, NUVI1[1], "left")  # at her body from her right, off her face
HAND_TARGETS = {2: HEAD, 3: (740, 425), 4: HEAD, 5: (520, 425), 6: HEAD, 7: NUVI1_SIDE, 9: (160, 370), 10: LEG,
                11: LEG, 16: NUVI1_SIDE, 18: (440, 150)}

# The two ear rings lie on tiles of their own colours, and each bubble draws its ear ring on its tile: the
# first wish takes the pink one only, the second the blue one.
EAR_RING_TILE = {1: {"shape": "roundRect", "fill": "#f090e0"}, 2: {"shape": "roundRect", "fill": "#7fb8f0"}}
IN_BUBBLE = {"box": [-22, -30, 44, 44]}

WISHES = {
    "fr_removeHairBow": ("🎀", "take out her bow"),
    "fr_comb": ("🪮", "the comb, please"),
    "fr_hairCurler": ("🌀", "a curler for her hair"),
    "fr_spray": ("🧴", "the hair spray"),
    "fr_removeCurler": ("🌀", "take the curler out"),
    "fr_clickMe": ("👩✨", "tap me"),
    "fr_brooch": ("🌼", "the brooch"),
    "fr_box": ("🧰", "the jewellery box"),
    "fr_earRing1": ("💎", "an ear ring", {**EAR_RING_TILE[1], **IN_BUBBLE}),
    "fr_earRing2": ("💎💎", "the matching ear ring", {**EAR_RING_TILE[2], **IN_BUBBLE}),
    "fr_necklace": ("📿", "the necklace"),
    "frCupOpensss": ("🚪", "open the cupboard"),
    "fr_pickBoth": ("👩👧➡️", "over there, please"),
    "fr_gloves": ("🧤", "my gloves"),
    "fr_socks": ("🧦", "her socks"),
    "fr_shoes": ("👟", "my shoes"),
    "fr_umbrella": ("☂️", "my umbrella"),
}

HAIR = ["bow in her hair", "bow out", "hair combed", "curler in", "curler out", "hair set", "brooch in",
        "one ear ring", "two ear rings"]
HAIR_EMOJI = ["🎀", "", "", "🌀", "", "💁‍♀️", "🌼", "💎", "💎💎"]


def nuvi_parts():
    hair_looks = {str(i + 1): look(HAIR_EMOJI[i], HAIR[i], (60, 26)) for i in range(9)}
    return {
        "bhair01style_985": {"frames": 9, "mouseEnabled": False, "frameLooks": hair_looks, "look": look("", "", (60, 26))},
        "NVhandcopy_1200": {"frames": 2, "mouseEnabled": False, "look": look("✋", "", (26, 26)),
                            "frameLooks": {"2": look("🧤", "", (26, 26))}},
        "NVlegcopy2_1194": {"frames": 3, "mouseEnabled": False, "look": look("🦶", "", (34, 26)),
                            "frameLooks": {"2": look("🧦", "", (34, 26)), "3": look("👟", "", (34, 26))}},
        "Baby3_4Dresscopy4_983": {"frames": 2, "mouseEnabled": False, "frameLooks": {"1": nothing(),
                                                                                    "2": look("📿", "", (30, 24))},
                                  "look": look("", "", (30, 24))},
        # her dress just under her head (whose chin is at -16), the hands at its sides, the foot below it
        "fsNuviBody": {"mouseEnabled": False, "children": [
            {"name": "dress", "symbol": "Baby3_4Dresscopy2_951", "x": 0, "y": 4},
            {"name": "dressTop", "symbol": "Baby3_4Dresscopy4_983", "x": 0, "y": -12},
            {"name": "hand1", "symbol": "NVhandcopy_1200", "x": -30, "y": 6},
            {"name": "hand2", "symbol": "NVhandcopy_1200", "x": 30, "y": 6},
            {"name": "elbow1", "symbol": "NVhandcopy_1200", "x": -26, "y": -4, "alpha": 0},
            {"name": "elbow2", "symbol": "NVhandcopy_1200", "x": 26, "y": -4, "alpha": 0},
            {"name": "legMC", "symbol": "NVlegcopy2_1194", "x": 0, "y": 38},
            {"name": "hairMC", "symbol": "bhair01style_985", "x": 64, "y": -76}]},
    }


def heroine():
    labels = ["blank", "normal", "watch", "tense", "sobbing", "laugh", "clap", "lookAtMirror", "wow2", "lookAtMom",
              "wearGloves", "hurray", "iAmReady", "givingPose", "givePoseSrj", "ExpNormalUmbrella",
              "ExpTenseUmbrella", "ExpSobbingUmbrella", "thanku", "endLaugh", "laughWithUmbrella"]
    faces = dict(NUVI_MOODS, laugh=("👧😆", ""), clap=("👧👏", ""), lookAtMirror=("👧", ""), wow2=("👧", ""),
                 lookAtMom=("👧👀", ""), wearGloves=("👧", ""), hurray=("👧🙌", ""), iAmReady=("👧", ""),
                 givingPose=("👧☂️", ""), givePoseSrj=("👧☂️", ""), ExpNormalUmbrella=("👧☂️", ""),
                 ExpTenseUmbrella=("👧😟", ""), ExpSobbingUmbrella=("👧😭", ""), thanku=("👧☂️", ""),
                 endLaugh=("👧😆", ""), laughWithUmbrella=("👧😆", ""))
    pose_box = (-95, -150, 190, 36)
    poses = {"lookAtMirror": "Babysitting3_4mirrorlookcopy_1247", "wow2": "Babysitting3_Wow_Wid_niv_1252",
             "wearGloves": "NV_NormalNDcopy2hjkjh_1214", "hurray": "NVsitting_hurry_Step_03_1222",
             "iAmReady": "NV_NormalNDcopy4_1223", "givingPose": "NV_LaughNDcGHJHGJ_1216",
             "givePoseSrj": "hfgjhj_1221", "thanku": "NV_LaughNDcopy8_1224"}
    symbols = {
        "Babysitting3_4mirrorlookcopy_1247": run(16, "🪞", "looks in the mirror", pose_box),
        "Babysitting3_Wow_Wid_niv_1252": run(40, "📿", "a beautiful necklace!", pose_box),
        "NV_NormalNDcopy2hjkjh_1214": run(36, "🧤", "puts on her gloves", pose_box),
        "NVsitting_hurry_Step_03_1222": run(11, "🙌", "hurray!", pose_box),
        "NV_NormalNDcopy4_1223": run(36, "🗨️", "ready for the party!", pose_box),
        "NV_LaughNDcGHJHGJ_1216": run(18, "☂️", "shows her umbrella", pose_box),
        "hfgjhj_1221": run(15, "☂️", "twirls around", pose_box),
        "NV_LaughNDcopy8_1224": run(22, "🗨️", "thank you!", pose_box),
    }
    holder = character(labels, faces, poses, box=(-34, -80, 68, 68))
    holder["children"] += [{"name": "baby", "symbol": "fsNuviBody", "at": f, "x": 0, "y": 0}
                           for f in range(2, len(labels) + 1)]
    symbols["Mc_NVstandingstep5_1192"] = holder
    symbols.update(nuvi_parts())
    return symbols


def mother():
    labels = ["blank", "normal", "tense", "combing", "dontMove", "ok", "combing2", "doingSpray", "movingHand",
              "thumbsUp", "noNuvi", "thumbsUp2", "think2", "lookAtNuviMirrorNuvi", "laugh_look_nuvi",
              "veryBeautiful", "youLook", "endLaugh"]
    faces = {label: ("👩", "") for label in labels if label != "blank"}
    faces.update(normal=("👩", "Mom"), tense=("👩😟", "Mom is waiting"), laugh_look_nuvi=("👩😆", ""),
                 endLaugh=("👩😆", ""))
    pose_box = (-95, -125, 190, 36)
    with_comb = {"children": [["comb", "fsCombInHand", 40, -10]]}
    poses = {"combing": "Mom_combing_1010", "dontMove": "Mom_d22_1013", "ok": "Mom_d22copy_1014",
             "combing2": "Mom_combingcopy_1012", "doingSpray": "Mom_wid_Spry_1025", "movingHand": "Mom_hairstyle_1015",
             "thumbsUp": "Mom_thumbs_1018", "noNuvi": "Mom_dont_723", "thumbsUp2": "Mom_thumbscopy_1019",
             "think2": "Mom_thinkcopy_1007", "veryBeautiful": "momincopy_1146", "youLook": "Mom_youlook_1020"}
    symbols = {
        "fsCombInHand": {"mouseEnabled": False, "look": look("🪮", "", (30, 30))},
        "Mom_combing_1010": dict(run(19, "💇‍♀️", "combs Nuvi's hair", pose_box), **with_comb),
        "Mom_d22_1013": dict(run(34, "🗨️", "don't move!", pose_box), **with_comb),
        "Mom_d22copy_1014": dict(run(23, "🗨️", "OK, Mom!", pose_box), **with_comb),
        "Mom_combingcopy_1012": dict(run(18, "💇‍♀️", "combs again", pose_box), **with_comb),
        "Mom_wid_Spry_1025": run(8, "🧴", "sprays the hair", pose_box),
        "Mom_hairstyle_1015": run(21, "💁‍♀️", "sets the hair by hand", pose_box),
        "Mom_thumbs_1018": run(20, "👍", "lovely!", pose_box),
        "Mom_dont_723": run(41, "🗨️", "pick the matching ear ring", pose_box),
        "Mom_thumbscopy_1019": run(18, "👍", "perfect!", pose_box),
        "Mom_thinkcopy_1007": run(9, "💭", "thinks", pose_box),
        "momincopy_1146": run(5, "😍", "", pose_box),
        "Mom_youlook_1020": run(40, "🗨️", "you look so beautiful!", pose_box),
        "fsMomHair": character(labels, faces, poses, box=(110, 170)),
    }
    return symbols


def hair_salon():
    symbols = {
        "fsSalonRoom": {"mouseEnabled": False, "look": {"shape": "rect", "fill": "#f3ecfb", "box": [800, 480]}},
        "fsSalonMirror": {"mouseEnabled": False, "look": look("🪞", "mirror", (100, 180), shape="roundRect",
                                                             fill="#dff3ff", stroke="#8ab0c8")},
        "fsSalonTable": {"mouseEnabled": False, "look": look("", "", (400, 30), shape="roundRect", fill="#d8b48c")},
        "fsSalonComb": prop("🪮", "comb", (50, 44)),
        "fsCurler": prop("🌀", "curler", (50, 44)),
        "fsSpray": prop("🧴", "spray", (50, 44)),
        "fsBrooch": prop("🌼", "brooch", (50, 44)),
        "fsHairPin": prop("📍", "", (26, 40), mouseEnabled=False),
        "fsBowRest": prop("", "for the bow", (56, 40), 2, {"2": look("🎀", "bow put away", (56, 40))},
                          mouseEnabled=False),
        "fsJewelBox": prop("🧰", "jewellery box", (60, 50)),
        "fsSlippers": prop("🩴", "slippers", (50, 30), mouseEnabled=False),
        "fsSalonCupboard": {"mouseEnabled": False,
                            "look": look("", "", (300, 130), shape="rect", fill="#fbe9d0", stroke="#a0764a"),
                            "children": [["sleeperMC", "fsSlippers", 110, 35]]},
        "fsSalonGloves": prop("🧤", "gloves", (56, 50)),
        "fsSalonSocks": prop("🧦", "socks", (56, 50)),
        "fsSalonShoes": prop("👟", "shoes", (56, 50)),
        "fsSalonUmbrella": prop("☂️", "umbrella", (56, 50)),
        "fsSalonDoorLeft": door(150, 130, -75),
        "fsSalonDoorRight": door(150, 130, 59, "cupboard"),
        **{f"fsJewelEarRing{n}": dict(prop("💎", "ear ring", (56, 44)),
                                      look=look("💎", "ear ring", (56, 44), **tile))
           for n, tile in EAR_RING_TILE.items()},
        "fsJewelNecklace": prop("📿", "necklace", (56, 44)),
        "fsHolder": {"labels": ["blank"], "actions": {"1": "stop"}, "look": nothing()},
        "fsHairWishes": wishes(WISHES),
        "hintbubble_st5_1256": bubble("fsHairWishes"),
        "hintbubble_st5mom_1254": bubble("fsHairWishes"),
        "fsHairHand": hint_hand(HAND_TARGETS, 18),
        "fsHeadZone": zone(60, 40),
        "fsShelfZone": zone(60, 44),
        "fsPairZone": zone(250, 180),
        "fsSpotZone": zone(260, 170),
        "fsSalonDoorZone": zone(300, 130),
        "fsLegZone": zone(80, 40),
        "fsCopyPair": prop("👩👧", "", (110, 90), mouseEnabled=False),
    }
    symbols.update(heroine())
    symbols.update(mother())
    copy = lambda emoji: {"frames": 1, "mouseEnabled": False, "look": look(emoji, "", (56, 56))}
    copies = {"Dcomb": "🪮", "DhairCurler": "🌀", "Dspray": "🧴", "Dbrooch2": "🌼", "Dgloves": "🧤",
              "Dsocks": "🧦", "Dshoes": "👟", "Dumbrella": "☂️", "DhairBow": "🎀", "DearRing1": "💎",
              "DearRing2": "💎", "Dnecklace": "📿", "Dnuvi": "👧", "Dmom": "👩"}
    for name, emoji in copies.items():
        symbols["fsCopy5" + name[1:]] = copy(emoji)
    for n, tile in EAR_RING_TILE.items():
        symbols[f"fsCopy5earRing{n}"]["look"].update(tile)
    kids = [
        ["", "fsSalonRoom", 400, 240],
        ["", "fsSalonMirror", 730, 230],
        ["", "fsSalonTable", 600, 430],
        ["comb", "fsSalonComb", 460, 425],
        ["hairCurler", "fsCurler", 520, 425],
        ["spray", "fsSpray", 580, 425],
        ["brooch", "fsBrooch", 640, 425],
        ["hairPin", "fsHairPin", 672, 425],
        ["hairBow", "fsBowRest", 740, 425],
        ["box", "fsJewelBox", 380, 425],
        ["cupboard", "fsSalonCupboard", 440, 150],
        ["gloves", "fsSalonGloves", 340, 150],
        ["socks", "fsSalonSocks", 410, 150],
        ["shoes", "fsSalonShoes", 480, 150],
        ["umbrella", "fsSalonUmbrella", 550, 150],
        ["leftDoor", "fsSalonDoorLeft", 365, 150],
        ["rightDoor", "fsSalonDoorRight", 515, 150],
        ["jewllIcon", "hintbox2_827", 380, 300],  # the icon tray of bedroom.py
        ["mom3", "fsHolder", 790, 470],
        ["rufo1", "fsHolder", 790, 470],
        ["mom1", "fsMomHair", MOM1[0], MOM1[1]],
        ["nuvi1", "Mc_NVstandingstep5_1192", NUVI1[0], NUVI1[1]],
        ["mom2", "fsMomHair", MOM2[0], MOM2[1]],
        ["nuvi2", "Mc_NVstandingstep5_1192", NUVI2[0], NUVI2[1]],
        ["hitDoorPlace", "fsSalonDoorZone", 440, 150],
        ["hitPlaceHairBow", "fsHeadZone", HEAD[0], HEAD[1]],
        ["hitPlaceRemoveCurler", "fsHeadZone", HEAD[0], HEAD[1]],
        ["hitPlaceKeepBrooch", "fsHeadZone", HEAD[0], HEAD[1]],
        ["hitPlaceKeepHairBow", "fsShelfZone", 740, 425],
        ["hitPlaceKeepCurler", "fsShelfZone", 520, 425],
        ["hitPlacePickBoth", "fsPairZone", 620, 340],
        ["hitPlaceKeepBoth", "fsSpotZone", 160, 370],
        ["hitPlaceLeg", "fsLegZone", LEG[0], LEG[1]],
        ["bubbleH", "hintbubble_st5_1256", 680, 185],
        ["bubbleM", "hintbubble_st5mom_1254", 560, 165],
        ["hand1", "fsHairHand", 0, 0],
        ["Dboth", "fsCopyPair", -300, 0],
    ] + [[name, "fsCopy5" + name[1:], -300, 0] for name in copies]
    return symbols, kids
