"""What the four Cradlewee levels share: the plain pose, zones and pointer, the HUD, the level-up popup,
the wish bubbles with their wish clips, and the placements of the HUD in a level."""

from artlib import POSE_STILL, child, drawn, look, text, wishes

# Wish and remark words, drawn with an emoji in the bubbles.
WISH_EMOJI = {
    "lollypop": "🍭", "lollypop1": "🍭", "juice": "🧃", "mobile": "📱", "mobile1": "📱", "remote": "📺",
    "baby1": "🧸", "baby2": "🛋️", "baby3": "🪟", "baby4": "🛋️", "baby5": "🚪", "baby6": "🛏️", "baby7": "🚪",
    "baby8": "🍽️", "mom": "👩", "dad": "👨", "brother1": "👶", "brother": "👶", "call_friend1": "👦",
    "call_friend2": "👧", "call_friend3": "👦", "dont_play": "🙅", "react1": "🤔", "no_mom": "😞",
    "call_friend": "☎️", "hurray": "🎉", "no_brother": "👶", "showCrib": "🛏️", "excited": "🤩",
    "welcome1": "🤗", "cute": "🥰", "want_to_see": "👀", "hello": "👋", "wow": "😮", "nice": "😊",
    "talk": "🗣️", "dialog": "🗣️", "yes_mom": "🙋", "fitted_sheet": "🛏️", "bed_sheet": drawn("sheet"),
    "bed_sheet1": "✋〰️", "locker": "🗄️", "long_bumper": "🟦", "long_bumper1": "🟦", "small_bumper": "🟪",
    "small_bumper1": "🟪", "blanket": "🟫", "pillow": "🛌", "rattle": "🪇", "doll": "🪆", "music_toy": "🎵",
    "hanging_toy": "🎠", "prepared_bed": "✨", "move_hand": "✋👶", "move_hand1": "✋👶", "stop_crying": "🤫",
    "baby_crying": "😭", "shee_potty": "💩", "mom3": "👩", "got_dirty_nappy": "💩", "dirty_nappy": "💩",
    "new_nappy": "🩲", "mom1": "👩", "doll1": "🪆", "princess_story": "👸", "book": "📖", "lamp": "💡",
    "mom2": "👩", "proud": "🥰", "dinner": "🍲", "check": "🩺", "want_quillo": "👶", "hungry": "🍼",
    "what_happen": "😮❓", "tissue": "🧻", "move_tissue": "✋", "powder": "🧴", "no_nuvi": "🙅",
    "sleeping_time": "🌙", "cloth": drawn("cloth"), "pacifier": drawn("dummy"),
}

# Level 1's heroine asks to be carried (Nuvi and the crib or sofa she is set down on, or an arrow the way
# to a place that nothing drawn stands on: the window, door and table are beside hers) and for the
# friends and things as drawn there.
WISH_EMOJI_L1 = {
    "baby1": "👧🛏️", "baby2": "👧🛋️", "baby3": "👧←", "baby4": "👧🛋️", "baby5": "👧←", "baby6": "👧🛏️",
    "baby7": "👧←", "baby8": "👧➡️", "call_friend2": "👱‍♀️", "call_friend3": "🧒", "juice": "🥤", "mom": "🤱",
    "remote": "🎛️",
}

# The side bubble (the mother's in level 4) asks for the wrapping blanket and the dummy as drawn there, and
# to be carried back to her place by the crib.
WISH_EMOJI_SIDE = {"blanket": "🌯", "pacifier": drawn("dummy")}
WISH_TEXT_SIDE = {"mom": "carry me back"}

# The heroine's bubble in levels 2 to 4: in level 3 she asks to be carried from the crib to the sofa and
# back to the crib with the infant in it.
WISH_EMOJI_MAIN = {"baby1": "👧🛋️", "baby2": "👧👶"}
WISH_TEXT_MAIN = {"baby1": "to the sofa", "baby2": "back to Quillo"}

# The father asks for his own phone as it is drawn, not for the one Nuvi has had.
WISH_EMOJI_DAD = {"mobile": "📲"}
WISH_TEXT_DAD = {"mobile": "my phone"}

# What a bubble says for the wishes and remarks whose label is not plain words.
WISH_TEXT = {
    "baby1": "play at the crib", "baby2": "to the sofa", "baby3": "to the window", "baby4": "to the sofa",
    "baby5": "open the door", "baby6": "to the crib", "baby7": "open the door", "baby8": "to the table",
    "call_friend1": "Leo, come", "call_friend2": "Mia, come", "call_friend3": "Sam, come",
    "react1": "hmm...", "call_friend": "call a friend", "showCrib": "come and see", "welcome1": "welcome!",
    "bed_sheet1": "smooth it", "move_hand": "stroke him", "move_hand1": "stroke him", "mom1": "Mom, over there",
    "mom2": "back to the sofa", "mom3": "Mom, come", "cloth": "the cloth", "doll1": "the doll", "want_quillo": "let me hold him",
    "move_tissue": "rub, rub", "no_nuvi": "no, Nuvi!", "yes_mom": "yes, Mom", "mom": "Mom, come",
    "lollypop1": "my lollypop", "mobile1": "my phone", "long_bumper1": "long bumper", "long_bumper": "a long bumper", "small_bumper1": "small bumper",
}

