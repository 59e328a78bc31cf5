"""Level 2: the kitchen. The heroine sits at the left of the table, her brother in his high chair at its
middle; the food stands on the counter above, the milk corner with the heater on the right."""

from kfart import (EMPTY, ask_bubbles, character, copies_offstage, copy_of, decor, hint_hand, hud,
                   level_symbol, look, on_top, place, pose, prop, zone)
from drawnpictures import drawn  # noqa: E402 (kfart puts levels/ on the path)

WISH_EMOJI = {
    "wantBib": "🧣", "placeGreen": ("🥗", "put down the green food"), "wantGreen": ("🥄🥗", "the green food"), "wantBread": "🍞", "wantWater": "🥛",
    "think1": "🍓", "think2": "🍼", "wantMash": "🥣", "wantStrawberries": "🍓", "wantTissue": "🧻",
    "wantSpoon": "🥄", "keepBowl": ("🥣", "the bowl by Rufo"), "feedFood": ("🥣🍓", "feed Rufo the mash"), "wantTissue1": "🧻", "wantBellToy": "🔔",
    "wantCaple": ("🐰", "the toy bunny"), "wantBottle": "🍼", "openCap": "🍼", "wantFMilk": ("🥫", "the formula milk"), "heatMilk": "🍼🔥",
    "onHeat": "🔛🔘", "offHeat": "📴🔘", "giveMilk": "🍼", "wantBee": "🐝", "wantYellow": ("👆👶", "tap Rufo"),
    "wantMilk": "🧃",
}
HEROINE_WISHES = ["wantBib", "placeGreen", "wantGreen", "wantBread", "wantWater", "think1", "think2", "wantMash",
                  "wantStrawberries", "wantTissue", "wantSpoon", "keepBowl", "feedFood", "wantTissue1",
                  "wantBellToy", "wantCaple", "wantBottle", "openCap", "wantFMilk", "heatMilk", "onHeat", "offHeat",
                  "giveMilk"]
BROTHER_WISHES = ["wantGreen", "wantBee", "wantYellow", "wantMilk"]

HINTS = {2: (470, 410), 3: (470, 300), 4: (300, 420), 5: (570, 420), 6: (200, 320), 7: (570, 420),
         8: (660, 420), 9: (660, 420), 10: (720, 360, "point"), 11: (470, 410)}  # 10: in the stove's place

HEROINE_POSES = {
    "normal": None, "watch": None, "tense": None, "sobbing": None, "crying": None,
    "breadAnim": "bodyBabyeatbred_455", "waterAnim": "bodyBabydrinkwatr_459",
    "lookAnim": "bodyBabynormalsitn_lookrufo_453", "greenAnim": "bodyBabyeattrymttno_484",
    "lookStrawberryAnim": "bodyBabylookdown_463", "thinkAnim1": "bodyBabynormalsitnthinkL4321copy5_452",
    "strawberryMashAnim": "bodyBabystbrrymixer_468", "mashLoop": "bodyBabystbrrymixercopy_473",
    "shockAnim": "bodyBabysak_474", "asideAnim": "bodyBabynormalsitncopy7_436",
    "capleAnim": "bodyBabyrabbitcatch_477", "goodAnim": "bodyBabylisiping_440", "waitAnim": None,
    "laugh1": None, "endLaugh": None, "ExpNormalMash": None, "ExpTenseMash": None, "ExpSobbingMash": None,
}
HEROINE_FACES = {"breadAnim": "😋🍞", "waterAnim": "🥛", "lookAnim": "👀", "greenAnim": "🤢",
                 "lookStrawberryAnim": "👀🍓", "thinkAnim1": "🤔", "strawberryMashAnim": "🥣", "mashLoop": "🥣",
                 "shockAnim": "😱", "asideAnim": "🙅", "capleAnim": "🐰", "goodAnim": "👍", "waitAnim": "⏳",
                 "ExpNormalMash": "👧🥣", "ExpTenseMash": "😟🥣", "ExpSobbingMash": "😭🥣"}
BROTHER_POSES = {
    "normal": None, "sad": None, "cry": None, "blank": None, "normal1": None,
    "greenFoodAnim": "rufo_eatgreen_408", "yakAnim": "rufo_eatgreencopy4_430", "redEatAnim": "rufo_eatgreencopy3_409",
    "likeAnim": "rufo_normal4copy7_398", "milkAnim": "rufo_mdrink_415", "milkYaakAnim": "rufo_mdrinkyakk_431",
    "fmilkAnim": None, "yellowAnim": None, "beeToyAnim": None, "cleanAnim": None, "clap": None, "laugh": None,
}
BROTHER_FACES = {"greenFoodAnim": "😋🥄", "yakAnim": "🤢", "redEatAnim": "😋🍓", "likeAnim": "😋",
                 "milkAnim": "🧃", "milkYaakAnim": "🤢", "fmilkAnim": "🍼", "yellowAnim": "🥗", "beeToyAnim": "🐝",
                 "cleanAnim": "🧻", "normal1": "👶"}

