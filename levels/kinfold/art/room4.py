"""Level 4: the children's bedroom at bedtime. The heroine's bed stands on the right, the brother's crib
at the bottom left; the toys wait on the shelf, the robot dog walks on the floor, and the light switch
is on the wall by the bed."""

from kfart import (EMPTY, ask_bubbles, character, copies_offstage, copy_of, decor, hint_hand, hud,
                   level_symbol, look, on_top, place, pose, prop, zone)

# Rufo pats the dog when he is tapped: his bubble shows the tap on him, not the dog, which serves nothing.
WISH_EMOJI = {
    "wantDog": "🐕", "B:wantDog": ("👆👶", "Rufo pats the dog"), "startDog": "▶️🐕", "thinkNot": "🙅", "pushRufo": "✋👧",
    "wannaSit": "👧🛏️", "wantBone": "🦴", "wantBall": "⚽", "pickMe": "🙌👧", "B:pickMe": "🙌👶",
    "wantTwister": "🐸", "pickMe1": "🙌👧", "thinkRufo": "👶", "wantRufo": ("👶➡️🛏️", "Rufo to his crib"), "wantCow": "🐄",
    "wantDress": ("👕", "the night suit"), "wantBlanket": "🟦", "wantBook": "📖", "giveLove": "🤗👧", "doPrayer": "🙏👧",
    "goToBed": "👧🛏️", "switchOffLight": "👆🔛", "wantGlove": "🧤", "moveHand": "✋😭", "biteNuvi": "😬👶",
    "wantWalker": "👶🛒", "wantBendy": "🪱", "wantRattle": "🪇",
}
HEROINE_WISHES = ["wantDog", "startDog", "thinkNot", "pushRufo", "wannaSit", "wantBone", "wantBall", "pickMe",
                  "wantTwister", "pickMe1", "thinkRufo", "wantRufo", "wantCow", "wantDress", "wantBlanket",
                  "wantBook", "giveLove", "doPrayer", "goToBed", "switchOffLight"]
BROTHER_WISHES = ["wantGlove", "moveHand", "wantDog", "biteNuvi", "wantWalker", "pickMe", "wantBendy",
                  "wantRattle", "doPrayer"]

SHELF = {"dog": (130, 120), "glove": (190, 120), "bendy": (250, 120), "twister": (310, 120), "bone": (370, 120),
         "ball": (430, 120), "cow": (130, 205), "dress": (190, 205), "book": (250, 205), "rattle": (310, 205)}
ZONES = {"hitDog": ((76, 64), (720, 430)), "hitWalker": ((100, 110), (520, 320)),
         "hitRufoFloor": ((96, 100), (150, 330)), "hitNuviFloor": ((104, 128), (650, 310)),
         "hitRufoFace": ((56, 44), (150, 306)), "hitBed1": ((104, 128), (590, 200)),
         "hitBed": ((110, 90), (575, 230)), "hitLight": ((50, 50), (770, 110)),
         "hitTwister": ((64, 60), (560, 440)), "hitNuviCrib": ((104, 128), (405, 285)),
         "hitRufoCrib": ((150, 100), (300, 385)), "hitBlanket": ((130, 44), (300, 430))}
HINTS = {2: (720, 430), 3: (720, 430), 4: (520, 320), 5: (150, 330), 6: (650, 310), 7: (150, 330), 8: (650, 310),
         9: (560, 440), 10: (405, 285), 11: (300, 385), 12: (300, 430), 13: (300, 372), 14: (575, 230, "above"),
         15: (770, 124), 16: SHELF["bone"], 17: SHELF["ball"], 18: (590, 200)}

