"""Level 5, the missing-toy game in the nursery room: the table with its tray of five toys, the zoomed
tray to choose from, the toys lying aside, the children in a row, the teacher and the mother."""

from artlib import action, child, look, on, pose_clip, zone, zone_on
from hud import add_bubble, add_copy, add_hand, from_left, hud_children
from room import AVA, room_children

TOYS = [("traypen", "🖊️", "pen"), ("trayoctopus", "🐙", "octopus"), ("trayrattle", "🪇", "rattle"),
        ("trayapple", "🍎", "apple"), ("trayshoe", "👟", "shoe")]
EMOJI = {name: emoji for name, emoji, _ in TOYS}
WISHES = {"h_tray": "🧺", "h_asknuvi": ("👆👧", "ask Nuvi"), "h_nuvieye": ("👆👧🙈", "Nuvi opens her eyes"),
          "h_rattle": "🪇", "h_askrewardoctopus": "🐙", "h_rewardoctopus": ("🐙👧", "the octopus for Nuvi"),
          "h_asktoans": ("👆👧❓", "Nuvi answers")}
WISHES.update({name: "↩️" + emoji for name, emoji, _ in TOYS})
# Each asker has a bubble of its own where the same wish is served by someone else: Ethan answers when he
# asks; the mother is carried to Nuvi when she asks for her.
ETHAN_WISHES = dict(WISHES, h_asktoans=("👆🧒❓", "Ethan answers"))
MOM_WISHES = dict(WISHES, h_asknuvi=("👩⬇️", "Mom to Nuvi"))

ROOM = "1"
AT = {"caretaker1": (620, 290), "tray1": (400, 290), "droptray": (400, 290), "table": (400, 330), "tray": (140, 432),
      "nuvi1": (240, 405), "ethan1": (340, 410), "rufo1": (450, 420), "ava1": (550, 410), "mom1": (150, 300),
      "mom2": (150, 365), "dropmom2": (150, 365)}
ASIDE_X, ASIDE_Y = 738, [225, 275, 325, 375, 425]
ZOOM_X = [220, 310, 400, 490, 580]

NUVI = {"normal": 1, "laugh": 3, "watch": 4, "tense": 5, "sobbing": 6, "clap": 7, "lookct": 8, "ok": 9,
        "closeeye": 10, "openeye": 11, "sad": 12, "think": 13, "fingureclap": 14, "ansoctopus": 15, "ansrattle": 16,
        "yeah": 17, "hurray": 18, "happy": 19, "thanks": 20, "normaloctopus": 21, "enjoytalk": 22}
ETHAN = {"normal": 1, "laugh": 2, "tense": 3, "sobbing": 4, "lookct": 5, "ok": 6, "closeeye": 7, "openeye": 8,
         "think": 9, "giveans": 10, "givewrongans": 11, "clap": 12}
RUFO = {"normal": 1, "tense": 2, "sobbing": 3, "cry": 4, "laugh": 5, "clap": 6, "removerattle": 7, "normalrattle": 8}
TEACHER = {"normal": 1, "tense": 2, "removetalk": 3, "looknuvi": 4, "selecttalk": 5, "removetoy": 6, "laugh": 7,
           "thumbsup": 8, "right": 9, "no": 10, "givereward": 11, "Expnormalocta": 12, "Exptenseocta": 13}


def at(name, span):
    return child("", name, 0, 0, at=span)


def toy_labels(lib, name, first=1, box=(34, 34), caption=False):
    """A clip that shows one toy per frame label (the thought picture, the toy in the teacher's hand)."""
    labels = {toy: first + i for i, (toy, _, _) in enumerate(TOYS)}
    lib.add(name, frames=first + len(TOYS) - 1, labels=labels,
            look=look("", box, caption="{label}" if caption else None, size=8),
            frameLooks={str(f): {"emoji": EMOJI[toy]} for toy, f in labels.items()},
            actions={str(f): "stop" for f in range(1, first + len(TOYS))}, mouseEnabled=False)


