"""Level 1: the play room. The heroine sits on the rug among her toys, her brother beside her; the changing
table and its supplies stand on the right, where the mother comes in."""

from kfart import (EMPTY, ask_bubbles, character, copies_offstage, copy_of, decor, hint_hand, hud,
                   level_symbol, on_top, place, pose, prop, zone)

WISH_EMOJI = {
    "wantBaloon": "🎈", "takeShoesAside": "👟", "placeRufo": "👶", "wantToy1": "🧸", "wantRattle": "🪇",
    "keepRattleBack": "🪇", "wantLolly": "🍭", "wantDoll": "🪆", "wantDress": "👗", "wantLipStick": "💄",
    "giveBird": "🐦", "wantDollShoes": "👠", "thinkRattle": "🪇", "wantBiscuit": "🍪", "wantShoe": "👟",
    "clickMe": "👆👶", "wantHouse": ("🧱", "the blocks for a house"), "B:wantBaloon": ("👧🎈", "Nuvi's balloon"), "wantBird1": "🐦", "wantBird2": "🐦", "giveRufo": "👶",
    "wantDirty": ("🩲💩", "the dirty nappy"), "wantTissue": "🧻", "throwTissue": "🗑️", "wantPowder": "🧴", "wantNappy": "🩲",
    "wantPant": "🩳", "thinkPot": "🚽", "wannaGo": ("👆👩", "tap Mom to go out"),
}

HEROINE_WISHES = ["wantBaloon", "takeShoesAside", "placeRufo", "wantToy1", "thinkRattle", "wantRattle",
                  "keepRattleBack", "wantLolly", "wantDoll", "wantDress", "wantLipStick", "giveBird",
                  "wantDollShoes"]
BROTHER_WISHES = ["wantBiscuit", "wantShoe", "clickMe", "wantBaloon", "wantHouse", "wantBird1", "wantBird2"]
MOTHER_WISHES = ["giveRufo", "wantDirty", "wantTissue", "throwTissue", "wantPowder", "wantNappy", "wantPant",
                 "thinkPot", "placeRufo", "wannaGo"]

# Where the hint hand's frames point.
HINTS = {2: (540, 420), 3: (385, 350, "above"), 4: (200, 330), 5: (385, 350, "above"), 6: (420, 320), 7: (130, 430),
         8: (470, 300), 9: (620, 210), 10: (640, 212), 11: (700, 448), 12: (740, 330), 13: (610, 426),
         14: (470, 415), 15: (130, 430), 16: (407, 350, "point"), 17: (655, 110)}

HEROINE_POSES = {
    "normal": None, "watch": None, "tense": None, "sobbing": None, "crying": None,
    "thinkAnim": "bodyBabynormalsitnthinkL4321copy2_155", "blowAnim": "bodyBabyballon1_179",
    "blowLoopAnim": None, "lookAnim": "bodyBabynormalsitn_lookrufo4L4copy10_157",
    "angryAnim": "bodyBabynormalsitn_lookrufo4L4copy9_166", "angryBaloon": "bodyBabynormalsitn_lookrufo4L4copy17_163",
    "giveBaloonAnim": "bodyBabynormalsitntoy_189", "lookAnim1": "bodyBabynormalst1toycopy_172",
    "fixToyAnim": None, "toyPutDownAnim": "bodyBabygiraffcopy_206", "clap": None,
    "lookAnim2": "bodyBabynormalsitn_lookrufo4L4copy14_175", "thinkHungry1": "bodyBabyd222copy_178",
    "dressAnim": "bodyBabydolldress_211", "dollLaugh": None, "badSmellAnim": "bodyBabyyaakkk_169",
    "callMom": "bodyBabynormalst1copy4_171", "thinkLipstick": "bodyBabynormalsitn_lookrufo4L4copy13_219",
    "lipAnim": "bodyBabydolllipstickapply_220", "dollLaugh1": None, "dollPlayAnim": "bodyBabylaughst1copy2_214",
    "dollPlayAnim1": None, "shoesDropAnim": "bodyBabydollshoes_223", "finalDollLaugh": None,
    "lookAnim4": "bodyBabynormalsitn_lookrufo4L4copy11_176", "thinkHungry": "bodyBabyd222_177",
    "endLaugh": None, "endLaugh1": None,
}
# Her poses with a held thing, each a normal, tense and sobbing frame in a row.
HELD = {"Pipe": "🎈", "Baloon": "🎈", "Toy1": "🧸", "Doll": "🪆", "Doll1": "🪆", "Doll2": "🪆"}
for held in HELD:
    for mood in ("Normal", "Tense", "Sobbing"):
        HEROINE_POSES["Exp" + mood + held] = None