MOODS = {"normal": None, "watch": None, "tense": None, "sobbing": None, "crying": None}
POSE_LENGTHS = {
    "bodyBabybonethrow_865": 20, "bodyBabyballthrow_863": 22, "bodyBabynormalsitn_lookrufocopy6_867": 16,
    "bodyBabynormalsitn_lookrufocopy8_869": 16, "bodyBabynormalsitn_tryhandglose_871": 16,
    "bodyBabynormalsitn_lookrufocopy4_868": 16, "bodyBabynormalsitnthinkL4321copy_857": 13,
    "bodyBabyrufopull_872": 12, "bodyBabyrufobitehand_873": 13, "bodyBabynormalsitn_lookrufocopy7_870": 15,
    "bodyBabynormalsitnthinkL4321copy4_858": 13, "Babystnd3_4normalthinkabtnightsuit_916": 12,
    "Babystnd3_4storybook_924": 17, "Babystnd3_4normalrufo_915": 13, "Babystnd3_4twinkletwinkle_930": 20,
    "Babystnd3_4D1copy_929": 45, "Babystnd3_4prayer_931": 15, "Normaldogrobbowalk_897": 30,
    "rufo_dogtouch_884": 15, "rufo_sleepingmode_257": 26, "bro_side_babynormal28_rattlecopy_628": 13,
    "bro_side_babyrattlethrow_941": 22,
}


