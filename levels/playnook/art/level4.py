"""Level 4, a nursery afternoon on the level's own timeline: the hall (frames 1-4), lunch (5-8, "goback"
from 6) and the play room (9, "stopScreen2")."""

from artlib import action, child, look, on, pose_clip, zone, zone_on
from drawnpictures import drawn  # noqa: E402 (artlib puts levels/ on the path)
from hud import add_bubble, add_copy, add_hand, hud_children
from room import AVA, room_children

# Each wish shows who or what is carried or tapped, as drawn: the teacher with the lunch tray, Rufo asleep,
# Ava with her bow.
WISHES = {"h_asktable": ("👩‍🏫🍱", "the teacher brings lunch"), "h_fries": "🍟", "h_bib": "🧣", "h_bowl": "🥣",
          "h_spoon": "🥄", "h_tissue": "🧻", "h_milk": "🍼", "h_removebib": "🧣", "h_glass": "🥛", "h_askrufo": "👶",
          "h_pickkids": "🧒" + AVA, "h_crib": ("👩‍🏫➡️", "the teacher to the crib"), "h_asksleeprufo": ("👶💤", "Rufo to sleep"),
          "h_pickall": "🧒👧" + AVA, "h_asknuvi": "👩‍🏫", "h_ball": "⚽", "h_askdance": ("👆👧", "Nuvi dances"),
          "h_hchoco": "🍫", "h_achoco": "🍫", "h_echoco": "🍫"}

HALL, LUNCH, ROOM = "1-4", "5-8", "9"
AT = {"door1": (110, 250), "caretaker1": (240, 300), "caretaker2": (480, 300), "nuvi1": (650, 360),
      "dropct2": (480, 320), "tray1": (430, 438), "rufo2": (300, 330), "table1": (300, 405), "bowl1": (300, 400),
      "nuvi2": (560, 350), "caretaker3": (190, 300), "fries1": (560, 420), "bib": (110, 170), "glass": (650, 430),
      "tissue": (720, 432), "echoSound": (740, 200),
      "pickfries": (394, 438), "pickbowl": (418, 438), "pickmilk": (442, 438), "pickspoon": (466, 438),
      "ava1": (140, 330), "ethan1": (200, 345), "pickavaethan": (170, 338), "nuvi3": (330, 360),
      "ethan2": (410, 365), "ava2": (480, 365), "dropeth2": (445, 365), "caretaker4": (580, 300),
      "caretaker5": (665, 300), "crib": (725, 400), "dropct5": (665, 310), "pickall": (405, 362),
      "nuvi4": (330, 400), "ava3": (430, 410), "ethan3": (530, 410), "caretaker6": (620, 285),
      "dropall": (430, 400), "dropct6": (620, 285), "ball1": (240, 445), "choco1": (630, 445), "bag": (290, 445)}

NUVI2 = {"normal": 1, "laugh": 3, "watch": 4, "tense": 5, "sobbing": 6, "clap": 7, "eatfries": 8, "drink": 9,
         "lookrufo": 10, "lookdoor": 11}
NUVI4 = {"normal": 1, "blank": 2, "laugh": 3, "watch": 4, "tense": 5, "sobbing": 6, "clap": 7, "lookct": 8, "yes": 9,
         "passtheball": 10, "passtheball1": 11, "lookava": 12, "Expnormalball": 13, "Exptenseball": 14,
         "Expsobbingball": 15, "ethanlaugh": 16, "dance": 17, "eatchoco": 18, "happy": 19}
ETHAN2 = {"normal": 1, "laugh": 2, "tense": 3, "sobbing": 4, "hello": 5, "looknuvi": 6, "intro": 7, "blank": 9}
ETHAN3 = {"normal": 1, "laugh": 2, "blank": 3, "clap": 4, "lookct": 5, "yes": 6, "normalball": 7, "showact": 8,
          "eatchoco": 9}
RUFO = {"normal": 1, "blank": 4, "Expnormalbib": 5, "drink": 7, "normaldirty": 8, "yawn": 9, "normalsleep": 11}
MOODS = ["normal", "watch", "tense", "sobbing"]


