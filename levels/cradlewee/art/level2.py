"""Level 2: the nursery where Nuvi prepares the crib. Her first place in front of her mother, her three
places at the crib (one clip drawn at the centre, on the left or on the right by its pose), the crib that
fills up frame by frame, the cupboard door over the shelf with the bumpers and the pillow, the things for
the crib, the drop zones, the bubbles and the hint hand."""

from artlib import child, copy, drawn, frames_prop, hint_hand, holder, look, pose
from shared import hud, top

AT = {"baby1": (502, 320), "baby": (400, 300), "mom": (150, 300), "crib": (400, 400), "door": (635, 215)}

SIDE_X = 92


def side_of(label):
    if label.endswith("_left") or label in ("move_left", "right_to_left", "small_bumper", "blanket", "music_toy"):
        return -SIDE_X
    if label.endswith("_right") or label in ("move_right", "left_to_right", "small_bumper1", "pillow", "doll",
                                             "hanging_toy"):
        return SIDE_X
    return 0


def poses(lib):
    for name, frames, labels in [
        ("bodyBabynuvisayyesmom_550", 27, {"starttalk": 4}),
        ("nuvifront_01_551", 10, None),
        ("bodyBabyfbedsheet_580", 16, None), ("bodyBabylongbumper_594", 15, None),
        ("bodyBabysidebumper_602", 16, None), ("bodyBabysidebumper2_605", 15, None),
        ("bodyBabyblanket_606", 18, None), ("bodyBabypillow_608", 15, None), ("bodyBabyrattle_639", 19, None),
        ("bodyBabydoll_640", 17, None), ("bodyBabymusictoy_641", 19, None), ("bodyBabyhangingtoy_609", 24, None),
        ("bodyBabynuvipreparedbrotherbed_643", 42, None), ("bodyBabylittlebrother_644", 16, None),
        ("nuvifront_02_596", 3, None), ("nuvifront_02acopy_601", 5, None), ("nuvifront_02a_600", 5, None),
        ("nuvifront_02c_597", 3, None), ("nuvifront_02d_598", 3, None),
        ("bodyBabylookatwillbeonthebedsheet_649", 7, None),
        ("bodyBabynormaltalk_574", 16, None), ("bodyBabynormaltalkleft_647", 15, None),
        ("bodyBabynormaltalkright_648", 16, None),
        ("momcomenormalgoingout_560", 10, None),
        ("momcomeMomsay_557", 28, {"startTalk": 6}), ("momcomeMomsaycopy2_558", 30, {"startTalk": 6}),
    ]:
        pose(lib, name, frames, labels)
    walker = [child("mom1", "momcomenormalgoingout_560")]
    pose(lib, "Symbol100_559", 5, None, walker)
    pose(lib, "Symbol100copy2a_563", 8, None, walker)
    pose(lib, "coming_565", 8, None, walker)
    # The mother's dinner talk: from "startTalk" to "endTalk", replayed by the level.
    pose(lib, "L2_momTalk", 12, {"startTalk": 1, "endTalk": 12}, None)
    lib.symbols["L2_momTalk"]["actions"] = {"12": "stop"}
    # Nuvi carries the bed sheet to the crib at her side.
    lib.symbols["bodyBabyfbedsheet_580"]["look"] = look(drawn("sheet")) | {"box": [-78, -10, 40, 40]}


