"""Level 3: the nursery with the infant Quillo. Nuvi's two places (beside the crib, near the sofa), the
mother on the sofa and standing at the crib, the wide crib with the infant and his toys, the hanging toy,
the nappy things on the table, the bin, the drop zones, the bubbles and the hint hand."""

from artlib import ABOVE, child, copy, drawn, frames_prop, hint_hand, holder, look, pose
from shared import hud, top

# The crib's toys return to (398, 436), (473, 433) and (207, 418); the crib spans them.
AT = {"baby1": (477, 332), "baby2": (333, 330), "mom1": (155, 280), "mom2": (224, 258), "crib": (340, 410),
      "hanging_toy": (390, 210), "dust_bin": (640, 428)}

ZONES = {"hitBaby1": (477, 332, 0.8, 1.0), "hitBaby2": (333, 330, 0.8, 1.0), "hitMom1": (155, 280, 0.8, 1.0),
         "hitMom2": (224, 258, 0.8, 1.0), "hitCrib": (340, 410, 3.0, 0.8), "hitBrother": (246, 274, 0.5, 0.5),
         "hitBrother1": (340, 405, 1.0, 0.6), "hitNappy": (340, 425, 0.6, 0.35), "hitDustBin": (640, 428, 0.7, 0.7)}

# The crib's frame points down at its rattle, beside Quillo, not at his face.
HAND = {"put_brother": (398, 430, ABOVE), "nuvi3": AT["baby1"], "hitGirl1": AT["baby2"], "hitBaby1": AT["baby1"],
        "hitMom2": AT["mom2"], "mom1": AT["mom1"], "hitBro": AT["mom2"], "hanging_toy": AT["hanging_toy"],
        "dirty_nappy": (340, 425), "nappy": (668, 322), "dust_bin": AT["dust_bin"]}


def poses(lib):
    for name, frames, labels in [
        ("bodyBabyrattleanimation_705", 55, None), ("bodyBabysaystopcrying_707", 51, None),
        ("bodyBaby3_4continuouscrying_703", 24, {"startTallk": 2, "endTalk": 18}),
        ("momtouchbaby_734", 20, None), ("momcomerubsthehand_737", 19, {"talkStart": 2, "talkEnd": 15}),
        ("bodyBabylookonlittlebaby_710", 23, {"talkStart": 2, "talkEnd": 18}),
        ("hangingtoyanimation1_768", 58, None), ("bodyBabynuvisheeepotty_711", 28, None),
        ("bodyBabynuvicallingmama_712", 60, None), ("bodyBabysprinklepowder_713", 79, None),
        ("bro_side_babynormal1copy3_766", 65, None), ("bro_sidebabyMilkdrinkingdis_733", 16, None),
        ("momcomenormaldrinkmilk2_732", 10, None),
    ]:
        pose(lib, name, frames, labels)
    walker = [child("mom1", "L3_walker")]
    lib.add("L3_walker", mouseEnabled=False, mouseChildren=False)
    pose(lib, "goout_740", 5, None, walker)
    pose(lib, "comingcopy_741", 5, None, walker)
    # The mother's talk while she wonders what is wrong: replayed by the level.
    pose(lib, "L3_momTalk", 14, {"talkStart": 2, "talkEnd": 14}, None)
    lib.symbols["L3_momTalk"]["actions"] = {"14": "stop"}