# Labels of the bubbles' wish clips. The heroine's bubble in level 1 has its own; the heroine's bubble in
# levels 2 to 4, the side bubbles and the father's bubble share theirs.
MAIN_L1 = ["lollypop", "baby1", "dont_play", "baby2", "juice", "react1", "baby3", "no_mom", "baby4", "mobile",
           "remote", "call_friend", "mobile1", "lollypop1", "hurray", "baby5", "no_brother", "showCrib",
           "baby6", "call_friend1", "call_friend2", "call_friend3", "excited", "baby7", "welcome1", "baby8",
           "mom", "dad", "want_to_see", "cute"]
B1_L1 = ["hello", "mom", "wow", "cute", "brother1"]
MAIN = ["yes_mom", "fitted_sheet", "bed_sheet", "bed_sheet1", "locker", "long_bumper", "long_bumper1",
        "small_bumper", "small_bumper1", "blanket", "pillow", "rattle", "doll", "music_toy", "hanging_toy",
        "prepared_bed", "brother", "move_hand", "move_hand1", "stop_crying", "baby1", "baby_crying", "baby2",
        "brother1", "lollypop", "shee_potty", "mom3", "got_dirty_nappy", "dirty_nappy", "new_nappy", "mom1",
        "doll1", "princess_story", "book", "lamp"]
SIDE = ["talk", "nice", "cute", "dialog", "mom2", "proud", "dinner", "check", "want_quillo", "hungry",
        "brother", "what_happen", "tissue", "move_tissue", "powder", "no_nuvi", "mom", "sleeping_time", "cloth",
        "blanket", "pacifier", "music_toy"]
DAD = ["mobile", "talk"]

BUBBLES = {
    # class name: (wish clip, cloud colour, tail tip); a tail points down at the one who asks, under it,
    # and level 1's heroine's down to the left, so that at the door it reaches her past the faces there
    "hintanimationthinkingnuviste01a_426": ("wishesNuvi_L1", "#fff6fbe8", [-60, 62]),
    "hintanimationthinkingnuviste01boy1_430": ("wishesB1_L1", "#f2f7ff", [0, 62]),
    "hintanimationhs02_675": ("wishesNuvi", "#fff6fbe8", [0, 62]),
    "hintanimationthinkingnuviste03_784": ("wishesSide", "#f2fff4", [0, 62]),
    "hintanimationthinkingnuviste03copy2_851": ("wishesDad", "#fffbe8", [0, 62]),
}


