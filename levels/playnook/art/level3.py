"""Level 3, to the nursery: the street with the car (frame 1), and the nursery room (frame 2,
"gameplay") with the teachers, the play corners, the shelf toys and the block castle."""

from artlib import action, child, look, on, pose_clip, zone, zone_on
from hud import add_bubble, add_copy, add_hand, hud_children
from room import ROOM_DOOR, room_children

# Each wish shows who or what is carried or tapped, and where a place is drawn, the place. People go together
# as their faces side by side: the font draws a joined family as grey silhouettes.
HEROINE_WISHES = {"h_bag": "🎒", "h_hula": "⭕", "h_hoppingball": "👧🏐", "h_nuvifloor": "👧⬇️", "h_blocks": "🧱",
                  "h_green": "🟩", "h_yellow": "🟨", "h_blue": "🟦", "h_red": ("👆👧🟥", "Nuvi's red block")}
OTHER_WISHES = {"h_car": "🚗", "h_pickall": "👩👧", "h_askct": ("👩👧👶➡️", "into the room"), "h_askrufo": "👶",
                "h_asknuvi": "👩👋", "h_askdoor": ("👩‍🏫➡️🚪", "the teacher to the door"), "h_stand": ("👩‍🏫←", "the teacher to the door"),
                "h_door": {"emoji": "🚪", "words": "the door", "shape": "roundRect", "fill": ROOM_DOOR,
                           "box": [-17, -17, 34, 34]}, "h_rattle": "🪇", "h_carpet": ("👩‍🏫🟫", "to the play carpet"),
                "h_rockhorse": "👶🐴", "h_rufofloor": "👶⬇️", "h_piano": "🎹",
                "h_askred": ("👆👶", "Rufo finds the red block"), "blank": ""}
# The door the teacher opens is the room's, drawn on its colour, apart from the second door's.
# The mother's own way out differs from the teacher's: she goes back to the door she came in by.
MOM_WISHES = dict(OTHER_WISHES, h_askdoor=("👩←", "Mom to the door"))

STREET, ROOM = "1", "2"
AT = {"car": (560, 330), "outmom": (250, 315), "outnuvi": (335, 350), "hitboth": (292, 332),
      "door": (70, 250), "door1": (745, 250), "mom1": (150, 300), "nuvi1": (205, 345), "pickall": (170, 320),
      "mom2": (290, 300), "nuvi2": (365, 350), "dropall": (330, 320), "caretaker2": (470, 290),
      "caretaker1": (620, 290), "book1": (620, 385), "mom3": (130, 300), "caretaker3": (565, 300),
      "nuvi3": (470, 360), "hula": (120, 430), "nuvi4": (690, 405), "rufo1": (250, 405), "piano1": (200, 452),
      "rockhorse": (375, 410), "caretaker4": (700, 300), "nuvi5": (470, 390), "blocks1": (575, 452),
      "blocks2": (385, 440), "rufo2": (300, 405), "crowlingrufo": (260, 430), "rattle": (150, 110),
      "piano2": (220, 110), "blockstoy": (290, 110)}

NUVI2 = {"Expnormalbag": 1, "Exptensebag": 2, "Expsobbingbag": 3, "clap": 4, "normal": 5, "hi": 6, "lookmom": 7,
         "bye": 8, "blank": 9, "laugh": 10, "watch": 11, "tense": 12, "sobbing": 13}
NUVI3 = {"normal": 1, "blank": 2, "laugh": 3, "watch": 4, "tense": 5, "sobbing": 6, "clap": 7, "lookherethere": 8,
         "playhula": 9}
NUVI4 = {"ball": 1, "playhopping": 2, "Expnormalball": 3, "Exptenseball": 4, "Expsobbingball": 5, "playanim": 6,
         "blank": 7}
NUVI5 = {"normal": 1, "blank": 2, "laugh": 3, "watch": 4, "tense": 5, "sobbing": 6, "clap": 7, "lookct": 9,
         "hurray": 10, "ok": 11, "think": 12, "fingerclap": 13, "dropgreen": 14, "dropyellow": 15, "dropblue": 16,
         "takered": 17, "thanks": 18, "Expnormalblock": 19, "Exptenseblock": 20, "Expsobbingblock": 21,
         "dropred": 22, "castleready": 23, "happy": 24}