def add_room4(lib):
    for symbol, frames in POSE_LENGTHS.items():
        pose(lib, symbol, frames)
    pose(lib, "Babystnd3_4pamper_927", 11, holding=("cow1", "🐄"))

    character(lib, "kfNuvi_L4", "Nuvi", "👧", dict(
        MOODS, blank=None, boneAnim="bodyBabybonethrow_865", ballAnim="bodyBabyballthrow_863",
        lookAnim="bodyBabynormalsitn_lookrufocopy6_867", laugh=None, laugh1=None, clap=None),
        faces={"boneAnim": "👧🦴", "ballAnim": "👧⚽", "lookAnim": "👀"})
    character(lib, "kfNuvi1_L4", "Nuvi", "👧", dict(
        MOODS, blank=None, clap1=None, lookAnim2="bodyBabynormalsitn_lookrufocopy8_869",
        tryAnim="bodyBabynormalsitn_tryhandglose_871", lookAnim1="bodyBabynormalsitn_lookrufocopy4_868",
        thinkAnim="bodyBabynormalsitnthinkL4321copy_857", pushAnim="bodyBabyrufopull_872",
        biteAnim="bodyBabyrufobitehand_873", lookWatch="bodyBabynormalsitn_lookrufocopy7_870",
        thinkRufoCrib="bodyBabynormalsitnthinkL4321copy4_858", clap=None),
        faces={"clap1": "+👏", "lookAnim2": "👀🧤", "tryAnim": "👧🧤", "lookAnim1": "👀", "thinkAnim": "🤔",
               "pushAnim": "✋", "biteAnim": "😣", "lookWatch": "⌚", "thinkRufoCrib": "🤔"})
    character(lib, "kfNuvi2_L4", "Nuvi", "👧", dict(
        {"blank": None}, **MOODS, thinkSuit="Babystnd3_4normalthinkabtnightsuit_916", bookAnim="Babystnd3_4storybook_924",
        lookRufo="Babystnd3_4normalrufo_915", pamperAnim="Babystnd3_4pamper_927",
        poemAnim="Babystnd3_4twinkletwinkle_930", fr_d1="Babystnd3_4D1copy_929", prayerAnim="Babystnd3_4prayer_931",
        laugh=None),
        faces={"thinkSuit": "🤔", "bookAnim": "📖", "lookRufo": "👀", "pamperAnim": "🤗", "poemAnim": "🎶",
               "fr_d1": "🗨️", "prayerAnim": "🙏"})
    character(lib, "kfNuvi3_L4", "Nuvi", "👧", dict({"blank": None}, **MOODS, sleeping=None), box=(110, 90),
              faces={"sleeping": "😴"})
    character(lib, "kfRufo_L4", "Rufo", "👶", {
        "normal": None, "sad": None, "cry": None, "normal1": None, "sad1": None, "cry1": None, "blank": None,
        "sleepMode": None, "sleepMode1": None, "rattleAnim": "bro_side_babynormal28_rattlecopy_628",
        "throwAnim": "bro_side_babyrattlethrow_941", "laugh1": None, "prayerAnim": None, "sleepAnim1": None},
        box=(90, 76), faces={"sleepMode": "😪", "sleepMode1": "😪👕", "rattleAnim": "👶🪇", "throwAnim": "👶🪇",
                             "prayerAnim": "🙏", "sleepAnim1": "😴"})
    character(lib, "kfRufo1_L4", "Rufo", "👶", {
        "normal": None, "sad": None, "cry": None, "blank": None, "laugh": None, "clap": None, "gloveAnim": None,
        "gloveCry": None, "touchAnim": "rufo_dogtouch_884", "sleepAnim": "rufo_sleepingmode_257",
        "bendyPlayAnim": None}, box=(96, 100),
        faces={"gloveAnim": "👶🧤", "gloveCry": "😭🧤", "touchAnim": "👶🐕", "sleepAnim": "😪", "bendyPlayAnim": "👶🪱"})
    character(lib, "kfInnerRufo_L4", "Rufo", "👶", {"normal": None, "sad": None, "cry": None}, box=(64, 64), size=8)
    lib.add("kfInnerMc_L4", children=[place("rufo", "kfInnerRufo_L4", 0, -10)])
    lib.add("kfWalker_L4", frames=3, labels={"empty": 1, "normal": 2, "walkAnim": 3}, autoPlay=False,
            actions={"1": "stop", "2": "stop", "3": "stop"},
            look=look("🛒", (100, 110), "roundRect", "#f4f0ff", "#b8a0d8", "walker: {label}", 9),
            frameLooks={"3": {"emoji": "🛒💨"}}, children=[place("innerMc", "kfInnerMc_L4", 0, 0, at="2-3")],
            mouseChildren=False)
    prop(lib, "kfDog1_L4", "🐕", "robot dog", frames=5, box=(76, 64),
         labels={"idle": 1, "blank": 2, "normal": 3, "walkAnim": 4, "danceAnim": 5},
         frame_looks={"2": EMPTY, "4": {"emoji": "🐕💨"}, "5": {"emoji": "🐕🎶"}},
         children=[place("", "Normaldogrobbowalk_897", 0, 0, at=4)])
    lib.add("kfTwister1_L4", frames=3, labels={"play": 1, "away": 2, "blank": 3}, autoPlay=False,
            actions={"1": "stop", "2": "stop", "3": "stop"}, look=look("🐸", (56, 56), caption="twister", size=8),
            frameLooks={"2": {"emoji": "🐸💤"}, "3": EMPTY}, mouseEnabled=False, mouseChildren=False)
    lib.add("blanket1_943", frames=2, look=look("🟦", (130, 40), "roundRect", "#c8d8ff", None, "blanket", 8),
            frameLooks={"2": {"emoji": "🟦", "box": [130, 40], "caption": "blanket on Rufo", "fill": "#a8c0ff"}})
    for name, emoji, box in (("crib", "🛏️", (150, 110)), ("crib1", "", (150, 20))):
        decor(lib, "kf_" + name + "_L4", emoji, box, "#eef2fb", "crib" if emoji else "")
    for name, emoji, caption in (("cow1", "🐄", "cow"), ("rattle1", "🪇", "rattle"), ("ball1", "⚽", "ball"),
                                 ("bone1", "🦴", "bone")):
        decor(lib, "kf_" + name + "_L4", emoji, (36, 36), "#00000000", caption)
    lib.add("kfBlackPatch_L4", look=look("", (800, 480), "rect", "#10102890"), mouseEnabled=False)
    lib.add("nightptch_944", children=[place("blackP", "kfBlackPatch_L4", 0, 0, mouseEnabled=False)])
    for name, emoji, off, box in (("lamp", "💡", "🔦", (56, 56)), ("swichMc", "🔛", "📴", (46, 46))):
        lib.add("kf_" + name + "_L4", frames=2, autoPlay=False, actions={"1": "stop", "2": "stop"},
                look=look(emoji, box, caption=name if name == "lamp" else "switch", size=8),
                frameLooks={"2": {"emoji": off}}, mouseEnabled=False, mouseChildren=False)
    lib.add("kf_light_L4", frames=2, autoPlay=False, actions={"1": "stop", "2": "stop"},
            look=look("🔆", (50, 44), caption="light", size=8), frameLooks={"2": {"emoji": "🌙"}},
            children=[place("", "nightptch_944", 400 - 470, 240 - 80, at=2)], mouseEnabled=False, mouseChildren=False)

    toys = {"dog": ("🐕", "robot dog"), "glove": ("🧤", "glove"), "bendy": ("🪱", "bendy toy"),
            "twister": ("🐸", "twister"), "bone": ("🦴", "bone"), "ball": ("⚽", "ball"), "cow": ("🐄", "toy cow"),
            "dress": ("👕", "night suit"), "book": ("📖", "story book"), "rattle": ("🪇", "rattle")}
    for name, (emoji, caption) in toys.items():
        prop(lib, "kf_" + name + "_L4", emoji, caption, box=(58, 58))
        copy_of(lib, "kfD" + name + "_L4", emoji, caption)
    copy_of(lib, "kfDnuvi_L4", "👧", "Nuvi", box=(80, 80))
    copy_of(lib, "kfDrufo_L4", "👶", "Rufo", box=(80, 80))

    for name, (box, _) in ZONES.items():
        zone(lib, "kfZone_" + name + "_L4", box)
    ask_bubbles(lib, "L4", {"H": ("hintbubblenuvist4_948", HEROINE_WISHES),
                            "B": ("hintbubble1copy5_951", BROTHER_WISHES)}, WISH_EMOJI,
                tails={"B": (-100, 40)})  # Rufo's bubble stands beside him, left or right as it is turned

    decor(lib, "kfShelf_L4", "", (380, 164), "#e9dcc8", "toy shelf")  # the lower row clear of the upper's words
    decor(lib, "kfBed_L4", "🛏️", (260, 130), "#f4e4f4", "Nuvi's bed")
    decor(lib, "kfRug_L4", "", (420, 130), "#e8f0d8", "rug", shape="ellipse")

    scene = [place("", "kfShelf_L4", 280, 163), place("", "kfBed_L4", 640, 205), place("", "kfRug_L4", 560, 410),
             place("lamp", "kf_lamp_L4", 480, 200), place("swichMc", "kf_swichMc_L4", 770, 110),
             place("crib", "kf_crib_L4", 300, 385), place("crib1", "kf_crib1_L4", 300, 335)]
    scene += [place(name, "kf_" + name + "_L4", x, y) for name, (x, y) in SHELF.items()]
    scene += [place("dog1", "kfDog1_L4", 720, 430), place("twister1", "kfTwister1_L4", 560, 440),
              place("bone1", "kf_bone1_L4", 660, 455), place("ball1", "kf_ball1_L4", 780, 455),
              place("rattle1", "kf_rattle1_L4", 200, 455), place("walker", "kfWalker_L4", 520, 320),
              place("rufo", "kfRufo_L4", 300, 372), place("cow1", "kf_cow1_L4", 352, 352),
              place("blanket1", "blanket1_943", 300, 430),
              place("rufo1", "kfRufo1_L4", 150, 330),
              place("nuvi", "kfNuvi_L4", 590, 200), place("nuvi3", "kfNuvi3_L4", 575, 230),
              place("nuvi1", "kfNuvi1_L4", 650, 310), place("nuvi2", "kfNuvi2_L4", 405, 285),
              place("light", "kf_light_L4", 470, 80)]
    scene += [place(name, "kfZone_" + name + "_L4", x, y) for name, (_, (x, y)) in ZONES.items()]
    hint_hand(lib, "kfHintHand_L4", HINTS, scene)
    scene += hud()
    scene += copies_offstage([("D" + name, "kfD" + name + "_L4") for name in list(toys) + ["nuvi", "rufo"]])
    scene += on_top([place("bubbleH", "hintbubblenuvist4_948", 590, 93),
                     place("bubbleB", "hintbubble1copy5_951", 185, 311, scaleX=-1)], "kfHintHand_L4")
    level_symbol(lib, "Step4_Kinfold", "#eef0fa", scene)