POSE_LENGTHS = {
    "bodyBabyeatbred_455": 25, "bodyBabydrinkwatr_459": 12, "bodyBabynormalsitn_lookrufo_453": 13,
    "bodyBabyeattrymttno_484": 11, "bodyBabyeatmtt_462": 55, "bodyBabylookdown_463": 15,
    "bodyBabynormalsitnthinkL4321copy5_452": 12, "bodyBabystbrrymixer_468": 13, "bodyBabystbrrymixercopy_473": 13,
    "bodyBabysak_474": 14, "bodyBabynormalsitncopy7_436": 20, "bodyBabyrabbitcatch_477": 14,
    "bodyBabylisiping_440": 20, "bodyBabynormalsitncopy_461": 64,
    "rufo_eatgreen_408": 26, "rufo_eatgreencopy4_430": 18, "rufo_eatgreencopy3_409": 28, "rufo_normal4copy7_398": 29,
    "rufo_mdrink_415": 15, "rufo_mdrinkyakk_431": 20, "mtbotulmilkdropcopy3_423": 70,
    "handbelltoydance_525": 5, "mtbotulmilkdrop_500": 26, "napkinani_491": 12, "Symbol28_515": 15,
}


COUNTER_Y = 100  # the counter's row: its captions end above the bubbles' tops


