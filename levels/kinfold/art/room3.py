"""Level 3: the living room. The heroine starts on the left and is carried to her duck toy on the right,
to the walker in the middle and to the table; the brother sleeps in his little bed, plays on the rug,
rides the walker and is cleaned on the table before the mother takes him."""

from kfart import (EMPTY, ask_bubbles, character, copies_offstage, copy_of, decor, hint_hand, hud,
                   level_symbol, look, on_top, place, pose, prop, zone)
from drawnpictures import drawn  # noqa: E402 (kfart puts levels/ on the path)

# The rings are asked for on their stand's red tile, and carried on it: the duck toy wears those already put on.
RING_TILE = "#ffb8b8"
RING_WISH = {"emoji": "⭕", "shape": "roundRect", "fill": RING_TILE, "box": [-17, -21, 34, 34]}
WISH_EMOJI = {
    "pickMe": "🙌👧", "B:pickMe": "🙌👶", "wantDuckToy": "🦆", "wantRing1": RING_WISH, "cleanRufo": "🧻",
    "wantRing2": RING_WISH, "fr_playMusic": "🎵🦆", "think1": "🛒", "placeRufo": "👶🛒", "wantSidi": "🪜",
    "pickMe1": "🙌👧", "startAgain": "👆👧", "dropRufo": ("🤢", "Rufo onto the table"), "pickMe2": "🙌👧", "warmWater": "🥣",
    "wantTowel": ("🧻", "the tissues"), "wantDosageToy": ("🥛", "the cup"), "takeSyrup": ("👆👧🥄", "Nuvi takes her syrup"), "wantPhoneToy": "📱", "wantRing": "⭕",
    "wannaJump": "🦘👶", "playWalker": "🛒👶", "wantRufo": "👶", "wantSpoon": "🥄", "wantSyrup": "🧴",
    "tryAgain": "🔁👩",
}
HEROINE_WISHES = ["pickMe", "wantDuckToy", "wantRing1", "cleanRufo", "wantRing2", "fr_playMusic", "think1",
                  "placeRufo", "wantSidi", "pickMe1", "startAgain", "dropRufo", "pickMe2", "warmWater", "wantTowel",
                  "wantDosageToy", "takeSyrup"]
BROTHER_WISHES = ["pickMe", "wantPhoneToy", "wantRing", "wannaJump", "playWalker"]
MOTHER_WISHES = ["wantRufo", "wantSpoon", "wantSyrup", "tryAgain"]

SHELF = {"duckToy": 130, "phoneToy": 200, "sidi": 270, "tissue": 340, "bowl1": 410, "spoon": 480, "syrup": 550,
         "dosageToy": 620, "handToy": 690, "towel": 760}
# The ladder's place from above: at its side the finger would lie across Nuvi's bubble.
# The walker's place and Rufo's beside it are shown from above, off the faces beside them.
HINTS = {2: (700, 320, "above"), 3: (700, 430), 5: (290, 330), 6: (600, 330, "left"), 7: (760, 232, "above"),
         8: (490, 330, "above"), 9: (600, 330, "left"), 11: (370, 330), 12: (480, 300), 13: (350, 322), 14: (480, 300), 15: (200, 320),
         16: (300, 404), 17: (770, 430), 18: (SHELF["spoon"], 100)}