RUFO = {"normal": 1, "tense": 2, "sobbing": 3, "cry": 4, "laugh": 5, "blank": 6, "playpiano": 7, "placepiano": 8,
        "clap": 9, "pickred": 10, "looknuvi": 11, "leavepiano": 12}
HORSE = {"blank": 1, "playrockhorse": 2, "normal": 3, "tense": 4, "sobbing": 5, "cry": 6}
OUTNUVI = {"normal": 1, "blank": 2, "laugh": 3, "watch": 4, "tense": 5, "sobbing": 6, "clap": 7}
MOODS = ["normal", "watch", "tense", "sobbing"]


def at(name, span):
    return child("", name, 0, 0, at=span)


def grown_up(lib, symbol, who, emoji, labels, holds, hit, hit_on, looks=None):
    """A mother or teacher: a pose clip without actions of its own, holding its one-shots."""
    extra = [at(clip, label) for label, clip in holds.items()]
    if hit:
        extra += zone_on(lib, hit, 96, 170, on(labels, hit_on))
    return pose_clip(lib, symbol, who, emoji, labels, box=(100, 175), stops=True, extra=extra, looks=looks)


def add_street(lib):
    action(lib, "carin_526", 14)
    action(lib, "bodyBabyhappycopy4_512", 20)
    lib.add("L3_car", frames=4, labels={"comein": 1, "parked": 2, "opendoor": 3, "run": 4},
            look=look("🚗", (260, 150), caption="the car · {label}", size=11),
            frameLooks={"3": {"emoji": "🚙"}, "4": {"emoji": "💨🚗"}},
            actions={str(f): "stop" for f in (2, 3, 4)}, children=[at("carin_526", "comein")], mouseEnabled=False)
    pose_clip(lib, "Mc_Babystep3a_508", "Nuvi", "👧", OUTNUVI, box=(80, 110), stops=True,
              extra=[at("bodyBabyhappycopy4_512", "laugh")])
    grown_up(lib, "L3_outmom", "Mom", "👩", {"normal": 1, "blank": 2, "tense": 3}, {}, None, [])


def add_handover(lib):
    for name, frames, labels in (("teacherlookdoor_597", 14, None), ("caretakerhi_626", 25, None),
                                 ("bodyBabyhi_641", 44, None), ("momhi_520", 22, None), ("momhicopy_610", 23, None),
                                 ("caretakernormalrufo_631", 16, None),
                                 ("talkIwillbecoming_523", 44, {"continuetalk": 5}),
                                 ("caretakernormalOkdon_t_635", 31, None), ("talk1copy3_524", 41, None),
                                 ("bodyBabybye_644", 31, None), ("gfghghgh_612", 9, None)):
        action(lib, name, frames, labels=labels)
    grown_up(lib, "L3_mom1", "Mom", "👩👶", {"normal": 1, "blank": 2, "tense": 3}, {}, None, [])
    mom2 = {"normal": 1, "blank": 2, "tense": 3, "hi": 4, "talkct": 5, "lookct": 6, "talknuvi": 7, "lookdown": 8,
            "Expnormalnorufo": 9, "Exptensenorufo": 10, "Expnormalbag": 11, "Exptensebag": 12}
    grown_up(lib, "L3_mom2", "Mom", "👩👶", mom2,
             {"hi": "momhi_520", "talkct": "talkIwillbecoming_523", "talknuvi": "talk1copy3_524"}, "momhit",
             ["normal", "tense", "Expnormalnorufo", "Exptensenorufo", "Expnormalbag", "Exptensebag"],
             looks={"Expnormalnorufo": "👩", "Exptensenorufo": "😟", "Expnormalbag": "👩👜", "Exptensebag": "😟👜"})
    grown_up(lib, "L3_mom3", "Mom", "👩", {"blank": 1, "goout": 2}, {"goout": "gfghghgh_612"}, None, [],
             looks={"goout": "👩🚪"})
    grown_up(lib, "L3_caretaker1", "Teacher", "👩‍🏫",
             {"readbook": 1, "lookdoor": 2, "normal": 3, "tense": 4, "blank": 5},
             {"lookdoor": "teacherlookdoor_597"}, "chit", ["normal", "tense"], looks={"readbook": "👩‍🏫📖"})
    care2 = {"blank": 1, "normal": 2, "tense": 3, "hi": 4, "lookmom": 5, "Expnormalcryrufo": 6,
             "Exptensecryrufo": 7, "playrattle": 8, "Expnormalrufo": 9, "Exptenserufo": 10, "dontworry": 11}
    grown_up(lib, "L3_caretaker2", "Teacher", "👩‍🏫", care2,
             {"hi": "caretakerhi_626", "playrattle": "caretakernormalrufo_631",
              "dontworry": "caretakernormalOkdon_t_635"}, "chit",
             ["normal", "tense", "lookmom", "Expnormalcryrufo", "Exptensecryrufo", "Expnormalrufo", "Exptenserufo"],
             looks={"Expnormalcryrufo": "👩‍🏫😭", "Exptensecryrufo": "😟😭", "playrattle": "👩‍🏫🪇",
                    "Expnormalrufo": "👩‍🏫👶", "Exptenserufo": "😟👶"})
    pose_clip(lib, "Mc_Babystep3acopy2_640", "Nuvi", "👧", NUVI2, frames=15, box=(80, 110), stops=True,
              extra=[at("bodyBabyhi_641", "hi"), at("bodyBabybye_644", "bye")] +
              zone_on(lib, "nuvihit", 78, 108, on(NUVI2, ["Expnormalbag", "Exptensebag", "Expsobbingbag", "normal",
                                                         "watch", "tense", "sobbing"])),
              looks={"Expnormalbag": "👧🎒", "Exptensebag": "😟🎒", "Expsobbingbag": "😭🎒"})


