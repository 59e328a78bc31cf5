"""Level 1: the living room. Nuvi's five places (sofa, window, crib, door, table), the friends at the door
and at the crib, the parents, the toys, the props, the cars outside the window, the drop zones, the
bubbles and the hint hand."""

from artlib import BELOW, child, copy, frames_prop, hint_hand, holder, look, moving, pose
from shared import hud, top

NUVI = "👧"

# Places, in stage units. The heroine's bubble positions that the level sets are (270, 214.4) at the
# crib (mirrored), (700, 214.4) at the sofa, (597, 231.4) at the window, (265, 228) at the door and
# (600, 257.4) at the table; its tail points down to the left (to the right where mirrored) at Nuvi,
# and at the door it stays clear of the faces of the friends and parents who stand there.
AT = {
    "baby1": (640, 310), "baby2": (537, 326), "baby3": (330, 310), "baby4": (215, 337), "baby5": (540, 352),
    "boy11": (45, 232), "girl1": (105, 222), "boy21": (165, 232), "mom1": (70, 232), "dad1": (150, 232),
    "boy12": (163, 330), "girl2": (250, 300), "boy22": (420, 300), "mom2": (470, 398), "dad2": (745, 310),
    "cat1": (200, 436), "rabbit1": (420, 432), "crib": (330, 415),
}

# Drop zones; Nuvi's sofa zone covers the whole sofa as drawn and her seat on it, so that she is set down
# wherever the sofa her bubble shows is dropped on (the father's seat lies within it; his drop is another's).
ZONES = {
    "hitCrib": (330, 355, 1.6, 1.5), "hitSofa": (690, 326, 2.1, 1.32), "hitWindow": (537, 326, 1.0, 1.0),
    "hitDoor": (215, 337, 1.0, 1.0), "hitTable": (540, 352, 1.0, 1.0), "hitBoy1": (163, 330, 0.66, 0.86),
    "hitGirl1": (250, 300, 0.66, 0.86), "hitBoy2": (420, 300, 0.66, 0.86), "hitCrib1": (330, 415, 1.3, 0.6),
    "hitSofa1": (745, 310, 0.9, 1.1),
}

# Where friends stand close beside a place (Mia left of the crib's, Leo left of the door's), its finger
# points up at it from below, clear of their faces: the crib's from the crib's top, at Nuvi's name, which
# takes her taps and drops too.
HAND = {
    "mom": AT["mom1"], "boy1": AT["boy11"], "girl": AT["girl1"], "boy2": AT["boy21"],
    "hitCrib": (AT["baby3"][0], AT["crib"][1] - 58, BELOW), "hitSofa": AT["baby1"], "hitWindow": AT["baby2"],
    "hitDoor": AT["baby4"] + (BELOW,),
    "hitTable": AT["baby5"], "hitBoy1": AT["boy12"], "hitGirl1": AT["girl2"], "hitBoy2": AT["boy22"],
    "hitSofa1": AT["dad2"], "crib": AT["crib"],
}