MOODS = {"normal": None, "watch": None, "tense": None, "sobbing": None, "crying": None}
POSE_LENGTHS = {
    "bodyBabynormalsitnthinkL4321copy3_553": 15, "bodyBabyringdrop_561": 17, "bodyBabyringdropcopy2_576": 17,
    "bodyBabynormalsitn_lookrufocopy2_554": 11, "bodyBabysakcopy2_555": 15, "bodyBabynormalsitncopy2_578": 15,
    "bodyBabynormalsitncopy5_579": 14, "walkani_752": 60, "Babynormalcopy5_748": 18, "Babynono_747": 25,
    "Babynormalcopy7_750": 16, "Babynormalshock_751": 30, "Babystnd3_4D1_682": 51, "Babystnd3_4normalrufo_683": 15,
    "Babystnd3_4alsodrinking_697": 60, "Babystnd3_4dropsyrup_690": 27, "Babystnd3_4syrupdrink_694": 43,
    "Babystnd3_4Yummy_695": 21, "bro_side_babytowel_637": 61, "bro_side_babysobbingnewnappycopy2_784": 21,
    "rufo_normallookduck_729": 14, "rufo_normallooknuvl_727": 13, "jumperrufyjump_771": 13,
    "Mom_pampers_702": 15, "Mom_shock_703": 21, "Mom_syrupdrop_711": 21, "Mom_trysyrup_713": 17,
    "Mom_syrupdrinkrufo_715": 40, "Mom_thumb_716": 24, "spnj_649": 13, "napkinanicopy2_651": 11, "towelrub_652": 20,
}