HEROINE_FACES = {"Exp%s%s" % (mood, held): face + HELD[held]
                 for held in HELD for mood, face in (("Normal", "👧"), ("Tense", "😟"), ("Sobbing", "😭"))}
HEROINE_FACES.update({"dollLaugh": "😄🪆", "dollLaugh1": "😄💄", "finalDollLaugh": "😄👠", "angryAnim": "😠",
                      "angryBaloon": "😠🎈", "badSmellAnim": "🤢", "callMom": "📣", "blowAnim": "😤🎈",
                      "blowLoopAnim": "😤🎈", "dollPlayAnim": "🙂🪆", "dollPlayAnim1": "🙂🪆",
                      "lipAnim": "💄🪆", "dressAnim": "👗🪆", "thinkAnim": "🤔", "thinkLipstick": "🤔",
                      "thinkHungry": "🗨️", "thinkHungry1": "🗨️", "fixToyAnim": "🔧", "toyPutDownAnim": "🦒"})

BROTHER_POSES = {
    "normal": None, "sad": None, "cry": None, "normal1": None, "sad1": None, "cry1": None, "blank": None,
    "eatAnim": "rufo_normalwbabybiscuitcopy_241", "eatAnimShoe": "rufo_normalwbabybiscuitcopy2_244",
    "shoePlayAnim": "rufo_normalShoesplay_245", "playAnim": None, "blastAnim": "rufo_ballonblast_252",
    "rattlePlayAnim": None, "rattleEatAnim": "rufo_rattleeat_256", "lollyEatAnim": "rufo_lolypop_258",
    "laugh": None, "toyDropAnim": "rufo_housedroptoy_261", "laugh1": None, "toyAnim": "rufo_cockplay_264",
    "dirtyNappy": None, "laugh2": None,
}
BROTHER_FACES = {"eatAnim": "😋🍪", "eatAnimShoe": "😋👟", "shoePlayAnim": "👶👟", "playAnim": "👶🎈",
                 "blastAnim": "💥", "rattlePlayAnim": "👶🪇", "rattleEatAnim": "😋🪇", "lollyEatAnim": "😋🍭",
                 "toyDropAnim": "👶🐦", "toyAnim": "👶🐦", "dirtyNappy": "😭💩", "normal1": "👶", "laugh2": "😄"}

POSE_LENGTHS = {
    "bodyBabynormalsitnthinkL4321copy2_155": 25, "bodyBabyballon1_179": 21,
    "bodyBabynormalsitn_lookrufo4L4copy10_157": 25, "bodyBabynormalsitn_lookrufo4L4copy9_166": 65,
    "bodyBabynormalsitn_lookrufo4L4copy17_163": 21, "bodyBabynormalsitntoy_189": 11,
    "bodyBabynormalst1toycopy_172": 15, "bodyBabygiraffcopy_206": 15,
    "bodyBabynormalsitn_lookrufo4L4copy14_175": 15, "bodyBabyd222copy_178": 126, "bodyBabydolldress_211": 11,
    "bodyBabyyaakkk_169": 26, "bodyBabynormalst1copy4_171": 30, "bodyBabynormalsitn_lookrufo4L4copy13_219": 9,
    "bodyBabydolllipstickapply_220": 10, "bodyBabylaughst1copy2_214": 14, "bodyBabydollshoes_223": 11,
    "bodyBabynormalsitn_lookrufo4L4copy11_176": 15, "bodyBabyd222_177": 126,
    "rufo_normalwbabybiscuitcopy_241": 27, "rufo_normalwbabybiscuitcopy2_244": 27, "rufo_normalShoesplay_245": 9,
    "rufo_ballonblast_252": 8, "rufo_rattleeat_256": 9, "rufo_lolypop_258": 24, "rufo_housedroptoy_261": 14,
    "rufo_cockplay_264": 15, "crawlani_274": 28, "bro_side_babynewnappycopy5_110": 19,
    "bro_side_babynewnappycopy6_117": 19, "Mom_think_82": 9, "Momgoout_90": 10, "nappppy_67": 5,
    "nappppycopy_69": 5,
}


