"""Level 4: the nursery at bedtime. Nuvi beside the crib, the mother at her two places and at Nuvi's side,
the crib with the infant, his blanket, doll and music toy, the hanging toy, the book, the cloth, the
pacifier, the lamp with its switch, the zones, the bubbles and the hint hand."""

from artlib import child, copy, drawn, frames_prop, hint_hand, holder, look, pose
from shared import hud, top

AT = {"baby1": (470, 310), "mom1": (196, 250), "mom2": (300, 290), "mom12": (545, 310), "crib": (340, 410),
      "hanging_toy": (350, 210), "lamp": (740, 190), "button": (770, 270)}

ZONES = {"hitMom1": (196, 250, 0.8, 1.0), "hitMom2": (300, 290, 0.8, 1.0), "hitCrib": (340, 410, 3.0, 0.8),
         "hitSwaddle1": (270, 400, 0.55, 0.55), "hitSwaddle2": (340, 400, 0.55, 0.55),
         "hitSwaddle3": (410, 400, 0.55, 0.55), "hitBlanket": (340, 412, 1.6, 0.5), "hitLamp": (740, 190, 0.6, 0.7)}

HAND = {"mom14": AT["mom1"], "mom24": AT["mom2"], "hanging_toy": AT["hanging_toy"], "doll": (473, 433),
        "drop_cloth": AT["crib"], "swaddle1": (270, 400), "swaddle2": (340, 400), "swaddle3": (410, 400),
        "blanket": (340, 412), "button": AT["button"], "pacifier": (660, 440), "give_pacifier": AT["baby1"]}


def poses(lib):
    for name, frames, labels in [
        ("bodyBabygivelollypop_808", 39, None), ("momcomenonuvi_805", 20, {"talkStart": 2, "talkEnd": 12}),
        ("bodyBabyOKMom_823", 24, None), ("bodyBabyshowsdoll_812", 62, None),
        ("bodyBabyprincessstory_814", 40, None), ("bodyBabyreadystory_815", 41, {"talkStart": 2, "talkEnd": 28}),
        ("bodyBabypacifieronbabymouth_817", 26, None), ("bro_side_babynormalsleep_835", 17, None),
    ]:
        pose(lib, name, frames, labels)
    # The mother's talk at bedtime, and the hanging toy's tune: replayed by the level.
    for name in ("L4_momTalk", "L4_toyTune"):
        pose(lib, name, 12, {"talkStart": 1, "talkEnd": 12}, None)
    lib.symbols["L4_momTalk"]["actions"] = {"12": "stop"}
    lib.add("L4_cribSleep", children=[child("", "bro_side_babynormalsleep_835", 0, 0)], mouseEnabled=False,
            mouseChildren=False)
    # Nuvi holds out the dummy while she gives it, and the infant has it in his mouth after.
    lib.symbols["bodyBabypacifieronbabymouth_817"]["look"] = look(drawn("dummy")) | {"box": [-50, -2, 30, 30]}
    lib.add("L4_cribDummy", look=look(drawn("dummy"), (28, 28)), mouseEnabled=False)
    lib.add("L4_cribCloth", look=look(drawn("cloth"), (44, 44)), mouseEnabled=False)
    # The level hides the crib while Nuvi's pose plays at it: the pose draws the crib as it stands then.
    for name, infant, spread, doll in [("bodyBabygivelollypop_808", "👶", False, True),
                                       ("bodyBabyshowsdoll_812", "😭", False, False),
                                       ("bodyBabyprincessstory_814", "👶", False, True),
                                       ("bodyBabypacifieronbabymouth_817", "🌯", True, True)]:
        crib = crib_still(lib, "L4_cribAt_" + name, infant, spread, doll)
        lib.symbols[name]["children"] = [child("", crib, CRIB_FROM_NUVI[0], CRIB_FROM_NUVI[1])]


CRIB_LOOK = dict(box=(300, 80), shape="roundRect", fill="#f6e9ff", stroke="#b8a0c0", caption="crib", size=10)
BLANKET_AT, DOLL_AT, MUSIC_TOY_AT = (0, 26), (133, 23), (-133, 8)
CRIB_FROM_NUVI = (AT["crib"][0] - AT["baby1"][0], AT["crib"][1] - AT["baby1"][1])