def PAIR(emoji, w=170, h=120):
    """A pose of two pictures side by side in a wider box, so that each is drawn as large as one alone."""
    return {"emoji": emoji, "box": [w, h]}


def at(name, span):
    return child("", name, 0, 0, at=span)


def actions(lib, rows):
    for name, frames, labels in rows:
        action(lib, name, frames, labels=labels)


def person(lib, symbol, who, emoji, labels, holds=None, hit=None, hit_on=(), looks=None, box=(100, 175), hit_box=None):
    extra = [at(clip, label) for label, clip in (holds or {}).items()]
    if hit:
        w, h = hit_box or (box[0] - 6, box[1] - 6)
        extra += zone_on(lib, hit, w, h, on(labels, hit_on))
    return pose_clip(lib, symbol, who, emoji, labels, box=box, stops=True, extra=extra, looks=looks)


def add_hall_and_lunch(lib):
    actions(lib, [("comein_865", 8, None), ("bodyBabyeat_853", 37, None), ("teachernormalcopy5_827", 44, None),
                  ("teachercleanrufoface_841", 37, None), ("rufo_normalbibdrink_947", 14, None),
                  ("rufo_normalyawning_951", 20, None), ("teachernormalrufo_844", 25, None),
                  ("bodyBabylookrufo1_856", 39, {"continuetalk": 5}),
                  ("teachernormaldoorknock_849", 33, {"continuetalk": 5}), ("cxcxcvvvcopy_976", 33, None)])
    lib.add("L4_glassInHand", look=look("🥛", (24, 24)), mouseEnabled=False)
    action(lib, "bodyBabynormal4copy4_854", 13, children=[child("glass", "L4_glassInHand", 28, 0)])
    person(lib, "L4_caretaker1", "Teacher", "👩‍🏫",
           {"blank": 1, "comein": 2, "Expnormaltray": 3, "Exptensetray": 4, "normal": 5, "tense": 6},
           {"comein": "comein_865"}, "chit", ["Expnormaltray", "Exptensetray", "normal", "tense"],
           looks={"comein": "👩‍🏫🚪", "Expnormaltray": "👩‍🏫🍱", "Exptensetray": "😟🍱"})
    person(lib, "L4_caretaker2", "Teacher", "👩‍🏫", {"blank": 1, "normal": 2})
    person(lib, "L4_caretaker3", "Teacher", "👩‍🏫",
           {"blank": 1, "normal": 2, "tense": 3, "feedrufo": 4, "cleanface": 5, "pamper": 6, "Expnormalrufo": 7,
            "Exptenserufo": 8, "doortalk": 9},
           {"feedrufo": "teachernormalcopy5_827", "cleanface": "teachercleanrufoface_841",
            "pamper": "teachernormalrufo_844", "doortalk": "teachernormaldoorknock_849"},
           "chit", ["normal", "tense"],
           looks={"feedrufo": "👩‍🏫🥄👶", "cleanface": "👩‍🏫🧻👶", "pamper": "👩‍🏫👶", "Expnormalrufo": "👩‍🏫👶",
                  "Exptenserufo": "😟👶", "doortalk": "👩‍🏫💬"})
    pose_clip(lib, "L4_nuvi1", "Nuvi", "👧", {"normal": 1, "watch": 2, "tense": 3, "sobbing": 4}, box=(80, 110),
              stops=True)
    pose_clip(lib, "Mc_Babystep4_852", "Nuvi", "👧", NUVI2, frames=14, box=(80, 110), stops=True,
              extra=[at("bodyBabyeat_853", "eatfries"), at("bodyBabynormal4copy4_854", "drink"),
                     at("bodyBabylookrufo1_856", "lookrufo")] +
              zone_on(lib, "nuvihit", 78, 108, on(NUVI2, MOODS)), looks={"eatfries": "👧🍟", "lookdoor": "👧🚪"})
    pose_clip(lib, "rufo_sitstep04_943", "Rufo", "👶", RUFO, frames=12, box=(90, 100), stops=True,
              extra=[at("rufo_normalbibdrink_947", "drink"), at("rufo_normalyawning_951", "yawn")] +
              zone_on(lib, "mhit", 88, 98, on(RUFO, ["normal", "Expnormalbib", "normaldirty", "normalsleep"])),
              looks={"Expnormalbib": "👶🧣", "drink": "👶🍼", "normaldirty": "👶🟤", "normalsleep": "👶💤"})
    lib.add("L4_door1", frames=2, look=look("🚪", (100, 190), shape="rect", fill="#a1887f", caption="hall door",
                                             size=9),
            frameLooks={"2": {"fill": "#efebe9", "caption": "hall door open"}},
            actions={"1": "stop", "2": "stop"}, mouseChildren=False)
    # The tray steps a frame on with each thing taken, in the order they are asked for (fries, bowl, spoon,
    # milk); each thing is drawn over its own pick zone until it is taken.
    tray_items = []
    for name, emoji, last in (("fries", "🍟", 1), ("bowl", "🥣", 2), ("spoon", "🥄", 3), ("milk", "🍼", 4)):
        lib.add("L4_tray_" + name, look=look(emoji, (24, 30)), mouseEnabled=False)
        x, y = AT["pick" + name]
        tray_items.append(child(name, "L4_tray_" + name, x - AT["tray1"][0], y - AT["tray1"][1],
                                **{"from": 1, "to": last}))
    lib.add("L4_tray", frames=6, look=look("", (110, 40), shape="roundRect", fill="#d7ccc8", caption="lunch tray",
                                           size=9),
            children=tray_items, actions={str(f): "stop" for f in range(1, 7)}, mouseEnabled=False)
    lib.add("L4_table", look=look("", (110, 30), shape="rect", fill="#bcaaa4"), mouseEnabled=False)
    lib.add("L4_bowl", frames=2, look=look("🥣", (40, 30)), frameLooks={"2": {"emoji": "🫙"}},
            actions={"1": "stop", "2": "stop"}, mouseEnabled=False)
    lib.add("L4_fries", look=look("🍟", (34, 30)), mouseEnabled=False)
    lib.add("babybib_915", frames=3, look=look("🧣", (50, 44), caption="bib", size=9),
            frameLooks={"2": {"emoji": "🪝"}, "3": {"emoji": "🧣", "caption": "used bib"}})
    lib.add("L4_glass", frames=3, look=look("🥛", (40, 44), caption="glass", size=9),
            frameLooks={"2": {"emoji": "", "caption": ""}, "3": {"emoji": drawn("glass"), "caption": "empty glass"}},
            actions={"1": "stop", "2": "stop", "3": "stop"}, mouseChildren=False)
    lib.add("tissue01_953", frames=2, look=look("🧻", (44, 40), caption="tissue", size=9),
            frameLooks={"2": {"emoji": "", "caption": ""}})
    lib.add("L4_echo", frames=2, labels={"blank": 2}, look=look("🔔", (40, 40)), frameLooks={"2": {"emoji": ""}},
            actions={"1": "stop", "2": "stop"}, children=[at("cxcxcvvvcopy_976", 1)], mouseEnabled=False)