def add_play_room(lib):
    for name, frames, labels in (("bodyBabynormallookroom_614", 29, None), ("bodyBabyHulahoop_616", 15, None),
                                 ("vdfdf_758", 24, None), ("rockhorse_775", 13, None), ("rockhorsecopy_785", 11, None),
                                 ("teacherI_llgetfood_661", 38, {"continuetalk": 10}), ("ggfgf_637", 6, None),
                                 ("fefe_764", 13, None)):
        action(lib, name, frames, labels=labels)
    grown_up(lib, "L3_caretaker3", "Teacher", "👩‍🏫",
             {"blank": 1, "normal": 2, "tense": 3, "laugh": 4, "clap": 5, "foodtalk": 6, "looknuvi": 7},
             {"foodtalk": "teacherI_llgetfood_661"}, "chit", ["normal", "tense"], looks={"foodtalk": "👩‍🏫🍲"})
    grown_up(lib, "L3_caretaker4", "Teacher", "👩‍🏫", {"blank": 1, "goout": 2}, {"goout": "ggfgf_637"}, None, [],
             looks={"goout": "👩‍🏫🚪"})
    pose_clip(lib, "Mc_Babystep3acopy3_613", "Nuvi", "👧", NUVI3, box=(80, 110), stops=True,
              extra=[at("bodyBabynormallookroom_614", "lookherethere"), at("bodyBabyHulahoop_616", "playhula")] +
              zone_on(lib, "nuvihit", 78, 108, on(NUVI3, MOODS)),
              looks={"lookherethere": "👧👀", "playhula": "👧⭕"})
    pose_clip(lib, "hoopingball_757", "ball", "🏐", NUVI4, box=(90, 110), stops=True,
              extra=[at("vdfdf_758", "playhopping"), at("fefe_764", "playanim")] +
              zone_on(lib, "nuvihit", 86, 106, on(NUVI4, ["playhopping", "Expnormalball", "Exptenseball",
                                                         "Expsobbingball"])),
              looks={"ball": "🏐", "blank": "🏐", "playhopping": "👧🏐", "Expnormalball": "👧🏐",
                     "Exptenseball": "😟🏐", "Expsobbingball": "😭🏐", "playanim": "🏐✨"})
    lib.symbols["hoopingball_757"]["frameLooks"]["7"] = {"emoji": "🏐", "caption": "ball"}
    pose_clip(lib, "horseani_766", "Rufo", "🐴", HORSE, box=(110, 110), stops=True,
              extra=[at("rockhorse_775", "playrockhorse")] +
              zone_on(lib, "mhit", 100, 100, on(HORSE, ["normal", "tense", "sobbing", "cry"])),
              looks={"blank": "🐴", "playrockhorse": "👶🐴", "normal": "👶🐴", "tense": "😟🐴", "sobbing": "😭🐴",
                     "cry": "😭🐴"})
    lib.symbols["horseani_766"]["frameLooks"]["1"] = {"emoji": "🐴", "caption": "rocking horse"}