def add_characters(lib):
    # The thought picture of an answer: no toy on frames 1-5, then one toy a frame (shoe on 9, apple on 10).
    lib.add("L5_thought", frames=10, labels={"traypen": 6, "trayoctopus": 7, "trayrattle": 8, "trayshoe": 9,
                                             "trayapple": 10},
            look=look("💭", (40, 40)),
            frameLooks={str(f): {"emoji": "💭" + EMOJI[t]} for t, f in (("traypen", 6), ("trayoctopus", 7),
                                                                          ("trayrattle", 8), ("trayshoe", 9),
                                                                          ("trayapple", 10))},
            actions={str(f): "stop" for f in range(1, 11)}, mouseEnabled=False)
    thought = [child("thint", "L5_thought", 0, -78)]
    for name, frames, labels, children in (
            ("bodyBaby3_4openeyes_1089", 15, None, None), ("bodyBaby3_4twoclapcopy_1091", 17, None, None),
            ("bodyBaby3_4octopus_1092", 26, None, thought), ("bodyBaby3_4rattle_1096", 25, None, thought),
            ("bodyBaby3_4yeah_1094", 17, None, None), ("bodyBaby3_4hurray_1097", 57, None, None),
            ("bodyBaby3_4hereIenjoyed_1098", 36, {"continuetalk": 5}, None),
            ("ethanok_1075", 23, None, None), ("ethannormalopeneye_1077", 13, None, None),
            ("ethanthink_1078", 13, None, None), ("ethanSketchpen_1079", 25, None, thought),
            ("ethanshoetoy_1082", 29, None, thought), ("rufo_rattle_1085", 16, None, None),
            ("rufo_clap_732", 13, None, None), ("teachernormaldg_663", 52, None, None),
            ("teacherselecttoy_678", 40, None, None), ("teacherluagh_656", 11, None, None),
            ("teacherthumbsup_674", 30, None, None), ("teacherthumbsuph_676", 36, None, None),
            ("teacherno_677", 39, None, None), ("gfghghghcopy_1057", 9, None, None)):
        action(lib, name, frames, labels=labels, children=children)
    toy_labels(lib, "L5_toyInHand")
    toy_labels(lib, "L5_trayWithout", box=(60, 30))
    action(lib, "teachernormalremove_664", 32,
           children=[child("intoy", "L5_toyInHand", 36, 10), child("intray", "L5_trayWithout", 0, 60)])
    holds = {"ok": "bodyBaby3_4yourprop_690", "openeye": "bodyBaby3_4openeyes_1089",
             "fingureclap": "bodyBaby3_4twoclapcopy_1091", "ansoctopus": "bodyBaby3_4octopus_1092",
             "ansrattle": "bodyBaby3_4rattle_1096", "yeah": "bodyBaby3_4yeah_1094",
             "hurray": "bodyBaby3_4hurray_1097", "thanks": "bodyBaby3_4thankyoucopy_1100",
             "enjoytalk": "bodyBaby3_4hereIenjoyed_1098"}
    pose_clip(lib, "Mc_Babystanding3_4L1copy2_1087", "Nuvi", "👧", NUVI, frames=22, box=(80, 110), stops=True,
              extra=[at(clip, label) for label, clip in holds.items()] +
              zone_on(lib, "nuvihit", 78, 108, on(NUVI, ["normal", "watch", "tense", "sobbing", "lookct", "closeeye",
                                                         "sad", "normaloctopus"])),
              looks={"closeeye": "👧🙈", "openeye": "👧👀", "fingureclap": "👧🫰", "ansoctopus": "👧💬",
                     "ansrattle": "👧💬", "normaloctopus": "👧🐙", "enjoytalk": "👧💬", "yeah": "👧🙌"})
    pose_clip(lib, "ethansit_1067", "Ethan", "🧒", ETHAN, frames=12, box=(76, 104), stops=True,
              extra=[at("ethanok_1075", "ok"), at("ethannormalopeneye_1077", "openeye"),
                     at("ethanthink_1078", "think"), at("ethanSketchpen_1079", "giveans"),
                     at("ethanshoetoy_1082", "givewrongans")] +
              zone_on(lib, "ehit", 72, 100, on(ETHAN, ["normal", "tense", "sobbing"])),
              looks={"closeeye": "🧒🙈", "openeye": "🧒👀", "giveans": "🧒💬", "givewrongans": "🧒💬"})
    pose_clip(lib, "rufo_sitstep05_1084", "Rufo", "👶", RUFO, frames=8, box=(80, 96), stops=True,
              extra=[at("rufo_clap_732", "clap"), at("rufo_rattle_1085", "removerattle")] +
              zone_on(lib, "mhit", 78, 94, on(RUFO, ["normal", "normalrattle"])),
              looks={"removerattle": "👶🪇", "normalrattle": "👶🪇"})
    pose_clip(lib, "L5_ava1", "Ava", AVA, {"normal": 1, "clap": 2, "laugh": 3}, box=(76, 104), stops=True)
    teacher_holds = {"removetalk": "teachernormaldg_663", "selecttalk": "teacherselecttoy_678",
                     "removetoy": "teachernormalremove_664", "laugh": "teacherluagh_656",
                     "thumbsup": "teacherthumbsup_674", "right": "teacherthumbsuph_676", "no": "teacherno_677",
                     "givereward": "teacherI_llgetfoodcopy2_680"}
    pose_clip(lib, "L5_caretaker1", "Teacher", "👩‍🏫", TEACHER, box=(100, 175), stops=True,
              extra=[at(clip, label) for label, clip in teacher_holds.items()] +
              zone_on(lib, "chit", 94, 170, on(TEACHER, ["normal", "tense", "looknuvi", "Expnormalocta",
                                                        "Exptenseocta"])),
              looks={"removetalk": "👩‍🏫💬", "selecttalk": "👩‍🏫💬", "removetoy": "👩‍🏫🤲", "right": "👩‍🏫✅",
                     "no": "👩‍🏫❌", "givereward": "👩‍🏫🏆", "Expnormalocta": "👩‍🏫🐙", "Exptenseocta": "😟🐙"})
    pose_clip(lib, "L5_mom1", "Mom", "👩", {"blank": 1, "comein": 2, "normal": 3, "tense": 4}, box=(100, 175),
              stops=True, extra=[at("gfghghghcopy_1057", "comein")] +
              zone_on(lib, "momhit", 94, 170, on({"normal": 3, "tense": 4}, ["normal", "tense"])),
              looks={"comein": "👩🚪"})
    pose_clip(lib, "L5_mom2", "Mom", "👩", {"blank": 1, "normal1": 2, "laugh": 3}, box=(100, 175), stops=True,
              looks={"normal1": "👩👧"})