def poses(lib):
    small = lambda name, emoji: lib.add(name, look=look(emoji, (26, 26)), mouseEnabled=False)
    small("L1_toyCat", "🐱")
    small("L1_toyRabbit", "🐰")
    small("L1_glassInHand", "🥤")
    lib.add("L1_phoneLines", frames=4, look=look("☎️", (30, 24), caption="line {frame}", size=8),
            actions={"1": "stop", "2": "stop", "3": "stop", "4": "stop"}, mouseEnabled=False)
    lib.add("L1_phoneBubble", look=look("", (46, 34), "roundRect", "#ffffff", "#99aacc"),
            children=[child("hint", "L1_phoneLines", 0, -2)], mouseEnabled=False, mouseChildren=False)
    toys = [child("cat1", "L1_toyCat", -30, 30), child("rabbit1", "L1_toyRabbit", 30, 32)]
    bubble1 = [child("bubble1", "L1_phoneBubble", 50, -62)]
    for name, frames, labels, children in [
        ("baby3_4sitting_normalcopy_301", 35, None, None),
        ("baby3_4sitting_angry_267", 19, {"talkStart": 2}, None),
        ("baby3_4sitting_juice_302", 12, None, [child("glass", "L1_glassInHand", 24, 6)]),
        ("baby3_4sitting_juicedes_305", 9, None, None),
        ("baby3_4sitting_nuvireact_270", 46, {"talkStart": 10}, None),
        ("baby3_4sitting_nuvireactcopy_271", 46, None, None),
        ("baby3_4sitting_talkwithmom_272", 73, {"talkStart": 20, "talkStart2": 45}, bubble1),
        ("baby3_4sitting_talkwithfriends_285", 102, None, bubble1),
        ("baby3_4sitting_tvremote_278", 22, None, None),
        ("baby3_4sitting_tvoff_283", 24, None, None),
        ("baby3_4sitting_lookonclock__284", 21, None, None),
        ("baby3_4sitting_think_306", 7, None, None),
        ("baby3_4sitting_sayyeahmom_300", 26, None, None),
        ("bodyBaby3_4lookoutside_235", 19, None, None),
        ("bodyBaby3_4tense_sad_236", 7, None, None),
        ("bodyBabybeat_slap_372", 46, None, None),
        ("bodyBabynuvicallthefriends_403", 30, None, None),
        ("bodyBabynuvinuvisaymomexpression_404", 26, None, None),
        ("bodyBaby3_4openthedoor_361", 34, None, None),
        ("bodyBaby3_4mybrother_362", 48, {"talkStart2": 36}, None),
        ("bodyBaby3_4jumping_363", 12, None, None),
        ("bodyBabynuvitrytolookbaby_354", 25, None, None),
        ("bodyBabynuvitrytolookbabycopy_356", 25, None, None),
        ("bodyBabysobbingcopy_353", 13, None, None),
        ("inmom_357", 7, None, None),
        ("bodyBabylookonbaby_359", 33, None, None),
        ("bodyBabyeatinglollypop_351", 31, None, None),
        ("bodyBabyhappy_342", 12, None, None),
        ("bodyBabyNuviL_390", 5, None, toys),
        ("bodyBabypickthecat_394", 21, None, toys[1:]),
        ("bodyBabyNuviR_396", 5, None, toys[1:]),
        ("bodyBabyNuviRcopy_397", 5, None, toys),
        ("bodyBabypicktherabbit_401", 26, None, None),
        ("bodyBabyNuviRtoL_400", 5, None, None),
        ("Mc_boy_hellonuvicopy_331", 22, {"talkStart": 3}, None),
        ("Mc_boy_normallookcribcopy_333", 22, None, None),
        ("Mc_Baby02standlookcrib_say_nice_165", 22, None, None),
        ("mc_new_bay_lookoncribcopy_174", 19, None, None),
        ("momenter_325", 5, None, None),
        ("catlaugh_jumpsnow_461", 19, None, None),
        ("cattablemeow_462", 25, None, None),
        ("Mc_rabbit_jump_454", 13, None, None),
        ("Mc_rabbit_catchball_455", 27, None, None),
        ("doorbell1_195", 10, None, None),
    ]:
        pose(lib, name, frames, labels, children)


def nuvi(lib, name, states, **more):
    """Nuvi at one of her places, named under her: her moods' faces alone do not say who she is (at the
    table her name would lie on the things there)."""
    return holder(lib, name, "Nuvi", NUVI, states, named=True, **more)