def add_castle(lib):
    for name, frames, labels in (("bodyBaby3_4think_694", 13, None), ("bodyBaby3_4twoclapcopy2_695", 17, None),
                                 ("bodyBaby3_4normalLcopy11_696", 18, None), ("bodyBaby3_4normalLcopy10_697", 19, None),
                                 ("rufo_normalplacepiano_738", 13, None), ("rufo_normalcopy4_744", 15, None),
                                 ("bodyBaby3_4normalLcopy9_698", 21, None), ("bodyBaby3_4clapingL_688", 11, None),
                                 ("rufo_normalcopy2_739", 17, None), ("bodyBaby3_4normalLcopy7_700", 18, None),
                                 ("bodyBaby3_4thankyoucopy3_715", 34, {"continuetalk": 10}),
                                 ("bodyBaby3_4normalLcopy8_699", 21, None),
                                 ("bodyBaby3_4mycastleisreadycopy_721", 39, {"continuetalk": 10}),
                                 ("bodyBaby3_4cheeringcopy_719", 18, None)):
        action(lib, name, frames, labels=labels)
    holds = {"clap": "bodyBaby3_4clapingL_688", "hurray": "bodyBaby3_4cheeringcopy_719",
             "ok": "bodyBaby3_4yourprop_690", "think": "bodyBaby3_4think_694",
             "fingerclap": "bodyBaby3_4twoclapcopy2_695", "dropgreen": "bodyBaby3_4normalLcopy11_696",
             "dropyellow": "bodyBaby3_4normalLcopy10_697", "dropblue": "bodyBaby3_4normalLcopy9_698",
             "takered": "bodyBaby3_4normalLcopy7_700", "thanks": "bodyBaby3_4thankyoucopy3_715",
             "dropred": "bodyBaby3_4normalLcopy8_699", "castleready": "bodyBaby3_4mycastleisreadycopy_721"}
    pose_clip(lib, "Mc_Babystanding3_4L1copy_681", "Nuvi", "👧", NUVI5, frames=24, box=(80, 110), stops=True,
              extra=[at(clip, label) for label, clip in holds.items()] +
              zone_on(lib, "nuvihit", 78, 108, on(NUVI5, MOODS + ["Expnormalblock", "Exptenseblock",
                                                                   "Expsobbingblock"])),
              looks={"dropgreen": "👧🟩", "dropyellow": "👧🟨", "dropblue": "👧🟦", "dropred": "👧🟥",
                     "takered": "👧🟥", "castleready": "👧🏰", "Expnormalblock": "👧🟥", "Exptenseblock": "😟🟥",
                     "Expsobbingblock": "😭🟥", "lookct": "👧👀"})
    pose_clip(lib, "rufo_sitstep03copy2_723", "Rufo", "👶", RUFO, frames=13, box=(90, 100), stops=True,
              extra=[at("rufo_normalplacepiano_738", "placepiano"), at("rufo_normalcopy2_739", "pickred"),
                     at("rufo_normalcopy4_744", "leavepiano")] +
              zone_on(lib, "mhit", 88, 98, on(RUFO, ["normal", "tense", "sobbing", "cry"])),
              looks={"playpiano": "👶🎹", "placepiano": "👶🎹", "pickred": "👶🟥", "leavepiano": "👶🎹"})
    crawl = {str(f): {"emoji": "👶", "box": [-40 + 8 * f, -30, 50, 50]} for f in range(2, 11)}
    lib.add("babyc_step03copy2_746", frames=11, labels={"blank": 1}, frameLooks=crawl, mouseEnabled=False)
    box_looks = {"1": {"emoji": "", "caption": "the box goes here"}, "3": {"emoji": "🟩🟨🟦🟥"}, "4": {"emoji": "🟨🟦🟥"},
                 "5": {"emoji": "🟦🟥"}, "6": {"emoji": "🟥"}}
    lib.add("L3_blocks1", frames=6, labels={"blank": 1}, look=look("", (90, 60), shape="rect", fill="#ffe0b2",
                                                                   stroke="#e65100", caption="box of blocks", size=9),
            frameLooks=box_looks, actions={str(f): "stop" for f in range(1, 7)}, mouseChildren=False)
    lib.add("L3_blocks2", labels=["blank", "green", "yellow", "blue", "red"],
            look=look("", (80, 90), caption="castle · {label}", size=9),
            frameLooks={"2": {"emoji": "🟩"}, "3": {"emoji": "🟨\n🟩"}, "4": {"emoji": "🟦🟨🟩"},
                        "5": {"emoji": "🏰"}},
            actions={str(f): "stop" for f in range(1, 6)}, mouseEnabled=False)