def characters(lib):
    nuvi = "👧"
    families = []
    for f in ("", "_left", "_right"):
        families += [("normal" + f, None, nuvi), ("watch" + f, None), ("tense" + f, None), ("sob" + f, None),
                     ("cry" + f, None)]
    holder(lib, "L2_nuviFront", "Nuvi", nuvi, [
        ("normal", None), ("watch", None), ("tense", None), ("sob", None), ("cry", None),
        ("yes_mom", "bodyBabynuvisayyesmom_550", "🙋"), ("move_front", "nuvifront_01_551", "🚶‍♀️")])
    holder(lib, "L2_nuviCrib", "Nuvi", nuvi, families + [
        ("look_down", "bodyBabylookatwillbeonthebedsheet_649", "👇"), ("bed_sheet", "bodyBabyfbedsheet_580"),
        ("long_bumper", "bodyBabylongbumper_594", "🟦"), ("small_bumper", "bodyBabysidebumper_602", "🟪"),
        ("small_bumper1", "bodyBabysidebumper2_605", "🟪"), ("blanket", "bodyBabyblanket_606", "🟫"),
        ("pillow", "bodyBabypillow_608", "🛌"), ("rattle", "bodyBabyrattle_639", "🪇"),
        ("doll", "bodyBabydoll_640", "🪆"), ("music_toy", "bodyBabymusictoy_641", "🎵"),
        ("hanging_toy", "bodyBabyhangingtoy_609", "🎠"), ("clap_right", None), ("laugh_right", None),
        ("laugh", None), ("prepared_bed", "bodyBabynuvipreparedbrotherbed_643", "✨"),
        ("touch_baby", "bodyBabylittlebrother_644", "🤲"), ("end_laugh", None),
        ("move_left", "nuvifront_02_596"), ("move_right", "nuvifront_02c_597"),
        ("left_to_right", "nuvifront_02a_600"), ("right_to_left", "nuvifront_02acopy_601"),
        ("right_to_center", "nuvifront_02d_598"),
        ("talk", "bodyBabynormaltalk_574"), ("talk_left", "bodyBabynormaltalkleft_647"),
        ("talk_right", "bodyBabynormaltalkright_648")], shift=side_of)
    lib.add("L2_brotherAsleep", look=look("😴", (34, 34), "ellipse", "#fffbe0", "#e0c070", "brother", 8))
    sleeping = lambda frames: child("brother", "L2_brotherAsleep", 26, 14, **frames)
    holder(lib, "L2_mom", "Mom", "👩", [
        ("normal", None), ("talk_to_nuvi", "momcomeMomsay_557", "💬"), ("go_out", "Symbol100_559", "🚶‍♀️"),
        ("come_in", "coming_565", "🚶‍♀️"), ("normal_sleep", None, "🤱"),
        ("talk_to_nuvi_sleep", "momcomeMomsaycopy2_558", "🤱"), ("without_baby", None), ("laugh", None),
        ("talk_without_baby", "L2_momTalk", "🍲"), ("go_out_without_baby", "Symbol100copy2a_563", "🚶‍♀️")],
        fill="#f3e6ff", pose_name="mom1", extra=[sleeping({"from": 5, "to": 6})])


def scenery(lib):
    lib.add("L2_room", look=look("", (800, 480), "rect", "#eef6ff") | {"box": [0, 0, 800, 480]},
            children=[child("", "L2_floor", 400, 420)], mouseChildren=False)
    lib.add("L2_floor", look=look("", (800, 120), "rect", "#d9c8e8"), mouseEnabled=False)
    lib.add("L2_cupboard", look=look("", (150, 170), "roundRect", "#e9d2b0", "#b08a60", "cupboard", 10),
            mouseEnabled=False)
    # The crib fills up: one frame per step, its label the last thing put in. A bumper is drawn lying in the
    # bed, so that one already put in is not taken for the one still on the shelf.
    crib = ["🛏️", "🛏️", "🛏️", "✨", "🗄️", "🛏️🟦", "🛏️🟦", "🛏️🟪", "🛏️🟪", "🟫", "🛌", "🪇", "🪆", "🎵", "🎠", "😴"]
    frames_prop(lib, "L2_crib", "crib · {label}", crib, box=(220, 84), fill="#f6e9ff",
                labels={"empty": 1, "fitted_sheet": 2, "bed_sheet": 3, "clean_bed_sheet": 4, "locker": 5,
                        "long_bumper": 6, "long_bumper1": 7, "hanging_toy": 15, "sleep": 16},
                children=[child("", "L2_cribSheet", -84, 0, at=3), child("bed_sheet", "L2_sheet", 0, -6, at=3)],
                mouse=False)
    lib.add("L2_cribSheet", look=look(drawn("sheet"), (40, 40)), mouseEnabled=False)  # laid in, to smooth out
    # The unlabelled frames between the second long bumper and the hanging toy name what was put in.
    for frame, caption in zip(range(8, 15), ["small bumper", "small bumpers", "blanket", "pillow", "rattle", "doll",
                                             "music toy"]):
        lib.symbols["L2_crib"]["frameLooks"][str(frame)] = {"emoji": crib[frame - 1], "caption": "crib · " + caption}
    sheet_looks = {str(f): {"caption": "smooth me"} for f in range(1, 11)}
    sheet_looks["10"] = {"emoji": "✨", "caption": "smooth"}
    lib.add("L2_sheet", frames=10, look=look("〰️", (120, 40), "roundRect", "#ffffffc0", None, "smooth me", 9),
            frameLooks=sheet_looks, actions={"1": "stop"}, mouseEnabled=False)
    # The cupboard door: closed on frame 1 over the shelf, open on 2 to 7, swung aside.
    door = {str(f): {"box": [60, -75, 36, 150], "emoji": "", "caption": "open"} for f in range(2, 8)}
    lib.add("L2_door", frames=7, labels={"closed": 1, "open": 2, "open2": 7},
            look=look("🚪", (112, 150), "roundRect", "#c99a6a", "#8a6a40", "door", 10), frameLooks=door,
            actions={str(f): "stop" for f in range(1, 8)}, mouseChildren=False)
    bumpers = ["🟦", "🟦", "🟪", "🟪", ""]
    lib.add("L2_bumpers", frames=5, labels=["two_long", "one_long", "two_small", "one_small", "none"],
            look=look("🟦", (46, 40), caption="bumpers", size=9),
            frameLooks={"2": {"caption": "one long bumper"}, "3": {"emoji": "🟪", "caption": "two small bumpers"},
                        "4": {"emoji": "🟪", "caption": "one small bumper"}, "5": {"box": [-400, -400, 1, 1], "paint": False}},
            actions={str(f): "stop" for f in range(1, 6)}, mouseChildren=False)
    lib.add("L2_pillowHome", look=look("🛌", (46, 34), caption="pillow", size=9), mouseChildren=False)
    lib.add("L2_decor", look=look("", (10, 10), paint=False), mouseEnabled=False)
    lib.add("Symbol87_513", look=look("", (110, 120), "rect", "#f3e4cc", "#c8a878", "shelf", 9),
            children=[child("long_bumper", "L2_decor", 0, -40), child("small_bumper", "L2_decor", 0, 40),
                      child("pillow", "L2_pillowHome", -38, 2), child("bumper", "L2_bumpers", -35, -1)])