def characters(lib):
    moods = [("watch", None), ("tense", None), ("sob", None)]
    nuvi(lib, "L1_nuviSofa", [
        ("normal", None), ("lollypop", "baby3_4sitting_normalcopy_301"), ("lollypop1", "baby3_4sitting_normalcopy_301"),
        ("angry", "baby3_4sitting_angry_267"), ("juice", "baby3_4sitting_juice_302"),
        ("glass_remove", "baby3_4sitting_juicedes_305"), ("talk_with_mom", "baby3_4sitting_talkwithmom_272"),
        ("talk_with_friend", "baby3_4sitting_talkwithfriends_285"),
        ("react", "baby3_4sitting_nuvireact_270"),  # frame 9: her reaction after the juice
        ("laugh", None), ("tv_on", "baby3_4sitting_tvremote_278", "📺"), ("laugh_remote", None),
        ("tv_off", "baby3_4sitting_tvoff_283", "📺"), ("clock", "baby3_4sitting_lookonclock__284", "🕰️"),
        ("think", "baby3_4sitting_think_306"), ("yeah_mom", "baby3_4sitting_sayyeahmom_300", "🙌")] + moods)
    nuvi(lib, "L1_nuviWindow", [
        ("normal", None), ("look_outside", "bodyBaby3_4lookoutside_235"), ("sad_window", "bodyBaby3_4tense_sad_236", "😞")]
        + moods)
    nuvi(lib, "L1_nuviCrib", [
        ("normal", None), ("beat", "bodyBabybeat_slap_372", "😠"), ("move_left_c", "bodyBabyNuviL_390"),
        ("pick_cat", "bodyBabypickthecat_394", "🐱"), ("move_right_c", "bodyBabyNuviRcopy_397"),
        ("pick_rabbit", "bodyBabypicktherabbit_401", "🐰"), ("move_left_r", "bodyBabyNuviRtoL_400"),
        ("call_friend", "bodyBabynuvicallthefriends_403", "📣"), ("clap", None),
        ("say_mom", "bodyBabynuvinuvisaymomexpression_404", "🤩")] + moods, pose_name="baby", takes_name=True)
    nuvi(lib, "L1_nuviDoor", [
        ("normal", None), ("open_door", "bodyBaby3_4openthedoor_361", "🚪"), ("talk", "bodyBaby3_4mybrother_362"),
        ("clap_jump", "bodyBaby3_4jumping_363", "🤸")] + moods)
    holder(lib, "L1_nuviTable", "Nuvi", NUVI, [
        ("normal", None), ("normal1", None), ("try_to_look", "bodyBabynuvitrytolookbaby_354", "🦘"),
        ("try_to_look1", "bodyBabynuvitrytolookbabycopy_356", "🦘"), ("sad_crib", "bodyBabysobbingcopy_353", "😢"),
        ("move_near_crib", "inmom_357"), ("look_baby", "bodyBabylookonbaby_359"), ("clap1", "bodyBabyhappy_342"),
        ("end_laugh", None), ("watch1", None)] + moods)
    boy, girl, boy2 = "👦", "👱‍♀️", "🧒"
    holder(lib, "L1_boy1Door", "Leo", boy, [("normal", None), ("hello1", "Mc_boy_hellonuvicopy_331")], fill="#e3f0ff")
    holder(lib, "L1_girlDoor", "Mia", girl, [("normal", None)], fill="#fff0d8")
    holder(lib, "L1_boy2Door", "Sam", boy2, [("normal", None), ("look_baby", None)], fill="#e6ffe3")
    holder(lib, "L1_boy1Crib", "Leo", boy, [
        ("normal", "Mc_boy_normallookcribcopy_333"), ("say_wow", "Mc_boy_normallookcribcopy_333", "😮"), ("clap", None),
        ("hello", None), ("laugh", None)], fill="#e3f0ff")
    holder(lib, "L1_girlCrib", "Mia", girl, [
        ("normal", None), ("normal1", None), ("say_nice", "Mc_Baby02standlookcrib_say_nice_165", "😊"), ("clap", None),
        ("clap1", None), ("hello", None), ("move_right", None), ("laugh1", None)], fill="#fff0d8")
    holder(lib, "L1_boy2Crib", "Sam", boy2, [
        ("normal", None), ("say_dialog", "mc_new_bay_lookoncribcopy_174", "💬"), ("clap", None), ("look_baby", None),
        ("laugh", None)], fill="#e6ffe3")
    holder(lib, "L1_momDoor", "Mom", "👩", [("normal_out", None), ("come_in", "momenter_325", "🚶‍♀️"), ("normal_in", None)],
           fill="#f3e6ff")
    lib.add("L1_brotherInArms", look=look("👶", (34, 34), "ellipse", "#fffbe0", "#e0c070", "brother", 8),
            mouseChildren=False)
    holder(lib, "L1_momCrib", "Mom", "🤱", [("normal", None), ("tense", None), ("without_baby", None, "👩"),
                                         ("laugh", None, "😄")],
           fill="#f3e6ff", extra=[child("brother", "L1_brotherInArms", 28, 16, **{"from": 1, "to": 2})])
    lib.add("L1_dadDoor", look=look("👨", (66, 86), "roundRect", "#e0f4f4", "#70a0a0", "Dad", 10))
    holder(lib, "L1_dadSofa", "Dad", "👨", [("normal", None), ("tense", None), ("mobile", None), ("laugh", None)],
           fill="#e0f4f4")
    # The toys and their runaway twins.
    holder(lib, "Mc_catsitting_460", "cat", "🐱", [("jump", "catlaugh_jumpsnow_461", "🐱"),
                                                  ("call_nuvi", "cattablemeow_462", "😺"), ("normal", None, "🐱")],
           box=(54, 54), fill="#fff4e0", pose_name="cat")
    holder(lib, "L1_rabbit", "rabbit", "🐰", [("jump", "Mc_rabbit_jump_454", "🐰"),
                                             ("call_nuvi", "Mc_rabbit_catchball_455", "🐰"), ("normal", None, "🐰")],
           box=(54, 54), fill="#f0f4ff", pose_name="rabbit")
    hop = lambda dx, up: lambda f: (None, None) if f == 1 else (-dx * f, -up - abs(((f * 7) % 40) - 20))
    moving(lib, "catlaugh_jump1_242", "🐈", 43, hop(4, 0), caption="cat")
    # the rabbit hops over the crib, clear of its name
    moving(lib, "Mc_Rabbitgohereandthere_237", "🐇", 70, hop(2.5, 30), caption="rabbit")