def add_room2(lib):
    for symbol, frames in POSE_LENGTHS.items():
        pose(lib, symbol, frames)

    zone(lib, "kfNuviHit_L2", (100, 120))
    character(lib, "kfNuvi_L2", "Nuvi", "👧", HEROINE_POSES, faces=HEROINE_FACES,
              children=[place("hit", "kfNuviHit_L2")])
    # The brother's own clip: at "fmilkAnim" he holds the warm bottle, whose drink waits on its frame 1.
    lib.add("kfInnerRufo_L2", look={"emoji": "🍼", "box": [30, 30]}, mouseEnabled=False,
            children=[place("milk", "mtbotulmilkdropcopy3_423", 0, 0)])
    labels = list(BROTHER_POSES)
    character(lib, "rufo_sitstep2_396", "Rufo", "👶", BROTHER_POSES, box=(110, 120), faces=BROTHER_FACES,
              children=[place("innerRufo", "kfInnerRufo_L2", 34, 30, at=labels.index("fmilkAnim") + 1)])

    prop(lib, "kfBib", "🧣", "bib")
    # The counter stands clear of the two bubbles under it, and every thing on it says what it is as it
    # changes.
    prop(lib, "kfBread", "🍞", "bread")
    prop(lib, "kfWater", "🥛", "water", frames=2, frame_looks={"2": {"emoji": drawn("glass"), "caption": "empty glass"}})
    prop(lib, "kfBee", "🐝", "bee")
    # A bowl emptied (the one mashed in, back on the counter; the mash place once the bowl is taken on) or
    # nearly eaten is drawn bare, not as the bowl with its spoon: the bowl the bubbles ask for, the mash and
    # the bowl by Rufo, is drawn only where the mash is.
    used = {"emoji": drawn("usedbowl"), "caption": "empty bowl"}
    prop(lib, "kfStrawBowl", "🥣", "bowl", frames=2, frame_looks={"2": used})
    prop(lib, "NukeMixerr_392", "🍓", "berries", frames=2, frame_looks={"2": {"emoji": "🫙", "caption": "jar"}})
    prop(lib, "kfTissue_L2", "🧻", "tissues", frames=3, frame_looks={"3": {"emoji": "📦", "caption": "tissue box"}})
    prop(lib, "kfSpoon", "🥄", "spoon", frames=2, frame_looks={"2": {"emoji": "", "caption": ""}})  # taken: an empty place
    prop(lib, "kfBellToy", "🔔", "bell toy", box=(58, 58))
    prop(lib, "kfCaple", "🐰", "Nuvi's toy", box=(58, 58))
    prop(lib, "kfMilk", "🧃", "milk", box=(58, 58))
    prop(lib, "kfBottle", "🍼", "bottle", box=(58, 58))
    prop(lib, "kfFmilk", "🥫", "formula milk", box=(58, 58))  # a tin: the glass is the water
    prop(lib, "kfGreenBowl", "🥗", "green food", fill="#eefbe8")
    eaten = {str(f): {"emoji": "🥗" if f < 5 else drawn("nearlyeaten"), "caption": "green food" if f < 5 else "nearly eaten"}
             for f in range(2, 9)}
    prop(lib, "greenbowl_509", "🥗", "green food", frames=8, frame_looks=eaten, fill="#eefbe8")
    mash = {"1": EMPTY}
    mash.update({str(f): {"emoji": "🥣🍓" if f < 12 else "🥣", "caption": "mash" if f < 12 else "nearly eaten"}
                 for f in range(2, 13)})
    mash["13"] = EMPTY  # all eaten
    prop(lib, "kfStrawBowl1", "🥣", "mash", frames=13, labels={"blank": 1}, frame_looks=mash)
    prop(lib, "kfStrawBowl3", "🥣🍓", "fresh mash", frames=4, labels={"mash": 1, "blank": 3},
         frame_looks={"2": {"emoji": "🥣🍓🥄"}, "3": EMPTY, "4": dict(used)})
    prop(lib, "kfBottle1", "🍼", "bottle", frames=5, labels={"closed": 1, "open": 2, "pour": 3, "filled": 4, "blank": 5},
         frame_looks={"2": {"emoji": "🍼🔓"}, "3": {"emoji": "🍼🥛"}, "4": {"emoji": "🍼✨"}, "5": EMPTY},
         children=[place("", "mtbotulmilkdrop_500", 0, 0, at=3)])
    lib.add("kfHeaterLamp", frames=2, autoPlay=False, actions={"1": "stop", "2": "stop"},
            look={"emoji": "⚫", "box": [20, 20]}, frameLooks={"2": {"emoji": "🔴"}}, mouseEnabled=False)
    lib.add("kfHeaterButton", look={"emoji": "🔘", "box": [28, 28]}, mouseEnabled=False)
    prop(lib, "kfHeater", "🔥", "heater", frames=2, box=(84, 70), frame_looks={"2": {"emoji": "🔥🍼"}},
         children=[place("red", "kfHeaterLamp", 34, -24), place("", "kfHeaterButton", 56, 0)])
    prop(lib, "Symbol23_524", "🔔", "bell toy", frames=3, labels={"ringing": 1, "quiet": 2, "blank": 3},
         frame_looks={"1": {"emoji": "🔔🎶"}, "3": EMPTY}, children=[place("", "handbelltoydance_525", 0, 0, at=1)])
    for name, emoji in (("tissue2", "🧻"), ("tissue1", "🧻")):
        lib.add("kfNapkin_" + name, frames=3, labels={"wipe": 1, "done": 2, "blank": 3}, autoPlay=False,
                actions={"1": "stop", "2": "stop", "3": "stop"},
                look=look(emoji, (40, 36), caption="wipe", size=8), frameLooks={"2": EMPTY, "3": EMPTY},
                children=[place("", "napkinani_491", 0, 0, at=1)], mouseEnabled=False, mouseChildren=False)
    for name, emoji, caption in (("caple1", "🐰", "toy"), ("milk1", "🧃", "milk")):
        lib.add("kfHeld_" + name, frames=2, labels={"shown": 1, "blank": 2}, autoPlay=False,
                actions={"1": "stop", "2": "stop"}, look=look(emoji, (36, 36), caption=caption, size=8),
                frameLooks={"2": EMPTY}, mouseEnabled=False, mouseChildren=False)
    decor(lib, "kfToyNet_L2", "🥅", (60, 40), "#00000000", "toy net")
    decor(lib, "kfPlate_L2", "🍽️", (56, 40), "#00000000", "plate")
    # Rufo's feeding place on the table, where the mash bowl is put for his spoonfuls: drawn under it.
    decor(lib, "kfFeedMat_L2", "", (76, 56), "#fde7c8")

    copies = [("Dbib", "🧣", "bib"), ("Dbread", "🍞", "bread"), ("Dbee", "🐝", "bee toy"), ("DstrawBowl", "🥣", "bowl"),
              ("Dstrawberry", "🍓", "strawberries"), ("Dtissue", "🧻", "tissue"), ("Dtoy", "🔔", "bell toy"),
              ("Dcaple", "🐰", "toy"), ("Dmilk", "🧃", "milk"), ("Dfmilk", "🥫", "formula milk"),
              ("DgreenBowl", "🥗", "green food")]
    for name, emoji, caption in copies:
        copy_of(lib, "kf" + name + "_L2", emoji, caption)
    copy_of(lib, "kfDwater_L2", "🥛", "water", frames=2, frame_looks={"2": {"emoji": drawn("glass")}})
    copy_of(lib, "kfDspoon_L2", "🥄", "spoon", frames=3,
            frame_looks={"2": {"emoji": "🥄🥗", "caption": "green food"}, "3": {"emoji": "🥣🍓", "caption": "mash"}})
    copy_of(lib, "kfDbottle_L2", "🍼", "bottle", frames=2, frame_looks={"2": {"emoji": "🍼🥛", "caption": "filled"}})

    for name, box in (("hitGreenBowl", (80, 60)), ("hitStraw", (80, 64)), ("hitStraw1", (80, 64)),
                      ("hitMilk", (76, 70)), ("hitStove", (84, 70)), ("hitButton", (40, 40))):
        zone(lib, "kfZone_" + name + "_L2", box)

    ask_bubbles(lib, "L2", {"H": ("hintbubblenuvicopy_529", HEROINE_WISHES),
                            "B": ("hintbubble1copy2_526", BROTHER_WISHES)}, WISH_EMOJI)

    decor(lib, "kfCounter_L2", "", (540, 84), "#e9dcc8", "kitchen counter")
    decor(lib, "kfTable_L2", "", (420, 90), "#f0d8b8", "table")
    decor(lib, "kfHighChair_L2", "🪑", (130, 150), "#fff0e0", "high chair")
    decor(lib, "kfMilkCorner_L2", "", (170, 260), "#e6f0fa", "milk corner")

    scene = [
        place("", "kfCounter_L2", 360, COUNTER_Y), place("", "kfMilkCorner_L2", 700, 320),
        place("", "kfTable_L2", 420, 420), place("", "kfHighChair_L2", 470, 320),
        place("bib", "kfBib", 130, COUNTER_Y), place("bread", "kfBread", 195, COUNTER_Y), place("water", "kfWater", 260, COUNTER_Y),
        place("bee", "kfBee", 325, COUNTER_Y), place("strawBowl", "kfStrawBowl", 390, COUNTER_Y),
        place("strawberry", "NukeMixerr_392", 455, COUNTER_Y), place("tissue", "kfTissue_L2", 520, COUNTER_Y),
        place("spoon", "kfSpoon", 585, COUNTER_Y), place("greenBowl", "kfGreenBowl", 650, COUNTER_Y),
        place("toy", "kfBellToy", 640, 205), place("caple", "kfCaple", 704, 205), place("milk", "kfMilk", 766, 205),
        place("bottle", "kfBottle", 640, 284), place("fmilk", "kfFmilk", 704, 284),
        place("heater", "kfHeater", 720, 360), place("bottle1", "kfBottle1", 660, 420),
        place("", "kfFeedMat_L2", 570, 420), place("toy1", "Symbol23_524", 570, 420), place("strawBowl1", "kfStrawBowl1", 570, 420),
        place("strawBowl3", "kfStrawBowl3", 300, 420), place("greenBowl1", "greenbowl_509", 470, 410),
        place("toyNet", "kfToyNet_L2", 120, 250), place("plate", "kfPlate_L2", 370, 420),
        place("nuvi", "kfNuvi_L2", 200, 320), place("rufo", "rufo_sitstep2_396", 470, 300),
        place("caple1", "kfHeld_caple1", 250, 290), place("milk1", "kfHeld_milk1", 440, 270),
        place("tissue2", "kfNapkin_tissue2", 470, 262), place("tissue1", "kfNapkin_tissue1", 470, 262),
        place("hitGreenBowl", "kfZone_hitGreenBowl_L2", 470, 410), place("hitStraw", "kfZone_hitStraw_L2", 300, 420),
        place("hitStraw1", "kfZone_hitStraw1_L2", 570, 420), place("hitMilk", "kfZone_hitMilk_L2", 660, 420),
        place("hitStove", "kfZone_hitStove_L2", 720, 360), place("hitButton", "kfZone_hitButton_L2", 776, 360),
    ]
    hint_hand(lib, "kfHintHand_L2", HINTS, scene)
    scene += hud()
    scene += copies_offstage([(name, "kf" + name + "_L2") for name, _, _ in copies] +
                             [("Dwater", "kfDwater_L2"), ("Dspoon", "kfDspoon_L2"), ("Dbottle", "kfDbottle_L2")])
    scene += on_top([place("bubbleH", "hintbubblenuvicopy_529", 200, 196),
                     place("bubbleB", "hintbubble1copy2_526", 500, 196)], "kfHintHand_L2")
    level_symbol(lib, "Step2_Kinfold", "#f5f8ee", scene)