def crib_still(lib, name, infant, spread, doll):
    """The crib as a still picture: the infant, his blanket (spread over him or folded), the music toy and
    the doll unless Nuvi holds it."""
    blanket = look("🟫", (70, 24)) | ({"box": [-70, -14, 140, 28]} if spread else {})
    children = [child("", lib.add(name + "_blanket", look=blanket, mouseEnabled=False), *BLANKET_AT),
                child("", "L4_musicToy", *MUSIC_TOY_AT)]
    if doll:
        children.append(child("", "L4_doll", *DOLL_AT))
    return lib.add(name, look=look(infant, **CRIB_LOOK), children=children, mouseEnabled=False,
                   mouseChildren=False)


def characters(lib):
    nuvi = "👧"
    holder(lib, "L4_nuvi", "Nuvi", nuvi, [
        ("normal", None), ("watch", None), ("tense", None), ("sob", None),
        ("give_lollypop", "bodyBabygivelollypop_808", "🍭"), ("ok_mom", "bodyBabyOKMom_823", "🙆‍♀️"),
        ("lollypop", "bodyBabyeatinglollypop_351", "🍭"), ("laugh", None), ("clap", None), ("angry", None),
        ("thinking", None, "🤔"), ("show_doll", "bodyBabyshowsdoll_812", "🪆"),
        ("princess_story", "bodyBabyprincessstory_814", "👸"), ("read_story", "bodyBabyreadystory_815", "📖"),
        ("pacifier", "bodyBabypacifieronbabymouth_817"), ("look_baby", "bodyBabylookonlittlebaby_710", "🥰"),
        ("end_laugh", None)], pose_name="baby")
    holder(lib, "L4_nuviOther", "Nuvi", nuvi, [("normal", None)])
    holder(lib, "L4_mom", "Mom", "👩", [
        ("normal", None), ("time_for_sleeping", "L4_momTalk", "🌙"), ("look_baby", None, "🥰"), ("laugh", None)],
        fill="#f3e6ff", pose_name="mom")
    holder(lib, "L4_mom2", "Mom", "👩", [("normal", None)], fill="#f3e6ff")
    holder(lib, "L4_momBeside", "Mom", "👩", [("normal", None), ("no", "momcomenonuvi_805", "🙅‍♀️")], fill="#f3e6ff",
           pose_name="mom")


def scenery(lib):
    lib.add("L4_room", look=look("", (800, 480), "rect", "#eaeaf8") | {"box": [0, 0, 800, 480]},
            children=[child("", "L4_floor", 400, 420)], mouseChildren=False)
    lib.add("L4_floor", look=look("", (800, 120), "rect", "#cfd0e8"), mouseEnabled=False)
    lib.add("L4_shelf", look=look("", (140, 22), "roundRect", "#d9b48a"), mouseEnabled=False)
    toy = lambda name, emoji, caption: lib.add(name, look=look(emoji, (40, 36), caption=caption, size=8),
                                               mouseChildren=False)
    toy("L4_doll", "🪆", "doll")
    lib.add("L4_musicToy", frames=2, labels=["still", "playing"], look=look("🎵", (40, 36), caption="music toy", size=8),
            frameLooks={"2": {"emoji": "🎵🎶", "caption": "music toy"}}, actions={"1": "stop", "2": "stop"},
            mouseChildren=False)
    lib.add("blnket001animation_809", frames=8, look=look("🟫", (70, 24)),
            frameLooks={"8": {"emoji": "🟫", "box": [-70, -14, 140, 28]}},
            mouseEnabled=False, mouseChildren=False)
    crib = [("normal_new_nappy", "👶"), ("cry_new_nappy", "😭"), ("laugh_new_nappy", "😆"), ("think", "🤔"),
            ("cloth", "👶"), ("swaddle1", "🌯"), ("swaddle2", "🌯"), ("swaddle3", "🌯"), ("pacifier", "👶"),
            ("sleep", "😴"), ("sleep_loop", "💤")]
    lib.add("L4_crib", labels=[label for label, _ in crib],
            look=look("🛏️", **CRIB_LOOK),
            frameLooks={str(i + 1): {"emoji": e} for i, (_, e) in enumerate(crib)},
            actions={str(i + 1): "stop" for i in range(len(crib))},
            children=[child("", "L4_cribSleep", 0, 0, at=10), child("blanket", "blnket001animation_809", *BLANKET_AT),
                      child("doll", "L4_doll", *DOLL_AT), child("music_toy", "L4_musicToy", *MUSIC_TOY_AT),
                      child("", "L4_cribCloth", 0, 22, at=5),  # laid over him, to wrap him in
                      child("", "L4_cribDummy", 0, 12, at=9)])  # over the blanket, at his mouth
    lib.add("L4_hangingToy", frames=2, labels=["still", "playing"],
            look=look("🎠", (56, 56), "roundRect", "#fff6d8", "#d8b860", "hanging toy", 9),
            frameLooks={"2": {"emoji": "🎠🎶", "caption": "hanging toy"}}, actions={"1": "stop", "2": "stop"},
            children=[child("toy", "L4_toyTune", 0, 0)], mouseChildren=False)
    frames_prop(lib, "L4_lamp", "lamp", ["💡", "🔅", "🌙"], box=(50, 62), fill="#fff8d0", mouse=True)
    frames_prop(lib, "L4_button", "switch", ["🔘", "⚫"], box=(40, 40), fill="#ffffff")