def add_trays(lib):
    whole = "".join(e for n, e, _ in TOYS if n != "trayoctopus")
    tray_looks = {"1": {"emoji": whole}}
    for i, (name, _, _) in enumerate(TOYS):
        tray_looks[str(i + 2)] = {"emoji": "".join(e for n, e, _ in TOYS if n not in (name, "trayoctopus"))}
    lib.add("L5_trayOcta", look=look("🐙", (30, 30)), mouseEnabled=False)
    lib.add("toytray_671", frames=6, labels={name: i + 2 for i, (name, _, _) in enumerate(TOYS)},
            look=look("", (200, 60), shape="roundRect", fill="#ffe0b2", stroke="#e65100", caption="tray · {label}",
                      size=9),
            frameLooks=tray_looks, actions={"6": "stop"},
            children=[child("octa", "L5_trayOcta", 60, 0, at="1-2"), child("octa", "L5_trayOcta", 60, 0, at="4-6")])
    lib.add("L5_shelfTray", frames=2, look=look("🧺", (110, 60), caption="tray of toys", size=9),
            frameLooks={"2": {"emoji": "", "caption": ""}}, actions={"1": "stop", "2": "stop"},
            mouseChildren=False)
    for (name, emoji, caption), y in zip(TOYS, ASIDE_Y):
        lib.add("L5_aside_" + name, frames=2, look=look(emoji, (44, 44), caption=caption, size=8),
                frameLooks={"2": {"emoji": "", "caption": ""}}, actions={"1": "stop", "2": "stop"},
                mouseChildren=False)
        lib.add("L5_zoom_" + name, look=look(emoji, (70, 70), shape="ellipse", fill="#ffffff", caption=caption,
                                             size=10), mouseChildren=False)
    lib.add("L5_zoomPlate", look=look("", (480, 110), shape="roundRect", fill="#ffe0b2", stroke="#e65100"),
            mouseEnabled=False)
    lib.add("L5_table", look=look("", (250, 22), shape="roundRect", fill="#a1887f", stroke="#5d4037",
                                  caption="table", size=8), mouseEnabled=False)
    lib.add("L5_zoomPanel", look=look("", (520, 230), shape="roundRect", fill="#fff3e0", stroke="#e65100",
                                      caption="which toy goes?", size=12), mouseEnabled=False)
    span = "2-8"
    lib.add("rtrhghg_1124", frames=8, labels={"blank": 1},
            children=[child("", "L5_zoomPanel", 400, 225, at=span),
                      child("tray1", "L5_zoomPlate", 400, 232, at=span)] +
            [child(name, "L5_zoom_" + name, x, 225, at=span) for (name, _, _), x in zip(TOYS, ZOOM_X)])