def add_shared(lib):
    lib.add(POSE_STILL, mouseEnabled=False, mouseChildren=False)
    # A zone: 100 by 100, drawn without paint; placements scale it.
    lib.add("cwZone", look=look(box=(100, 100), paint=False), actions={"1": "stop"})
    lib.add("cwPointer", look=look("👉", (40, 40)), mouseEnabled=False, mouseChildren=False)
    lib.add("cwPointerDown", look=look("👇", (40, 40)), mouseEnabled=False, mouseChildren=False)
    lib.add("cwPointerUp", look=look("👆", (40, 40)), mouseEnabled=False, mouseChildren=False)

    # HUD.
    # The happiness bar: its own look is the fill, one width per frame; an outline lies over it.
    fill = {str(f): {"box": [-75, -9, max(2, round(1.5 * f)), 18]} for f in range(1, 101)}
    # The heart rides the end of the fill, in steps of ten frames.
    hearts = [child("", "cwBarHeart", -75 + round(1.5 * min(100, f + 9)), 0, at="%d-%d" % (f, f + 9))
              for f in range(1, 101, 10)]
    lib.add("cwBar", frames=100, actions={"1": "stop"}, look=look("", (150, 18), "roundRect", "#ff8ab5"),
            frameLooks=fill, children=[child("", "cwBarFrame", 0, 0)] + hearts, mouseChildren=False)
    lib.add("cwBarFrame", look=look("", (150, 18), "roundRect", "#00000000", "#d0608a", "happiness", 9),
            mouseEnabled=False)
    lib.add("cwBarHeart", look=look("💗", (22, 22)), mouseEnabled=False)
    lib.add("cwHudStrip", look=look("", (800, 48), "rect", "#fff3f8e0"), mouseEnabled=False)
    lib.add("cwPause", frames=2, labels=["idle", "pressed"], actions={"1": "stop", "2": "stop"},
            look=look("⏸️", (44, 40), "roundRect", "#ffffff", "#9a8aa8", "pause", 9), frameLooks={"2": "▶️"},
            mouseChildren=False)
    lib.add("cwHandCursor", look=look("👈", (12, -9, 36, 36)), mouseEnabled=False, mouseChildren=False)
    lib.add("cwSoundPanel", look=look("", (128, 52), "roundRect", "#eef3ff80", "#a8b8e0"), mouseEnabled=False)
    # The social page's link and the portal's, each with its own picture and word.
    link = lambda name, emoji, word: lib.add(
        name, look=look(emoji, (40, 36), "roundRect", "#ffffff", "#9a8aa8", word, 9), mouseChildren=False)
    link("cwSocialButton", "👍", "Social")
    link("cwPortalButton", "🌐", "Portal")
    lib.add("Symbol96_571", children=[child("button_FB", "cwSocialButton", 454, 24),
                                      child("krowelHub", "cwPortalButton", 508, 24)])

    # The level-up popup: the score box with its texts, the smiley and the Next button.
    lib.add("levelupbtn_489", frames=3, labels={"locked": 1, "unlocked": 2},
            look=look("▶️", (120, 44), "roundRect", "#d8f5d0", "#5a9a50", "Next", 13),
            frameLooks={"1": {"fill": "#dddddd"}})
    lib.add("cwSmiley", frames=3, labels=["best", "middle", "worst"], actions={"1": "stop", "2": "stop", "3": "stop"},
            look=look("😀", (48, 48)), frameLooks={"2": "🙂", "3": "😐"}, mouseEnabled=False)
    lib.add("cwScoreBox", children=[
        text("title", "Well done!", -150, -110, 300, 34, 24, align="center", bold=True),
        text("scoreLabel", "score", -140, -62, 120, 24, 16),
        text("levelScore", "0", 10, -62, 130, 24, 18, align="right", bold=True),
        text("bonusLabel", "time bonus", -140, -30, 140, 24, 16),
        text("happyScore", "0", 10, -30, 130, 24, 18, align="right", bold=True),
        # the smiley and the Next button high in the box, the button's word well inside it
        child("mySmiley", "cwSmiley", 0, 16),
        child("btnNext", "levelupbtn_489", 0, 66),
    ])
    lib.add("Levelup_485", frames=18, labels={"play_in": 2, "rest": 10},
            look=look("", (340, 270), "roundRect", "#fffaf2", "#d08aa8"),
            frameLooks={"2-4": {"box": [-130, -100, 260, 210]}, "5-9": {"box": [-160, -125, 320, 255]}},
            children=[child("scoreBox", "cwScoreBox", 0, 0)])

    # The wish bubbles: closed on frame 1, opening on 2 to 4, resting open on "canAct".
    for name, labels in (("wishesNuvi_L1", MAIN_L1), ("wishesB1_L1", B1_L1), ("wishesNuvi", MAIN),
                         ("wishesSide", SIDE), ("wishesDad", DAD)):
        own = {"wishesNuvi_L1": WISH_EMOJI_L1, "wishesSide": WISH_EMOJI_SIDE,
               "wishesNuvi": WISH_EMOJI_MAIN, "wishesDad": WISH_EMOJI_DAD}.get(name, {})
        words = {"wishesNuvi": WISH_TEXT_MAIN, "wishesSide": WISH_TEXT_SIDE, "wishesDad": WISH_TEXT_DAD}.get(name, {})
        wishes(lib, name, labels, lambda w, own=own: own.get(w, WISH_EMOJI.get(w, "💭")),
               lambda w, words=words: words.get(w, WISH_TEXT.get(w, w.replace("_", " "))))
    # The bubble is drawn around its origin, so that the levels' mirroring leaves it where it is (the
    # bubble keeps its wish upright itself).
    for name, (wish_clip, fill, tail) in BUBBLES.items():
        lib.add(name, frames=5, labels={"canAct": 5},
                look=look("", (124, 78), "roundRect", fill, "#b8a0c0") | {"box": [-62, -39, 124, 78], "tail": tail},
                frameLooks={"2": {"box": [-30, -20, 60, 40]}, "3": {"box": [-46, -29, 92, 58]},
                            "4": {"box": [-56, -35, 112, 70]}},
                children=[child("hint", wish_clip, 0, -6)], mouseEnabled=False, mouseChildren=False)


def hud(level_number):
    """The HUD placements every level has, on top of its scene (the popup and the hand cursor last)."""
    return [
        child("", "cwHudStrip", 400, 24),
        text("txtTime", "00:00", 100, 10, 80, 30, 20, bold=True),
        text("scoreText", "0", 176, 10, 90, 30, 20, align="right", bold=True),
        child("gameBar", "cwBar", 350, 24),
        child("", "Symbol96_571", 0, 0),
        child("soundPannel", "cwSoundPanel", 650, 25),
        child("soundBn", "SoundSymbol_Cradlewee", 618, 24, scale=0.45),
        child("soundBnEffects", "SoundSymbol1_Cradlewee", 680, 24, scale=0.45),
        child("circleLogo", "NVLogo_Cradlewee", 562, 24, scale=0.45),
        child("btnPause", "cwPause", 770, 24),
    ]


def top(extra_before_popup=None):
    return (extra_before_popup or []) + [
        child("levelUp", "Levelup_485", 400, 250),
        child("bigHand", "cwHandCursor", -300, -300),
    ]