def add_props(lib):
    lib.add("L3_hula", frames=2, look=look("⭕", (70, 50), caption="hula hoop", size=9),
            frameLooks={"2": {"emoji": "", "caption": ""}}, actions={"1": "stop", "2": "stop"},
            mouseChildren=False)
    action(lib, "yuyuyuy_566", 11)
    lib.add("L3_rattle", frames=3, look=look("🪇", (56, 56), caption="rattle", size=9),
            frameLooks={"2": {"emoji": "", "caption": ""}, "3": {"emoji": "🪇✨"}},
            actions={"1": "stop", "2": "stop", "3": "stop"}, children=[at("yuyuyuy_566", 3)], mouseChildren=False)
    action(lib, "ferer_579", 13)
    lib.add("gfgfhhhhh_576", frames=5, look=look("🎹", (60, 56), caption="toy piano", size=9),
            frameLooks={"3": {"emoji": "🎹🎶"}, "4": {"emoji": "🎹", "shape": "ellipse", "fill": "#fff59d"},
                        "5": {"emoji": "", "caption": ""}},
            children=[at("ferer_579", 3)])
    action(lib, "rrtrrtt_639", 19)
    lib.add("gfg_638", frames=10, look=look("🧱", (60, 56), caption="blocks", size=9),
            frameLooks={"8": {"emoji": "🧱✨"}, "9": {"emoji": "🧱", "shape": "ellipse", "fill": "#fff59d"},
                        "10": {"emoji": "", "caption": ""}},
            children=[at("rrtrrtt_639", 8)])
    lib.add("L3_piano1", look=look("🎹", (50, 40)), mouseEnabled=False)
    lib.add("L3_book", look=look("📖", (40, 34)), mouseEnabled=False)
    lib.add("door1_537", frames=2, look=look("🚪", (90, 190), shape="rect", fill="#90a4ae", caption="second door",
                                              size=9),
            frameLooks={"2": {"fill": "#eceff1", "caption": "second door open"}},
            children=[child("hitcar", zone(lib, 80, 180), 0, 0)])
    lib.add("Symbol41_538", look=look("🪴", (50, 60)))
    add_bubble(lib, "hintnuviste03_542", HEROINE_WISHES)
    add_bubble(lib, "hintcareste03_786", OTHER_WISHES, stroke="#00897b")
    add_bubble(lib, "L3_momBubble", MOM_WISHES, stroke="#00897b")
    lib.add("L3_carpet", look=look("🟫", (110, 34), shape="roundRect", fill="#d9b38c", stroke="#a07850"),
            mouseEnabled=False)
    add_hand(lib, "L3_hand", {3: AT["hitboth"], 4: AT["car"], 6: AT["caretaker2"], 7: AT["dropall"],
                              8: AT["caretaker2"], 9: AT["pickall"], 10: AT["caretaker3"], 11: AT["rockhorse"],
                              12: AT["nuvi4"], 13: AT["rufo1"], 14: AT["nuvi5"], 15: AT["caretaker4"],
                              16: AT["blocks1"], 17: AT["car"], 18: AT["rattle"], 20: AT["mom2"]})