def add_room1(lib):
    for symbol, frames in POSE_LENGTHS.items():
        pose(lib, symbol, frames)

    character(lib, "kfNuvi_L1", "Nuvi", "👧", HEROINE_POSES, faces=HEROINE_FACES)
    character(lib, "kfRufo_L1", "Rufo", "👶", BROTHER_POSES, box=(96, 108), faces=BROTHER_FACES)
    character(lib, "kfRufoCrawl_L1", "Rufo", "👶", {"blank": None, "crawl": "crawlani_274"}, box=(110, 76),
              faces={"crawl": "🐛👶"})
    character(lib, "kfRufoChange_L1", "Rufo", "👶",
              {"blank": None, "cryBadNappy": None, "cryBad": None, "tissueClean": "bro_side_babynewnappycopy5_110",
               "cleanRufo": None, "powderAnim": "bro_side_babynewnappycopy6_117", "powderRufo": None,
               "normalNappy": None, "laughPant": None, "normalPant": None},
              box=(110, 64), faces={"cryBadNappy": "😭💩", "cryBad": "😭💩", "tissueClean": "👶🧻",
                                    "cleanRufo": "👶✨", "powderAnim": "👶🧴", "powderRufo": "👶✨",
                                    "normalNappy": "👶🩲", "laughPant": "😄🩳", "normalPant": "👶🩳"})
    character(lib, "kfMom_L1", "Mom", "👩",
              {"blank": None, "comeAnim": "momin_87", "normal": None, "tense": None, "happy": None,
               "thinkAnim": "Mom_think_82", "goAnim": "Momgoout_90"}, box=(100, 168),
              faces={"comeAnim": "🚶‍♀️", "thinkAnim": "🤔", "goAnim": "🚶‍♀️"})

    # Stepped props take taps while their item is there; the others rest on the frame they are sent to.
    prop(lib, "Symbol6_287", "🍪", "biscuit", frames=2, frame_looks={"2": {"emoji": "🍽️"}})
    prop(lib, "Symbol7_286", "🍭", "lolly", frames=2, frame_looks={"2": {"emoji": "🥢"}})
    prop(lib, "Symbol8_289", "🧻", "tissues", frames=3, frame_looks={"2": {"emoji": "🧻"}, "3": {"emoji": "📦"}})
    prop(lib, "Symbol9_290", "🐦", "birds", frames=4,
         frame_looks={"2": {"emoji": "🐦"}, "3": {"emoji": "🪺"}, "4": {"emoji": "🪺"}},
         children=[place("bird2", "kfBirdPicture", -14, 4), place("bird3", "kfBirdPicture", 14, 4)])
    lib.add("kfBirdPicture", look={"emoji": "", "box": [0, 0]}, mouseEnabled=False)
    prop(lib, "kfBaloon", "🎈", "balloon", frames=2, frame_looks={"2": {"emoji": "🎈", "box": [84, 96]}})
    decor(lib, "kfStick", "🥢", (30, 44), "#00000000", "stick")
    prop(lib, "kfToy1", "🧱", "blocks", frames=2, frame_looks={"2": {"emoji": "🧱🧱"}})
    prop(lib, "kfToy2", "🧸", "toy", frames=2, frame_looks={"2": {"emoji": "🧸✨"}})
    prop(lib, "kfDoll", "🪆", "doll")
    decor(lib, "kfDoll1", "🪆", (48, 48), "#00000000", "doll")
    prop(lib, "kfDress", "👗", "dress")
    prop(lib, "kfShoes", "👠", "doll's shoes")
    prop(lib, "kfShoe1", "👟", "Rufo's shoe", frames=2, frame_looks={"2": EMPTY})
    decor(lib, "kfHouse", "🏠", (90, 80), "#fff0e0", "house")
    decor(lib, "kfGirrafe", "🦒", (56, 64), "#00000000", "giraffe")
    prop(lib, "kfGirrafe1", "🦒", "giraffe", frames=2, frame_looks={"2": {"emoji": "🦒✨"}})
    prop(lib, "kfRattle", "🪇", "rattle")
    prop(lib, "kfDrawer", "🗄️", "drawer", frames=3, frame_looks={"2": {"emoji": "🗄️💄"}, "3": {"emoji": "🗄️"}})
    prop(lib, "kfNappy", "🩲", "nappy")
    prop(lib, "kfPant", "🩳", "pants")
    prop(lib, "kfPowder", "🧴", "powder", frames=2, frame_looks={"2": {"emoji": "🧴✨"}})
    prop(lib, "kfDustbin", "🗑️", "dustbin", frames=4, box=(66, 70),
         children=[place("", "nappppy_67", 0, 0, at=3), place("", "nappppycopy_69", 0, 0, at=4)])
    lib.add("kfSmoke", frames=2, autoPlay=False, actions={"1": "stop", "2": "stop"},
            look={"emoji": "💨", "box": [70, 40], "caption": "smell", "captionSize": 8},
            frameLooks={"1": EMPTY}, mouseEnabled=False, mouseChildren=False)

    copies = [("Dbaloon", "🎈", "balloon"), ("Dbiscuit", "🍪", "biscuit"), ("Dlolly", "🍭", "lolly"),
              ("Dtoy1", "🧱", "blocks"), ("Dtoy2", "🧸", "toy"), ("Ddoll", "🪆", "doll"), ("Ddress", "👗", "dress"),
              ("Dshoes", "👠", "doll's shoes"), ("Drattle", "🪇", "rattle"), ("Dlipstick", "💄", "lipstick"),
              ("Dpant", "🩳", "pants"), ("Dpowder", "🧴", "powder")]
    for name, emoji, caption in copies:
        copy_of(lib, "kf" + name + "_L1", emoji, caption)
    copy_of(lib, "kfDshoe_L1", "👟", "shoe", frames=2)
    copy_of(lib, "kfDbird1_L1", "🐦", "bird", frames=3)
    copy_of(lib, "kfDtissue_L1", "🧻", "tissue", frames=2, frame_looks={"2": {"emoji": "🧻💧", "caption": "used tissue"}})
    copy_of(lib, "kfDnappy_L1", "🩲", "nappy", frames=2, frame_looks={"2": {"emoji": "🩲💩", "caption": "dirty nappy"}})
    copy_of(lib, "kfDrufo_L1", "👶", "Rufo", frames=2, box=(80, 80), frame_looks={"2": {"emoji": "👶💩"}})

    for name, box in (("hitShoe", (46, 46)), ("hitShoe1", (70, 56)), ("hitRufo", (110, 76)), ("hitRufo1", (100, 110)),
                      ("hitRattle", (54, 54)), ("hitRattle1", (64, 64)), ("hitDrawer", (70, 70)),
                      ("hitHouse", (96, 84)), ("hitCrib", (170, 80)), ("hitDirt", (60, 46)), ("hitDust", (70, 64))):
        zone(lib, "kfZone_" + name + "_L1", box)

    ask_bubbles(lib, "L1", {"H": ("hintbubblenuvi_317", HEROINE_WISHES), "B": ("hintbubble1_301", BROTHER_WISHES),
                            "M": ("hintbubble1copy_304", MOTHER_WISHES)}, WISH_EMOJI,
                tails={"M": (68, -24)})  # the mother's bubble stands left of her face: the supplies are over her

    decor(lib, "kfRug_L1", "", (460, 200), "#f3d9b8", "", shape="ellipse")
    decor(lib, "kfShelf_L1", "", (480, 84), "#e9dcc8", "toy shelf")
    decor(lib, "kfSupplies_L1", "", (230, 84), "#e2eef0", "changing things")
    decor(lib, "kfChangingTable_L1", "🛏️", (190, 90), "#dcecf4", "changing table")
    decor(lib, "kfShoeMat_L1", "", (74, 40), "#e8d8f0", "shoe place")
    decor(lib, "kfDoor_L1", "🚪", (70, 130), "#efe4d4", "door")

    scene = [
        place("", "kfRug_L1", 300, 360), place("", "kfShelf_L1", 330, 110), place("", "kfSupplies_L1", 680, 110),
        place("", "kfChangingTable_L1", 620, 222), place("", "kfShoeMat_L1", 540, 430),
        place("", "kfDoor_L1", 760, 200),
        place("house", "kfHouse", 470, 300), place("bird1", "Symbol9_290", 490, 246),
        place("baloon", "kfBaloon", 130, 200), place("stick", "kfStick", 62, 214),
        place("toy1", "kfToy1", 200, 110), place("toy2", "kfToy2", 265, 110), place("doll", "kfDoll", 330, 110),
        place("dress", "kfDress", 395, 110), place("shoes", "kfShoes", 460, 110),
        place("biscuit", "Symbol6_287", 525, 110),
        place("powder", "kfPowder", 598, 110), place("pant", "kfPant", 654, 110),
        place("tissue", "Symbol8_289", 710, 110), place("nappy", "kfNappy", 764, 110),
        place("rattle", "kfRattle", 130, 430), place("lolly", "Symbol7_286", 200, 430),
        place("dustbin", "kfDustbin", 700, 448), place("drawer", "kfDrawer", 610, 426),
        place("shoe1", "kfShoe1", 470, 415),
        place("girrafe", "kfGirrafe", 110, 330), place("girrafe1", "kfGirrafe1", 280, 405),
        place("doll1", "kfDoll1", 268, 272),
        place("rufo2", "kfRufoChange_L1", 620, 210),
        place("rufo1", "kfRufoCrawl_L1", 540, 325),
        place("nuvi", "kfNuvi_L1", 200, 330), place("rufo", "kfRufo_L1", 385, 350),
        place("mom", "kfMom_L1", 740, 330),
        place("smoke", "kfSmoke", 385, 282),
        place("hitShoe", "kfZone_hitShoe_L1", 470, 415), place("hitShoe1", "kfZone_hitShoe1_L1", 540, 430),
        place("hitRufo", "kfZone_hitRufo_L1", 540, 325), place("hitRufo1", "kfZone_hitRufo1_L1", 385, 350),
        place("hitRattle", "kfZone_hitRattle_L1", 420, 320), place("hitRattle1", "kfZone_hitRattle1_L1", 130, 430),
        place("hitDrawer", "kfZone_hitDrawer_L1", 610, 426), place("hitHouse", "kfZone_hitHouse_L1", 470, 300),
        place("hitCrib", "kfZone_hitCrib_L1", 620, 212), place("hitDirt", "kfZone_hitDirt_L1", 640, 214),
        place("hitDust", "kfZone_hitDust_L1", 700, 448),
    ]
    hint_hand(lib, "kfHintHand_L1", HINTS, scene)
    scene += hud()
    scene += copies_offstage([(name, "kf" + name + "_L1") for name, _, _ in copies] +
                             [("Dshoe", "kfDshoe_L1"), ("Dbird1", "kfDbird1_L1"), ("Dtissue", "kfDtissue_L1"),
                              ("Dnappy", "kfDnappy_L1"), ("Drufo", "kfDrufo_L1")])
    scene += on_top([place("bubbleH", "hintbubblenuvi_317", 240, 204), place("bubbleB", "hintbubble1_301", 358, 236),
                     place("bubbleM", "hintbubble1copy_304", 620, 332)], "kfHintHand_L1")
    level_symbol(lib, "Step1_Kinfold", "#fbf3e6", scene)