def scenery(lib):
    lib.add("L1_room", look=look("", (800, 480), "rect", "#fbf1e4") | {"box": [0, 0, 800, 480]},
            children=[child("", "L1_floor", 400, 410)], mouseChildren=False)
    lib.add("L1_floor", look=look("", (800, 140), "rect", "#e8d2b4"), mouseEnabled=False)
    plain = lambda name, emoji, box, fill, caption: lib.add(
        name, look=look(emoji, box, "roundRect", fill, "#c0a890", caption, 10), mouseEnabled=False)
    plain("L1_window", "🪟", (110, 80), "#dff1ff", "window")
    plain("L1_sofa", "🛋️", (210, 80), "#f3c9d6", "sofa")
    plain("L1_table", "", (170, 30), "#d9b48a", "table")
    plain("L1_sideTable", "", (80, 26), "#d9b48a", "")
    frames_prop(lib, "L1_door", "door", ["🚪", "🌤️"], box=(92, 170), fill="#c99a6a", mouse=False)
    frames_prop(lib, "L1_tv", "TV", ["📺", "📺"], box=(100, 66), fill="#555566", mouse=False)
    lib.symbols["L1_tv"]["frameLooks"] = {"2": {"fill": "#9fd6ff", "caption": "TV on"}}
    frames_prop(lib, "L1_clock", "clock", ["🕰️", "🕰️"], box=(48, 48), mouse=False)
    frames_prop(lib, "L1_bell", "bell", ["🔔", "🔔"], box=(40, 40), mouse=False,
                children=[child("", "doorbell1_195", 0, 0, at=2)])
    lib.symbols["L1_bell"]["frameLooks"] = {"2": {"emoji": "🔔", "caption": "ding dong", "shape": "ellipse",
                                                  "fill": "#fff3a0"}}
    frames_prop(lib, "L1_crib", "crib", ["🛏️", "👶"], box=(130, 56), fill="#f6e9ff", labels=["empty", "baby"],
                mouse=False)
    # The car comes into the window, waits, and drives out of it again (gone on its last frame).
    drive = lambda stop_at, frames: lambda f: (None, None) if f == 1 or (f == frames and frames > stop_at) else (
        -60 + 60 * min(f, stop_at) / stop_at + (60 * (f - stop_at) / 8 if f > stop_at else 0), 0)
    moving(lib, "caranimaton_138", "🚗", 16, drive(8, 16), box=(40, 30), caption="car")
    moving(lib, "car2animaton_140", "🚙", 10, drive(10, 10), box=(40, 30), caption="parents' car")


def props(lib):
    frames_prop(lib, "L1_lollypop", "lollypop", ["🍭", ""], box=(46, 46))
    frames_prop(lib, "L1_mobile", "phone", ["📱", ""], box=(44, 46))
    frames_prop(lib, "L1_remote", "remote", ["🎛️", ""], box=(46, 44))
    frames_prop(lib, "L1_mobileDad", "dad's phone", ["📲", ""], box=(46, 46))
    frames_prop(lib, "L1_glass", "juice", ["🥤", "", "🫙"], box=(46, 50))
    lib.symbols["L1_glass"]["frameLooks"]["3"] = {"emoji": "🫙", "caption": "glass"}
    copy(lib, "L1_Dbaby", ["👧", "👧", "👧😟"], "Nuvi")
    copy(lib, "L1_Dboy1", ["👦"], "Leo")
    copy(lib, "L1_Dgirl", ["👱‍♀️"], "Mia")
    copy(lib, "L1_Dboy2", ["🧒"], "Sam")
    copy(lib, "L1_Dmom", ["🤱"], "Mom")
    copy(lib, "L1_Ddad", ["👨"], "Dad")
    copy(lib, "L1_Dbrother", ["👶"], "brother")
    copy(lib, "L1_Dlollypop", ["🍭"], "lollypop", (48, 48))
    copy(lib, "L1_Dglass", ["🥤", "🫙"], "juice", (48, 48))
    copy(lib, "L1_Dmobile", ["📱"], "phone", (48, 48))
    copy(lib, "L1_Dremote", ["🎛️"], "remote", (48, 48))
    copy(lib, "L1_DmobileDad", ["📲"], "dad's phone", (48, 48))