def add_play_room(lib):
    actions(lib, [("gfgfs_995", 5, None), ("gfgfgwqw_987", 5, None), ("ethanHello_967", 31, None),
                  ("teachernormalHello_848", 33, None),
                  ("bodyBabyHi_Iamnuvi_859", 61, {"continuetalk": 12, "continuetalk1": 30}),
                  ("ethanHiIamEthan_968", 64, None), ("avamovinghand_904", 29, None),
                  ("caretakerLetsplaypassing_1013", 39, None), ("bodyBabyyes_997", 26, None),
                  ("ava3thyes_1040", 28, None), ("ethanyes_1027", 26, None), ("caretakerletsstart_1014", 25, None),
                  ("bodyBabyball_999", 60, None), ("caretakercounting_1015", 93, None),
                  ("caretakerTellmeabouturself_1016", 37, {"continuetalk": 5}), ("ava3thMynameis1_1042", 80, None),
                  ("caretakerShowsomeact_1018", 33, {"continuetalk": 5}), ("ethannormalcopy5_1034", 49, None),
                  ("caretakerShowdance_1019", 32, {"continuetalk": 5}), ("bodyBabydance01_1004", 62, None),
                  ("bodyBabylaughcopy2_402", 11, None), ("ethannormalchoco_1035", 35, None)])
    pose_clip(lib, "L4_nuvi3", "Nuvi", "👧",
              {"normal": 1, "watch": 2, "tense": 3, "sobbing": 4, "lookdoor": 5, "hello": 6, "lookethan": 7,
               "lookava": 8, "blank": 9}, box=(80, 110), stops=True,
              extra=[at("bodyBabyHi_Iamnuvi_859", "hello")], looks={"lookdoor": PAIR("👧🚪", 150, 100), "hello": "👧👋"})
    kid = dict(box=(76, 104))
    person(lib, "L4_ethan1", "Ethan", "🧒", {"normal": 1, "tense": 2, "sobbing": 3, "comein": 4, "blank": 5},
           {"comein": "gfgfs_995"}, looks={"comein": "🧒🚪"}, **kid)
    person(lib, "L4_ava1", "Ava", AVA, {"normal": 1, "comein": 2, "blank": 3}, {"comein": "gfgfgwqw_987"},
           looks={"comein": AVA + "🚪"}, **kid)
    pose_clip(lib, "ethan3thcopy_959", "Ethan", "🧒", ETHAN2, frames=9, box=kid["box"], stops=True,
              extra=[at("ethanHello_967", "hello"), at("ethanHiIamEthan_968", "intro")],
              looks={"intro": "🧒💬", "looknuvi": "🧒👀"})
    person(lib, "L4_ava2", "Ava", AVA, {"normal": 1, "movehand": 2, "blank": 3}, {"movehand": "avamovinghand_904"},
           looks={"movehand": AVA + "👋"}, **kid)
    person(lib, "L4_caretaker4", "Teacher", "👩‍🏫",
           {"blank": 1, "Expnormalrufo": 2, "Exptenserufo": 3, "hello": 4, "normal": 5, "tense": 6},
           {"hello": "teachernormalHello_848"}, "chit", ["Expnormalrufo", "Exptenserufo", "normal", "tense"],
           looks={"Expnormalrufo": PAIR("👩‍🏫👶"), "Exptenserufo": PAIR("😟👶"), "hello": "👩‍🏫👋"})
    person(lib, "L4_caretaker5", "Teacher", "👩‍🏫",
           {"blank": 1, "Expnormalrufo": 2, "Exptenserufo": 3, "normal": 4, "tense": 5}, None, "chit",
           ["Expnormalrufo", "Exptenserufo", "normal", "tense"],
           looks={"Expnormalrufo": PAIR("👩‍🏫👶"), "Exptenserufo": PAIR("😟👶")})
    lib.add("L4_crib", frames=2, labels={"blank": 1}, look=look("🛏️", (110, 80), caption="crib", size=9),
            frameLooks={"2": {"emoji": "🛏️😴", "caption": "Rufo asleep"}}, actions={"1": "stop", "2": "stop"},
            mouseEnabled=False)
    holds4 = {"laugh": "bodyBabylaughcopy2_402", "yes": "bodyBabyyes_997", "passtheball": "bodyBabyball_999",
              "passtheball1": "bodyBabyball_999", "dance": "bodyBabydance01_1004"}
    pose_clip(lib, "Mc_Babystep4a_996", "Nuvi", "👧", NUVI4, frames=19, box=(80, 110), stops=True,
              extra=[at(clip, label) for label, clip in holds4.items()] +
              zone_on(lib, "nuvihit", 78, 108, on(NUVI4, MOODS + ["Expnormalball", "Exptenseball", "Expsobbingball",
                                                                 "lookct", "lookava"])),
              looks={"passtheball": "👧⚽", "passtheball1": "👧⚽", "Expnormalball": "👧⚽", "Exptenseball": "😟⚽",
                     "Expsobbingball": "😭⚽", "eatchoco": "👧🍫", "ethanlaugh": "😄"})
    pose_clip(lib, "ethan3thcopy2_1021", "Ethan", "🧒", ETHAN3, frames=9, box=kid["box"], stops=True,
              extra=[at("ethanyes_1027", "yes"), at("ethannormalcopy5_1034", "showact"),
                     at("ethannormalchoco_1035", "eatchoco")] +
              zone_on(lib, "ehit", 72, 100, on(ETHAN3, ["normal", "lookct", "normalball"])),
              looks={"normalball": "🧒⚽", "showact": "🧒🐒", "eatchoco": "🧒🍫"})
    person(lib, "L4_ava3", "Ava", AVA,
           {"blank": 1, "normal": 2, "yes": 3, "tellherself": 4, "normalball": 5, "laugh": 6, "clap": 7,
            "eatchoco": 8, "lookct": 9},
           {"yes": "ava3thyes_1040", "tellherself": "ava3thMynameis1_1042"}, "ahit", ["normal", "lookct"],
           looks={"tellherself": AVA + "💬", "normalball": AVA + "⚽", "eatchoco": AVA + "🍫"}, **kid)
    person(lib, "L4_caretaker6", "Teacher", "👩‍🏫",
           {"blank": 1, "normal": 2, "passtalk": 3, "starttalk": 4, "counting": 5, "urself": 6, "lookdown": 7,
            "showact": 8, "ethanlaugh": 9, "showdance": 10, "clap": 11, "laugh": 12, "tense": 13},
           {"passtalk": "caretakerLetsplaypassing_1013", "starttalk": "caretakerletsstart_1014",
            "counting": "caretakercounting_1015", "urself": "caretakerTellmeabouturself_1016",
            "showact": "caretakerShowsomeact_1018", "showdance": "caretakerShowdance_1019"},
           looks={"counting": "👩‍🏫🔢", "showdance": "👩‍🏫💃", "passtalk": "👩‍🏫⚽", "starttalk": "👩‍🏫⚽"})
    lib.add("L4_ball", frames=2, look=look("⚽", (46, 46), caption="ball", size=9),
            frameLooks={"2": {"emoji": "", "caption": ""}}, actions={"1": "stop", "2": "stop"},
            mouseChildren=False)
    lib.add("cakepop1copy_872", frames=4, look=look("🍫🍫🍫", (80, 40), caption="chocolates", size=9),
            frameLooks={"2": {"emoji": "🍫🍫"}, "3": {"emoji": "🍫"}, "4": {"emoji": "📦", "caption": "empty box"}})
    lib.add("L4_bag", look=look("🎒", (44, 44)), mouseEnabled=False)