def props(lib):
    item = lambda name, emoji, caption: lib.add(name, look=look(emoji, (46, 44), "roundRect", "#ffffffb0", None,
                                                                caption, 9), mouseChildren=False)
    for name, emoji, caption in [("book", "📖", "book"), ("cloth", drawn("cloth"), "cloth"), ("pacifier", drawn("dummy"), "pacifier")]:
        item("L4_" + name, emoji, caption)
    lib.add("L4_book1", look=look("📕", (30, 26)), mouseEnabled=False)
    frames_prop(lib, "L4_lollypop", "lollypop", ["🍭", ""], box=(44, 44))
    for name, emojis, caption in [("Dlollypop", ["🍭"], "lollypop"), ("Dbook", ["📖"], "book"),
                                  ("Dcloth", [drawn("cloth")], "cloth"), ("Ddoll", ["🪆"], "doll"),
                                  ("Dpacifier", [drawn("dummy")], "pacifier"), ("Dmusic_toy", ["🎵"], "music toy"),
                                  ("Dmom", ["👩"], "Mom"), ("Dbaby", ["👧"], "Nuvi")]:
        copy(lib, "L4_" + name, emojis, caption, (52, 52))


def add_level4(lib):
    poses(lib)
    characters(lib)
    scenery(lib)
    props(lib)
    hint_hand(lib, "L4_hand", HAND)
    at = lambda name, symbol, **more: child(name, symbol, AT[name][0], AT[name][1], **more)
    children = [
        child("", "L4_room", 0, 0),
        child("", "L4_shelf", 650, 458),
        at("crib", "L4_crib"),
        at("hanging_toy", "L4_hangingToy"),
        at("lamp", "L4_lamp"),
        at("button", "L4_button"),
        child("book", "L4_book", 90, 430),
        child("book1", "L4_book1", 214, 268),
        child("lollypop", "L4_lollypop", 590, 440),
        child("pacifier", "L4_pacifier", 660, 440),
        child("cloth", "L4_cloth", 730, 440),
        at("mom1", "L4_mom"), at("mom2", "L4_mom2"), at("mom12", "L4_momBeside"),
        child("baby2", "L4_nuviOther", 120, 330),
        at("baby1", "L4_nuvi"),
    ]
    for name, (x, y, sx, sy) in ZONES.items():
        more = {"scaleX": sx, "scaleY": sy}
        if name == "hitBlanket":
            more["mouseEnabled"] = False  # it takes taps once the blanket wish arms it
        children.append(child(name, "cwZone", x, y, **more))
    for name in ["Dlollypop", "Dbook", "Dcloth", "Ddoll", "Dpacifier", "Dmusic_toy", "Dmom", "Dbaby"]:
        children.append(child(name, "L4_" + name, -300, 240))
    children += [
        child("hint", "hintanimationhs02_675", 470, 215),
        child("hintM", "hintanimationthinkingnuviste03_784", 196.45, 155.7),
        child("hand", "L4_hand", 0, 0),
    ]
    children += hud(4) + top()
    lib.add("Step4_Cradlewee", children=children)