def add_level1(lib):
    poses(lib)
    characters(lib)
    scenery(lib)
    props(lib)
    hint_hand(lib, "L1_hand", HAND)
    at = lambda name, symbol, **more: child(name, symbol, AT[name][0], AT[name][1], **more)
    children = [
        child("", "L1_room", 0, 0),
        child("", "L1_window", 455, 170),
        child("car1", "caranimaton_138", 470, 178),
        child("car2", "car2animaton_140", 450, 182),
        child("door", "L1_door", 70, 245),
        child("tv", "L1_tv", 320, 135),
        child("clock", "L1_clock", 215, 100),
        child("bell", "L1_bell", 140, 140),
        child("", "L1_sofa", 690, 350),
        child("", "L1_table", 560, 448),
        child("", "L1_sideTable", 100, 455),
        at("crib", "L1_crib"),
        child("lollypop", "L1_lollypop", 510, 428),
        child("glass", "L1_glass", 560, 424),
        child("mobile", "L1_mobile", 610, 428),
        child("remote", "L1_remote", 775, 392),
        child("mobileDad", "L1_mobileDad", 100, 432),
        at("boy11", "L1_boy1Door"), at("girl1", "L1_girlDoor"), at("boy21", "L1_boy2Door"),
        at("mom1", "L1_momDoor"), at("dad1", "L1_dadDoor"),
        at("boy12", "L1_boy1Crib"), at("girl2", "L1_girlCrib"), at("boy22", "L1_boy2Crib"),
        at("mom2", "L1_momCrib"), at("dad2", "L1_dadSofa"),
        at("baby1", "L1_nuviSofa"), at("baby2", "L1_nuviWindow"), at("baby3", "L1_nuviCrib"),
        at("baby4", "L1_nuviDoor"), at("baby5", "L1_nuviTable"),
        at("cat1", "Mc_catsitting_460"), at("rabbit1", "L1_rabbit"),
        child("cat2", "catlaugh_jump1_242", AT["cat1"][0], AT["cat1"][1]),
        child("rabbit2", "Mc_Rabbitgohereandthere_237", AT["rabbit1"][0], AT["rabbit1"][1]),
    ]
    for name, (x, y, sx, sy) in ZONES.items():
        children.append(child(name, "cwZone", x, y, scaleX=sx, scaleY=sy))
    for name, symbol in [("Dbaby", "L1_Dbaby"), ("Dboy1", "L1_Dboy1"), ("Dgirl", "L1_Dgirl"), ("Dboy2", "L1_Dboy2"),
                         ("Dmom", "L1_Dmom"), ("Ddad1", "L1_Ddad"), ("Dbrother", "L1_Dbrother"),
                         ("Dlollypop", "L1_Dlollypop"), ("Dglass", "L1_Dglass"), ("Dmobile", "L1_Dmobile"),
                         ("Dremote", "L1_Dremote"), ("DmobileDad", "L1_DmobileDad")]:
        children.append(child(name, symbol, -500, 240))
    children += [
        child("hint", "hintanimationthinkingnuviste01a_426", 700, 214.4),
        child("hintB1", "hintanimationthinkingnuviste01boy1_430", 68, 140),
        child("hintB21", "hintanimationthinkingnuviste03_784", 194, 140),
        child("hintG", "hintanimationthinkingnuviste03_784", 262, 205),
        child("hintB2", "hintanimationthinkingnuviste03_784", 420, 215),
        child("hintD", "hintanimationthinkingnuviste03copy2_851", 730, 222),
        child("hand", "L1_hand", 0, 0),
    ]
    children += hud(1) + top()
    lib.add("Step1_Cradlewee", children=children)