def add_level5(lib):
    add_characters(lib)
    add_trays(lib)
    add_bubble(lib, "hintAvaste05_1109", WISHES, stroke="#8e24aa")
    add_bubble(lib, "hintEthanste05_1111", WISHES, stroke="#6d4c41")
    add_bubble(lib, "L5_ethanBubble", ETHAN_WISHES, stroke="#6d4c41")
    add_bubble(lib, "L5_momBubble", MOM_WISHES, stroke="#8e24aa")
    # frames 7 to 11: the toys set aside, top to bottom, each from its left (they stand too close for a
    # finger above one)
    aside = {7 + i: from_left(ASIDE_X - 24, y) for i, y in enumerate(ASIDE_Y)}
    add_hand(lib, "L5_hand", {2: AT["tray1"], 3: (ASIDE_X, 325), 4: AT["rufo1"], 5: AT["dropmom2"], 6: AT["nuvi1"],
                              **aside})

    def place(name, symbol, where=None):
        return child(name, symbol, *(where or AT[name]), at=ROOM)

    scene = room_children(ROOM) + [
        place("tray", "L5_shelfTray"), place("", "L5_table", AT["table"]), place("tray1", "toytray_671"),
        place("caretaker1", "L5_caretaker1"), place("mom1", "L5_mom1"), place("mom2", "L5_mom2"),
        place("nuvi1", "Mc_Babystanding3_4L1copy2_1087"), place("ethan1", "ethansit_1067"),
        place("rufo1", "rufo_sitstep05_1084"), place("ava1", "L5_ava1"),
    ]
    scene += [child(name + "1", "L5_aside_" + name, ASIDE_X, y) for (name, _, _), y in zip(TOYS, ASIDE_Y)]
    scene += [place("droptray", zone(lib, 200, 80)), place("dropmom2", zone(lib, 100, 170)),
              child("zoomTray", "rtrhghg_1124", 0, 0)]
    copies = [add_copy(lib, "Dtray", "L5_Dtray", "🧺", "tray", box=(90, 60))]
    copies += [add_copy(lib, "D" + name[4:], "L5_D" + name[4:], emoji, caption, box=(50, 50))
               for name, emoji, caption in TOYS]
    copies += [add_copy(lib, "Doctopus1", "L5_Doctopus1", "🐙", "the prize", box=(56, 56)),
               add_copy(lib, "Dmom", "L5_Dmom", "👩", "Mom", box=(80, 110))]
    bubbles = [child("hint", "hintEthanste05_1111", 240, 295, visible=False),
               child("chint", "hintAvaste05_1109", 580, 190, visible=False),
               child("momhint", "L5_momBubble", 150, 160, visible=False),
               child("ehint", "L5_ethanBubble", 310, 310, visible=False)]
    lib.add("Step5_Playnook", look=look(box=(0, 0, 800, 480), shape="rect", fill="#f3e5f5"),
            children=scene + copies + hud_children("L5_hand", bubbles))