def add_level3(lib):
    add_street(lib)
    add_handover(lib)
    add_play_room(lib)
    add_castle(lib)
    add_props(lib)

    def room(name, symbol, where=None):
        return child(name, symbol, *(where or AT[name]), at=ROOM)

    street = [
        child("car", "L3_car", *AT["car"], at=STREET),
        child("outmom", "L3_outmom", *AT["outmom"], at=STREET),
        child("outnuvi", "Mc_Babystep3a_508", *AT["outnuvi"], at=STREET),
        child("hitcar", zone(lib, 240, 130), *AT["car"], at=STREET),
        child("hitboth", zone(lib, 170, 180), *AT["hitboth"], at=STREET),
    ]
    scene = [
        *room_children(ROOM),
        child("", "Symbol41_538", 40, 440, at=ROOM),
        room("door1", "door1_537"),
        room("rattle", "L3_rattle"), room("piano2", "gfgfhhhhh_576"), room("blockstoy", "gfg_638"),
        room("book1", "L3_book"), room("hula", "L3_hula"), room("piano1", "L3_piano1"),
        room("blocks1", "L3_blocks1"), room("blocks2", "L3_blocks2"),
        room("caretaker1", "L3_caretaker1"), room("caretaker2", "L3_caretaker2"),
        room("caretaker3", "L3_caretaker3"), room("caretaker4", "L3_caretaker4"),
        room("mom1", "L3_mom1"), room("mom2", "L3_mom2"), room("mom3", "L3_mom3"),
        room("nuvi1", "Mc_Babystep3a_508"), room("nuvi2", "Mc_Babystep3acopy2_640"),
        room("rockhorse", "horseani_766"), room("rufo1", "rufo_sitstep03copy2_723"),
        room("rufo2", "rufo_sitstep03copy2_723"), room("crowlingrufo", "babyc_step03copy2_746"),
        room("nuvi3", "Mc_Babystep3acopy3_613"), room("nuvi4", "hoopingball_757"),
        room("nuvi5", "Mc_Babystanding3_4L1copy_681"),
        # the play carpet the teacher sits the children on
        child("", "L3_carpet", AT["caretaker3"][0], 370, at=ROOM),
        room("pickall", zone(lib, 150, 190)), room("dropall", zone(lib, 160, 190), AT["dropall"]),
        room("dropct2", zone(lib, 110, 170), AT["caretaker2"]), room("dropct3", zone(lib, 110, 170), AT["caretaker3"]),
        room("dropct4", zone(lib, 110, 170), AT["caretaker4"]), room("dropnuvi4", zone(lib, 100, 120), AT["nuvi4"]),
        room("dropnuvi5", zone(lib, 100, 120), AT["nuvi5"]), room("droprufo1", zone(lib, 100, 110), AT["rufo1"]),
        room("droprufo2", zone(lib, 110, 110), AT["rockhorse"]),
    ]
    copies = [
        add_copy(lib, "Dboth", "L3_Dboth", "👩👧", "Mom and Nuvi", box=(110, 110), frames=2,
                 frame_looks={"2": {"emoji": "👩👧👶", "caption": "Mom and the children"}}),
        add_copy(lib, "Dct", "L3_Dct", "👩‍🏫", "teacher", box=(90, 120), frames=2,
                 frame_looks={"2": {"emoji": "👩‍🏫👧👶", "caption": "teacher and children"}}),
        add_copy(lib, "Dmom", "L3_Dmom", "👩", "Mom", box=(80, 110)),
        add_copy(lib, "Drufo", "L3_Drufo", "👶", "Rufo", box=(80, 90)),
        add_copy(lib, "Dbaby", "L3_Dbaby", "👧", "Nuvi", box=(80, 100)),
        add_copy(lib, "Dbag", "L3_Dbag", "🎒", "bag"),
        add_copy(lib, "Dhula", "L3_Dhula", "⭕", "hoop"),
        add_copy(lib, "Drattle1", "L3_Drattle1", "🪇", "rattle"),
        add_copy(lib, "Dpiano", "L3_Dpiano", "🎹", "toy piano"),
        add_copy(lib, "Dblocks", "L3_Dblocks", "🧱", "blocks"),
        add_copy(lib, "Dgreen", "L3_Dgreen", "🟩", "green block", box=(50, 50)),
        add_copy(lib, "Dyellow", "L3_Dyellow", "🟨", "yellow block", box=(50, 50)),
        add_copy(lib, "Dblue", "L3_Dblue", "🟦", "blue block", box=(50, 50)),
    ]
    bubbles = [child("hint", "hintnuviste03_542", 542, 214, visible=False),
               child("momhint", "L3_momBubble", 200, 170, visible=False),
               child("chint", "hintcareste03_786", 620, 180, visible=False),
               child("mhint", "hintcareste03_786", 290, 300, visible=False)]
    lib.add("Step3_Playnook", frames=2, labels={"gameplay": 2},
            look=look(box=(0, 0, 800, 480), shape="rect", fill="#cfd8dc"),
            frameLooks={"2": {"fill": "#fff8e1"}},
            children=street + scene + copies + hud_children("L3_hand", bubbles))