def add_room3(lib):
    for symbol, frames in POSE_LENGTHS.items():
        pose(lib, symbol, frames)
    pose(lib, "rufo_normal4copy6_719", 26, holding=("ring11", "⭕"))

    character(lib, "kfNuvi_L3", "Nuvi", "👧", dict(MOODS, thinkAnim="bodyBabynormalsitnthinkL4321copy3_553",
                                                    blank=None), faces={"thinkAnim": "🤔"})
    character(lib, "kfNuvi1_L3", "Nuvi", "👧", dict(
        {"blank": None}, **MOODS, thinkAnim="bodyBabynormalsitnthinkL4321copy3_553",
        ringDropAnim1="bodyBabyringdrop_561", ringDropAnim2="bodyBabyringdropcopy2_576",
        lookRufo="bodyBabynormalsitn_lookrufocopy2_554", shockAnim="bodyBabysakcopy2_555",
        lookJumper="bodyBabynormalsitncopy2_578", lookSidi="bodyBabynormalsitncopy5_579", laugh=None, ringClap=None,
        laugh2=None, duckClap=None, clap1=None),
        faces={"thinkAnim": "🤔", "ringDropAnim1": "👧⭕", "ringDropAnim2": "👧⭕", "lookRufo": "👀",
               "shockAnim": "😱", "lookJumper": "👀🛒", "lookSidi": "👀🪜", "ringClap": "+👏", "duckClap": "+🎵",
               "clap1": "+👏"})
    character(lib, "kfNuvi2_L3", "Nuvi", "👧", dict(
        {"blank": None}, **MOODS, walkAnim="walkani_752", lookRufo="Babynormalcopy5_748", noAnim="Babynono_747",
        lookRufo1=None, lookRufo2="Babynormalcopy7_750", shockAnim="Babynormalshock_751"),
        faces={"walkAnim": "🚶‍♀️", "lookRufo": "👀", "noAnim": "🙅", "lookRufo1": "👀", "lookRufo2": "👀",
               "shockAnim": "😱"})
    character(lib, "kfNuvi3_L3", "Nuvi", "👧", dict(
        {"blank": None}, **MOODS, vomitDiag="Babystnd3_4D1_682", lookRufo="Babystnd3_4normalrufo_683",
        drinkDiag="Babystnd3_4alsodrinking_697", dropSyrupAnim="Babystnd3_4dropsyrup_690",
        tasteAnim="Babystnd3_4syrupdrink_694", yummyAnim="Babystnd3_4Yummy_695", waitAnim=None, laugh=None,
        endLaugh=None, ExpNormalDosage=None, ExpTenseDosage=None, ExpSobbingDosage=None),
        faces={"vomitDiag": "🗨️", "lookRufo": "👀", "drinkDiag": "🗨️", "dropSyrupAnim": "🥄", "tasteAnim": "😋",
               "yummyAnim": "😋", "waitAnim": "⏳", "ExpNormalDosage": "👧🥄", "ExpTenseDosage": "😟🥄",
               "ExpSobbingDosage": "😭🥄"})
    character(lib, "kfRufo_L3", "Rufo", "👶", {"sleeping": None, "normal": None, "sad": None, "cry": None,
                                               "vomitAnim": None, "cleanAnim": "bro_side_babytowel_637", "blank": None},
              box=(96, 100), faces={"sleeping": "😴", "vomitAnim": "🤮", "cleanAnim": "👶🧻"})
    character(lib, "kfRufo1_L3", "Rufo", "👶", {"blank": None, "normal": None, "sad": None, "cry": None,
                                                "talkAnim": None, "fr_lookNuvi": "rufo_normallookduck_729",
                                                "ringDropAnim": "rufo_normal4copy6_719", "clap": None},
              box=(96, 100), faces={"talkAnim": "👶📱", "fr_lookNuvi": "👀", "ringDropAnim": "👶⭕"})
    character(lib, "kfRufo2_L3", "Rufo", "👶", {"blank": None, "vomitAnim": None, "normal": None, "laugh": None,
                                                "sad": None, "cry": None},
              box=(110, 64), faces={"vomitAnim": "🤮"})
    character(lib, "kfInnerRufo_L3", "Rufo", "👶", {"normal": None, "sad": None, "cry": None, "happy": None,
                                                    "tryAnim": None, "playAnim": None, "vomitAnim": None},
              box=(52, 52), faces={"tryAnim": "🧗", "playAnim": "👶🔔", "vomitAnim": "🤮"}, size=8)
    # Rufo sits in the walker's upper left, so the hand that taps the walker stays beside his face.
    lib.add("kfInnerMc_L3", children=[place("rufo", "kfInnerRufo_L3", -14, -24)])
    lib.add("kfWalker_L3", frames=3, labels={"empty": 1, "normal": 2, "jumpAnim": 3}, autoPlay=False,
            actions={"1": "stop", "2": "stop", "3": "stop"},
            look=look("🛒", (100, 110), "roundRect", "#f4f0ff", "#b8a0d8", "walker: {label}", 9),
            frameLooks={"3": {"emoji": "🛒🦘"}},
            children=[place("innerMc", "kfInnerMc_L3", 0, 0, at=2), place("", "jumperrufyjump_771", 0, 0, at=3)],
            mouseChildren=False)
    character(lib, "kfMom_L3", "Mom", "👩", dict(
        {"blank": None, "inAnim": "momin_87"}, normal=None, tense=None, lookNuvi=None, pamperAnim="Mom_pampers_702",
        shockAnim="Mom_shock_703", normal1=None, tense1=None, normalSpoon=None, tenseSpoon=None,
        syrupAnim="Mom_syrupdrop_711", tryAnim="Mom_trysyrup_713", tenseSpoonSyrup=None, normalSpoonSyrup=None,
        lookNuvi1=None, syrupDrinkAnim="Mom_syrupdrinkrufo_715", ThumbsUpAnim="Mom_thumb_716", happy=None),
        box=(100, 168),
        faces={"inAnim": "🚶‍♀️", "lookNuvi": "👀", "pamperAnim": "🤱", "shockAnim": "😱", "normal1": "👩",
               "tense1": "😟", "normalSpoon": "👩🥄", "tenseSpoon": "😟🥄", "syrupAnim": "🥄🧴", "tryAnim": "🤱🥄",
               "tenseSpoonSyrup": "😟🥄", "normalSpoonSyrup": "👩🥄", "lookNuvi1": "👀",
               "syrupDrinkAnim": "🤱🥄", "ThumbsUpAnim": "👍"})
    lib.add("kfSponge_L3", frames=3, labels={"warm": 1, "wipe": 2, "blank": 3}, autoPlay=False,
            actions={"1": "stop", "2": "stop", "3": "stop"}, look=look("🧽", (40, 36), caption="wipe", size=8),
            frameLooks={"2": {"emoji": "🧻"}, "3": EMPTY},
            children=[place("", "spnj_649", 0, 0, at=1), place("", "towelrub_652", 0, 0, at=2)],
            mouseEnabled=False, mouseChildren=False)

    for name, emoji, caption in (("duckToy", "🦆", "duck toy"), ("phoneToy", "📱", "toy phone"), ("sidi", "🪜", "toy ladder"),
                                 ("spoon", "🥄", "spoon"), ("dosageToy", "🥛", "cup"),
                                 ("handToy", "🪀", "yo-yo"), ("towel", drawn("towel"), "towel")):
        prop(lib, "kf_" + name + "_L3", emoji, caption, box=(60, 60))
    prop(lib, "kfTissue_L3", "🧻", "tissues", frames=3, box=(60, 60), frame_looks={"3": {"emoji": "📦", "caption": "tissue box"}})
    prop(lib, "kfBowl1_L3", "🥣", "water", frames=2, box=(60, 60), frame_looks={"2": {"emoji": "🫙"}})
    prop(lib, "Coughsyrup_647", "🧴", "syrup", frames=2, box=(60, 60), frame_looks={"2": {"emoji": "🫙"}})
    lib.add("kfRingPicture_L3", look={"emoji": "⭕", "box": [22, 22]}, mouseEnabled=False)
    prop(lib, "Symbol38_772", "🎯", "ring stand", frames=3, frame_looks={"2": {"caption": "one ring"}, "3": {"caption": "no ring"}},
         fill=RING_TILE,
         children=[place("ring11", "kfRingPicture_L3", -12, 8, to=1), place("ring22", "kfRingPicture_L3", 12, 8, to=2)])
    prop(lib, "kfDuckToy1_L3", "🦆", "duck toy", frames=4,
         frame_looks={"2": {"emoji": "🦆⭕"}, "3": {"emoji": "🦆⭕⭕"}, "4": {"emoji": "🦆🎵"}})
    lib.add("kfPhoneToy1_L3", frames=3, autoPlay=False, actions={"1": "stop", "2": "stop", "3": "stop"},
            look=look("📱", (36, 36), caption="phone", size=8), frameLooks={"2": {"emoji": "📱💬"}, "3": EMPTY},
            mouseEnabled=False, mouseChildren=False)
    lib.add("kfSidi1_L3", frames=2, labels={"shown": 1, "blank": 2}, autoPlay=False, actions={"1": "stop", "2": "stop"},
            look=look("🪜", (56, 56), caption="ladder", size=8), frameLooks={"2": EMPTY}, mouseEnabled=False,
            mouseChildren=False)

    copies = [("DduckToy", "🦆", "duck toy"), ("DphoneToy", "📱", "toy phone"), ("Dsidi", "🪜", "toy ladder"),
              ("Dtissue", "🧻", "tissue"), ("Dbowl1", "🥣", "warm water"), ("Dspoon", "🥄", "spoon"),
              ("Dsyrup", "🧴", "syrup"), ("DdosageToy", "🥛", "dosage cup"), ("DhandToy", "🪀", "yo-yo"),
              ("Dtowel", drawn("towel"), "towel"), ("Dnuvi", "👧", "Nuvi")]
    for name, emoji, caption in copies:
        copy_of(lib, "kf" + name + "_L3", emoji, caption, box=(80, 80) if name == "Dnuvi" else (58, 58))
    copy_of(lib, "kfDring_L3", "⭕", "ring", frames=2, fill=RING_TILE)
    copy_of(lib, "kfDrufo_L3", "👶", "Rufo", frames=4, box=(80, 80), frame_looks={"4": {"emoji": "🤢"}})

    zones = {"hitPlace": ((104, 128), (700, 320)), "hitDuck": ((70, 64), (700, 430)),
             "hitRufoFace": ((56, 48), (300, 404)), "hitPlace1": ((96, 100), (290, 330)),
             "hitJumper": ((100, 110), (600, 330)), "hitSidi": ((64, 64), (760, 232)),
             "hitPlace2": ((104, 128), (490, 330)), "hitTable": ((110, 70), (370, 330)),
             "hitTable1": ((104, 128), (480, 300)), "hitRufoFace1": ((50, 44), (350, 322))}
    for name, (box, _) in zones.items():
        zone(lib, "kfZone_" + name + "_L3", box)

    ask_bubbles(lib, "L3", {"H": ("hintbubblenuvicopy2_807", HEROINE_WISHES), "B": ("hintbubble1copy3_789", BROTHER_WISHES),
                            "M": ("hintbubble1copy4_809", MOTHER_WISHES)}, WISH_EMOJI)

    decor(lib, "kfShelf_L3", "", (700, 84), "#e9dcc8", "toy shelf")
    decor(lib, "kfRug_L3", "", (300, 150), "#f3d9b8", "rug", shape="ellipse")
    decor(lib, "kfBed_L3", "🛏️", (130, 90), "#e4ecf8", "Rufo's bed")
    decor(lib, "kfTable_L3", "", (260, 120), "#f0d8b8", "table")
    decor(lib, "kfDoor_L3", "🚪", (70, 130), "#efe4d4", "door")
    # Where the toy ladder goes, drawn before it stands there, so the hint hand points at a place one sees.
    lib.add("kfSidiSpot_L3", look=look("", (64, 64), "roundRect", "#efe4f7", "#c0a6dc"), mouseEnabled=False,
            mouseChildren=False)

    scene = [
        place("", "kfShelf_L3", 445, 100), place("", "kfRug_L3", 640, 380), place("", "kfBed_L3", 300, 430),
        place("", "kfTable_L3", 420, 330), place("", "kfDoor_L3", 50, 230),
    ]
    scene += [place(name, "kf_" + name + "_L3", x, 100) for name, x in SHELF.items()
              if name not in ("tissue", "bowl1", "syrup")]
    scene += [place("tissue", "kfTissue_L3", SHELF["tissue"], 100), place("bowl1", "kfBowl1_L3", SHELF["bowl1"], 100),
              place("syrup", "Coughsyrup_647", SHELF["syrup"], 100)]
    scene += [
        place("ring", "Symbol38_772", 770, 430), place("duckToy1", "kfDuckToy1_L3", 700, 430),
        place("sidiSpot", "kfSidiSpot_L3", 760, 232), place("sidi1", "kfSidi1_L3", 760, 232),
        place("walker", "kfWalker_L3", 600, 330),
        place("rufo", "kfRufo_L3", 300, 420), place("rufo1", "kfRufo1_L3", 290, 330),
        place("rufo2", "kfRufo2_L3", 370, 330),
        place("nuvi", "kfNuvi_L3", 130, 320), place("nuvi1", "kfNuvi1_L3", 700, 320),
        place("nuvi2", "kfNuvi2_L3", 490, 330), place("nuvi3", "kfNuvi3_L3", 480, 300),
        place("mom", "kfMom_L3", 200, 320),
        place("phoneToy1", "kfPhoneToy1_L3", 350, 360), place("sponge", "kfSponge_L3", 352, 318),
    ]
    scene += [place(name, "kfZone_" + name + "_L3", x, y) for name, (_, (x, y)) in zones.items()]
    hint_hand(lib, "kfHintHand_L3", HINTS, scene)
    scene += hud()
    scene += copies_offstage([(name, "kf" + name + "_L3") for name, _, _ in copies] +
                             [("Dring", "kfDring_L3"), ("Drufo", "kfDrufo_L3")])
    scene += on_top([place("bubbleH", "hintbubblenuvicopy2_807", 152, 196),
                     place("bubbleB", "hintbubble1copy3_789", 330, 307),
                     place("bubbleM", "hintbubble1copy4_809", 220, 196)], "kfHintHand_L3")
    level_symbol(lib, "Step3_Kinfold", "#f7f1fa", scene)