def add_level4(lib):
    add_hall_and_lunch(lib)
    add_play_room(lib)
    add_bubble(lib, "hintEthanste04_922", WISHES, stroke="#6d4c41")
    add_hand(lib, "L4_hand", {2: AT["caretaker1"], 3: AT["dropct2"], 4: (AT["bib"][0], AT["bib"][1] + 18), 5: AT["rufo2"], 6: (70, 250),
                              7: AT["pickavaethan"], 8: AT["dropeth2"], 9: AT["caretaker4"], 10: AT["dropct5"],
                              11: AT["dropall"], 12: AT["dropct6"], 13: AT["nuvi4"], 14: AT["ava3"],
                              15: AT["ethan3"], 16: AT["door1"], 17: AT["crib"]})

    def on_screen(span, name, symbol, where=None):
        return child(name, symbol, *(where or AT[name]), at=span)

    hall = [on_screen(HALL, "door1", "L4_door1"), on_screen(HALL, "caretaker2", "L4_caretaker2"),
            on_screen(HALL, "nuvi1", "L4_nuvi1"), on_screen(HALL, "caretaker1", "L4_caretaker1"),
            on_screen(HALL, "dropct2", zone(lib, 160, 160))]
    lunch = [on_screen(LUNCH, "table1", "L4_table"), on_screen(LUNCH, "bowl1", "L4_bowl"),
             on_screen(LUNCH, "fries1", "L4_fries"), on_screen(LUNCH, "bib", "babybib_915"),
             on_screen(LUNCH, "glass", "L4_glass"), on_screen(LUNCH, "tissue", "tissue01_953"),
             on_screen(LUNCH, "echoSound", "L4_echo"), on_screen(LUNCH, "rufo2", "rufo_sitstep04_943"),
             on_screen(LUNCH, "nuvi2", "Mc_Babystep4_852"), on_screen(LUNCH, "caretaker3", "L4_caretaker3")]
    tray = [child("tray1", "L4_tray", *AT["tray1"], at="1-8")]
    tray += [child(name, zone(lib, 22, 36), *AT[name], at=LUNCH) for name in ("pickfries", "pickbowl", "pickmilk",
                                                                             "pickspoon")]
    room = room_children(ROOM) + [
        on_screen(ROOM, "crib", "L4_crib"), on_screen(ROOM, "bag", "L4_bag"), on_screen(ROOM, "ball1", "L4_ball"),
        on_screen(ROOM, "choco1", "cakepop1copy_872"),
        on_screen(ROOM, "caretaker4", "L4_caretaker4"), on_screen(ROOM, "caretaker5", "L4_caretaker5"),
        on_screen(ROOM, "caretaker6", "L4_caretaker6"),
        on_screen(ROOM, "ava1", "L4_ava1"), on_screen(ROOM, "ethan1", "L4_ethan1"),
        on_screen(ROOM, "nuvi3", "L4_nuvi3"), on_screen(ROOM, "ethan2", "ethan3thcopy_959"),
        on_screen(ROOM, "ava2", "L4_ava2"),
        on_screen(ROOM, "ava3", "L4_ava3"), on_screen(ROOM, "ethan3", "ethan3thcopy2_1021"),
        on_screen(ROOM, "nuvi4", "Mc_Babystep4a_996"),
        on_screen(ROOM, "pickavaethan", zone(lib, 140, 150)), on_screen(ROOM, "dropeth2", zone(lib, 130, 130)),
        on_screen(ROOM, "dropct5", zone(lib, 110, 160)), on_screen(ROOM, "hitcrib", zone(lib, 110, 80), AT["crib"]),
        on_screen(ROOM, "pickall", zone(lib, 220, 130)), on_screen(ROOM, "dropall", zone(lib, 300, 130)),
        on_screen(ROOM, "dropct6", zone(lib, 110, 160)),
    ]
    copies = [
        add_copy(lib, "Dct", "L4_Dct", "👩‍🏫", "teacher", box=(90, 120), frames=5,
                 frame_looks={"3": {"emoji": "👩‍🏫🍱"}, "5": {"emoji": "👩‍🏫👶"}}),
        add_copy(lib, "Drufo", "L4_Drufo", "👶", "Rufo", box=(80, 90), frames=2, frame_looks={"2": {"emoji": "👶💤"}}),
        add_copy(lib, "Dkids", "L4_Dkids", AVA + "🧒", "Ava and Ethan", box=(110, 100)),
        add_copy(lib, "Dall", "L4_Dall", "👧" + AVA + "🧒", "the children", box=(130, 100)),
        add_copy(lib, "Dfries", "L4_Dfries", "🍟", "fries", box=(50, 50)),
        add_copy(lib, "Dbowl", "L4_Dbowl", "🥣", "bowl", box=(50, 50)),
        add_copy(lib, "Dmilk", "L4_Dmilk", "🍼", "milk", box=(50, 50)),
        add_copy(lib, "Dspoon", "L4_Dspoon", "🥄", "spoon", box=(50, 50)),
        add_copy(lib, "Dbib", "L4_Dbib", "🧣", "bib", box=(50, 50)),
        add_copy(lib, "Dglass", "L4_Dglass", "🥛", "glass", box=(50, 50)),
        add_copy(lib, "Dtissue", "L4_Dtissue", "🧻", "tissue", box=(50, 50)),
        add_copy(lib, "Dball", "L4_Dball", "⚽", "ball", box=(50, 50)),
        add_copy(lib, "Dchoco", "L4_Dchoco", "🍫", "chocolate", box=(50, 50)),
    ]
    bubbles = [child("hint", "hintEthanste04_922", 540, 244, visible=False),
               child("chint", "hintEthanste04_922", 280, 170, visible=False),
               child("ehint", "hintEthanste04_922", 600, 250, visible=False)]
    lib.add("Step4_Playnook", frames=9, labels={"goback": 6, "stopScreen2": 9},
            look=look(box=(0, 0, 800, 480), shape="rect", fill="#e8eaf6"),
            frameLooks={"5-8": {"fill": "#fffde7"}, "9": {"fill": "#fff8e1"}},
            children=hall + lunch + tray + room + copies + hud_children("L4_hand", bubbles))