def characters(lib):
    nuvi = "👧"
    moods = [("watch", None), ("tense", None), ("sob", None)]
    holder(lib, "L3_nuviCrib", "Nuvi", nuvi, [
        ("normal", None)] + moods + [
        ("rattle", "bodyBabyrattleanimation_705", "🪇"), ("laugh", None), ("clap", None), ("angry", None),
        ("stop_crying", "bodyBabysaystopcrying_707", "🤫"), ("look_baby", "bodyBabylookonlittlebaby_710", "🥰"),
        ("lollypop", "bodyBabyeatinglollypop_351", "🍭"), ("shee_potty", "bodyBabynuvisheeepotty_711", "💩"),
        ("talk_to_mom", "bodyBabynuvicallingmama_712", "📣"), ("wait", None, "⏳"), ("end_laugh", None)],
        pose_name="baby")
    holder(lib, "L3_nuviSofa", "Nuvi", nuvi, [("normal", None)] + moods + [
        ("continuous_cry", "bodyBaby3_4continuouscrying_703", "😭")], pose_name="baby")
    holder(lib, "L3_momSofa", "Mom", "👩", [("normal", None, "👩📖"), ("talk", None, "👩💬"), ("look_nuvi", None, "👩👀")],
           fill="#f3e6ff")
    holder(lib, "L3_momCrib", "Mom", "👩", [
        ("normal", None), ("touch_brother", "momtouchbaby_734", "🤲"), ("hungry", "L3_momTalk", "🍼"),
        ("brother_cry", None, "🤱"), ("go_out", "goout_740", "🚶‍♀️"), ("come_in", "comingcopy_741", "🚶‍♀️"),
        ("brother_sleep", None, "🤱"), ("rub_hand", "momcomerubsthehand_737", "👐"), ("laugh", None),
        ("milk", "bro_sidebabyMilkdrinkingdis_733", "🍼"), ("milk1", "momcomenormaldrinkmilk2_732", "🍼")],
        fill="#f3e6ff", pose_name="mom",
        # Quillo drawn in her arms where he lies there (asleep, then fed), over the place he is lifted from
        extra=[child("", "L3_infantInArms", 22, 16, at=7), child("", "L3_infantInArms", 22, 16, **{"from": 10, "to": 11})])
    lib.add("L3_infantInArms", look=look("👶", (34, 34), "ellipse", "#fffbe0", "#e0c070"), mouseEnabled=False)


def scenery(lib):
    lib.add("L3_room", look=look("", (800, 480), "rect", "#f4f9ee") | {"box": [0, 0, 800, 480]},
            children=[child("", "L3_floor", 400, 420)], mouseChildren=False)
    lib.add("L3_floor", look=look("", (800, 120), "rect", "#dfe8cf"), mouseEnabled=False)
    plain = lambda name, emoji, box, fill, caption: lib.add(
        name, look=look(emoji, box, "roundRect", fill, "#a8b890", caption, 10), mouseEnabled=False)
    plain("L3_sofa", "🛋️", (200, 80), "#f3c9d6", "sofa")
    plain("L3_table", "", (200, 26), "#d9b48a", "table")
    frames_prop(lib, "L3_lamp", "lamp", ["💡"], box=(46, 60), mouse=False)
    frames_prop(lib, "L3_book", "book", ["📖"], box=(40, 34), mouse=False)
    toy = lambda name, emoji, caption: lib.add(name, look=look(emoji, (40, 36), caption=caption, size=8),
                                               mouseChildren=False)
    toy("L3_rattle", "🪇", "rattle")
    toy("L3_doll", "🪆", "doll")
    toy("L3_musicToy", "🎵", "music toy")
    # The crying infant ready to be lifted out, drawn in the crib's place for him (the crib's words name him,
    # under it, clear of his face).
    lib.add("L3_infant", look=look("😭", (64, 56), "ellipse", "#fffbe0", "#e0c070"), mouseChildren=False)
    lib.add("L3_shadow", look=look("", (70, 16), "ellipse", "#00000022"), mouseEnabled=False)
    crib = [("normal", "👶"), ("cry", ""), ("sleep", "😴"), ("laugh", "😆"), ("sob", "😢"), ("dirty_anim", "💩"),
            ("without_nappy_cry", "😭"), ("without_nappy_normal", "👶"), ("powder", "🧴"), ("laugh_new_nappy", "😆")]
    labels = [label for label, _ in crib]
    lib.add("L3_crib", labels=labels,
            look=look("🛏️", (300, 80), "roundRect", "#f6e9ff", "#b8a0c0", "Quillo's crib", 10),
            frameLooks={str(i + 1): {"emoji": e} for i, (_, e) in enumerate(crib)},
            actions={str(i + 1): "stop" for i in range(len(crib))},
            children=[child("broShadow", "L3_shadow", 0, 24), child("brother", "L3_infant", -2, -4, at=2),
                      child("", "bro_side_babynormal1copy3_766", 0, 0, at=9),
                      child("rattle", "L3_rattle", 58, 26), child("doll", "L3_doll", 133, 23),
                      child("music_toy", "L3_musicToy", -133, 8)])
    lib.add("L3_hangingToy", frames=2, labels=["still", "playing"],
            look=look("🎠", (56, 56), "roundRect", "#fff6d8", "#d8b860", "hanging toy", 9),
            frameLooks={"2": {"emoji": "🎠🎶", "caption": "hanging toy"}}, actions={"1": "stop", "2": "stop"},
            children=[child("", "hangingtoyanimation1_768", 0, 0, at=2)], mouseChildren=False)
    frames_prop(lib, "L3_dustBin", "bin", ["🗑️", "🗑️"], box=(50, 56), mouse=False)
    lib.symbols["L3_dustBin"]["frameLooks"] = {"2": {"caption": "bin open", "shape": "ellipse", "fill": "#e8ffe0"}}