def props(lib):
    item = lambda name, emoji, caption: lib.add(name, look=look(emoji, (50, 46), "roundRect", "#ffffffb0", None,
                                                                caption, 9), mouseChildren=False)
    for name, emoji, caption in [("fitted_sheet", "🛏️", "fitted sheet"), ("bed_sheet", drawn("sheet"), "bed sheet"),
                                 ("locker", "🗄️", "locker"), ("blanket", "🟫", "blanket"), ("rattle", "🪇", "rattle"),
                                 ("doll", "🪆", "doll"), ("music_toy", "🎵", "music toy"),
                                 ("hanging_toy", "🎠", "hanging toy"), ("pacifier", drawn("dummy"), "pacifier")]:
        item("L2_" + name, emoji, caption)
        copy(lib, "L2_D" + name, [emoji], caption, (50, 50))
    copy(lib, "L2_Dlong_bumper", ["🟦"], "long bumper", (50, 50))
    copy(lib, "L2_Dsmall_bumper", ["🟪"], "small bumper", (50, 50))
    copy(lib, "L2_Dpillow", ["🛌"], "pillow", (50, 50))
    copy(lib, "L2_Dbrother", ["😴", "😴", "👶"], "brother", (56, 56))


HOMES = {"fitted_sheet": (569, 148), "bed_sheet": (520, 428), "locker": (744, 430), "blanket": (250, 440),
         "rattle": (60, 432), "doll": (130, 432), "music_toy": (673, 376), "hanging_toy": (190, 440),
         "pacifier": (600, 440)}

HAND = {"drop_crib": AT["crib"], "drop_locker": (270, 352), "give_to_baby": AT["baby"],
        "give_to_baby2": AT["baby"], "door1": AT["door"]}


def add_level2(lib):
    poses(lib)
    characters(lib)
    scenery(lib)
    props(lib)
    hint_hand(lib, "L2_hand", HAND)
    at = lambda name, symbol, **more: child(name, symbol, AT[name][0], AT[name][1], **more)
    children = [
        child("", "L2_room", 0, 0),
        child("", "L2_cupboard", 640, 215),
        child("table", "Symbol87_513", 640, 210),
        child("hitDoor", "L2_door", AT["door"][0], AT["door"][1]),
        at("crib", "L2_crib"),
    ]
    for name, (x, y) in HOMES.items():
        children.append(child(name, "L2_" + name, x, y))
    children.append(children.pop(children.index(child("fitted_sheet", "L2_fitted_sheet", *HOMES["fitted_sheet"]))))
    children += [at("mom", "L2_mom"), at("baby1", "L2_nuviFront"), at("baby", "L2_nuviCrib")]
    for name, (x, y, sx, sy) in {"hitCrib": (400, 400, 2.3, 1.0), "hitLocker": (270, 352, 0.8, 0.7),
                                 "hitDoor1": (600, 300, 0.5, 0.5), "hitDoor2": (720, 300, 0.5, 0.5)}.items():
        children.append(child(name, "cwZone", x, y, scaleX=sx, scaleY=sy))
    for name in list(HOMES) + ["long_bumper", "small_bumper", "pillow", "brother"]:
        children.append(child("D" + name, "L2_D" + name, -300, 240))
    children += [
        child("hint", "hintanimationhs02_675", 502.2, 226.45),
        child("hintM", "hintanimationthinkingnuviste03_784", 150, 205),
        child("hand", "L2_hand", 0, 0),
    ]
    children += hud(2) + top()
    lib.add("Step2_Cradlewee", children=children)