def props(lib):
    item = lambda name, emoji, caption: lib.add(name, look=look(emoji, (46, 44), "roundRect", "#ffffffb0", None,
                                                                caption, 9), mouseChildren=False)
    for name, emoji, caption in [("milk", "🍼", "milk"), ("powder", "🧴", "powder"), ("new_nappy", "🩲", "new nappy"),
                                 ("pacifier", drawn("dummy"), "pacifier")]:
        item("L3_" + name, emoji, caption)
    frames_prop(lib, "L3_lollypop", "lollypop", ["🍭", ""], box=(44, 44))
    frames_prop(lib, "L3_tissue", "tissue", ["🧻", ""], box=(44, 44))
    for name, emojis, caption in [("Dbaby", ["👧", "👧", "👧"], "Nuvi"), ("Dmom", ["👩"], "Mom"),
                                  ("Dbrother", ["👶", "👶😭", "👶😴"], "Quillo"), ("Ddirty_nappy", ["💩"], "dirty nappy"),
                                  ("Drattle", ["🪇"], "rattle"), ("Ddoll", ["🪆"], "doll"),
                                  ("Dmusic_toy", ["🎵"], "music toy"), ("Dlollypop", ["🍭"], "lollypop"),
                                  ("Dmilk", ["🍼"], "milk"), ("Dnew_nappy", ["🩲"], "new nappy"),
                                  ("Dpacifier", [drawn("dummy")], "pacifier"), ("Dpowder", ["🧴"], "powder"),
                                  ("Dtissue", ["🧻"], "tissue")]:
        copy(lib, "L3_" + name, emojis, caption, (52, 52))


def add_level3(lib):
    poses(lib)
    characters(lib)
    scenery(lib)
    props(lib)
    hint_hand(lib, "L3_hand", HAND)
    at = lambda name, symbol, **more: child(name, symbol, AT[name][0], AT[name][1], **more)
    children = [
        child("", "L3_room", 0, 0),
        child("", "L3_sofa", 165, 322),
        child("book", "L3_book", 215, 315),
        child("lamp", "L3_lamp", 740, 190),
        child("table", "L3_table", 650, 345),
        at("crib", "L3_crib"),
        at("hanging_toy", "L3_hangingToy"),
        at("dust_bin", "L3_dustBin"),
        child("milk", "L3_milk", 572, 322), child("powder", "L3_powder", 620, 322),
        child("new_nappy", "L3_new_nappy", 668, 322), child("pacifier", "L3_pacifier", 716, 322),
        child("lollypop", "L3_lollypop", 560, 440), child("tissue", "L3_tissue", 740, 436),
        at("mom1", "L3_momSofa"), at("mom2", "L3_momCrib"), at("baby2", "L3_nuviSofa"), at("baby1", "L3_nuviCrib"),
    ]
    for name, (x, y, sx, sy) in ZONES.items():
        children.append(child(name, "cwZone", x, y, scaleX=sx, scaleY=sy))
    for name in ["Dbaby", "Dmom", "Dbrother", "Ddirty_nappy", "Drattle", "Ddoll", "Dmusic_toy", "Dlollypop", "Dmilk",
                 "Dnew_nappy", "Dpacifier", "Dpowder", "Dtissue"]:
        children.append(child(name, "L3_" + name, -300, 240))
    children += [
        child("hint", "hintanimationhs02_675", 477.2, 244.45),
        child("hintM", "hintanimationthinkingnuviste03_784", 155.45, 185.7),
        child("hand", "L3_hand", 0, 0),
    ]
    children += hud(3) + top()
    lib.add("Step3_Cradlewee", children=children)
