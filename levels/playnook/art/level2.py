"""Level 2, at home: the wardrobe with the dress popup, the small cupboard, the basket and the dustbin,
the heroine, Rufo with his clothes, and the mother who comes in at the end."""

from artlib import action, child, look, on, pose_clip, zone, zone_on
from hud import add_bubble, add_copy, add_hand, hud_children

# The dress that serves is the pink one: its bubble draws it on its pink tile, apart from the other three.
PINK = "#f090e0"  # a pink far in hue from the red tile, as a child tells them apart
WISHES = {"h_door": "🚪", "h_dress": {"emoji": "👗", "words": "the pink dress", "shape": "roundRect", "fill": PINK,
                                     "box": [-17, -17, 34, 34]}, "h_removedress": "👕", "h_dirtynappy": "💩🗑️", "h_smalldoor": "🗄️",
          "h_nappy": "🧷", "h_rufodress": "👔", "h_newdress": "👚", "h_socks": "🧦", "h_rufoshoes": "👟",
          "h_shoes": "👠", "h_rufo": ("👶➡️👩", "Rufo to Mom"), "h_bag": "👜"}

# The heroine's 32 frames: each pose on a frame whose entry keeps its sound (Level2Clips.cpp).
NUVI = {"normal": 1, "watch": 4, "tense": 5, "sobbing": 6, "think": 7, "wow": 9, "laughdress": 11,
        "watchdress": 12, "tensedress": 13, "sobbingdress": 14, "clap": 15, "lookrufo": 16, "kiss": 17,
        "normaldress": 18, "dontlike": 19, "thanks": 20, "wearshoe": 21, "normalshoes": 22, "bagtalk": 27,
        "lookmom": 30, "happy": 32}
RUFO = {"start": 1, "nice": 4, "normal": 5, "nodress": 6, "nonappy": 7, "withnappy": 8, "removeshirt": 9,
        "sobbing": 10, "no": 11, "dance": 13, "withdress": 14, "lookdown": 15, "kiss": 16, "blank": 17}
MOM = {"blank": 1, "comein": 2, "normal": 3, "tense": 4, "withrufo": 5, "nobag": 6, "goodgirl": 7, "laugh": 8}
DRESSES = [("dress", PINK, "pink"), ("bluedress", "#bbdefb", "blue"),
           ("yellowdress", "#fff59d", "yellow"), ("reddress", "#ef5350", "red")]

AT = {"nuvi": (330, 360), "rufo": (540, 390), "mom": (660, 340), "door": (110, 240), "smalldoor": (730, 170),
      "hitnappy": (710, 135), "hitrufodress": (750, 205), "basket": (440, 445), "dustbin": (760, 440),
      "shoes": (120, 425), "rufoshoes": (210, 430), "dropshoes": (330, 440), "useddress": (200, 380)}
DRESS_X = [170, 250, 330, 410]
DRESS_Y = 180


def relative(point, origin):
    return point[0] - origin[0], point[1] - origin[1]


def at(name, span):
    return child("", name, 0, 0, at=span)


def add_heroine(lib):
    for name, frames, labels in (("bodyBabythink_375", 13, None), ("bodyBabynormalcopy2_388", 22, None),
                                 ("bodyBabyflyingkisstorufo_389", 27, None),
                                 ("bodyBabydintlike_391", 52, {"continuetalk": 12}),
                                 ("bodyBabyThankyou1_394", 39, None), ("bodyBabyshoes_395", 21, None),
                                 ("bodyBabyclapingcopy2_404", 11, None),
                                 ("bodyBabyLetmecarrybag_405", 51, {"continuetalk": 12}),
                                 ("bodyBabylaughcopy3_383", 11, None), ("bodyBabyhappywihnshow_398", 20, None),
                                 ("bodyBabyhappycopy2_403", 16, None)):
        action(lib, name, frames, labels=labels)
    holds = {"think": "bodyBabythink_375", "wow": "bodyBabynormalcopy2_388", "kiss": "bodyBabyflyingkisstorufo_389",
             "dontlike": "bodyBabydintlike_391", "thanks": "bodyBabyThankyou1_394", "wearshoe": "bodyBabyshoes_395",
             "clap": "bodyBabyclapingcopy2_404", "bagtalk": "bodyBabyLetmecarrybag_405",
             "laughdress": "bodyBabylaughcopy3_383", "happy": "bodyBabyhappywihnshow_398"}
    asking = ["normal", "watch", "tense", "sobbing", "normalshoes", "normaldress", "watchdress", "tensedress",
              "sobbingdress"]
    pose_clip(lib, "Mc_Babystanding_357", "Nuvi", "👧", NUVI, frames=32, box=(90, 130),
              extra=[at(clip, label) for label, clip in holds.items()] +
              zone_on(lib, "nuvihit", 86, 126, on(NUVI, asking)),
              looks={"normaldress": "👧👗", "normalshoes": "👧👠", "wearshoe": "👧👠", "dontlike": "👧🙅",
                     "bagtalk": "👧👜", "lookmom": "👧👜", "wow": "👧👗✨", "think": "👧💭"})


def add_rufo(lib):
    for name, frames, labels in (("rufoniceanim_418", 13, None),
                                 ("rufonormal1trytoremovet_shirt_442", 21, {"continueAnim": 3}),
                                 ("rufonormal1no_446", 21, None), ("rufolookingatshoes_449", 23, None),
                                 ("rufokiss_451", 26, None)):
        action(lib, name, frames, labels=labels)
    # What Rufo has on, under his picture: nothing drawn until he is dressed (no marks under his chin).
    lib.add("L2_part", labels=["plain", "dress1", "dress2"], look=look("", (20, 20)),
            frameLooks={"2": {"emoji": "👕"}, "3": {"emoji": "👚"}}, actions={"1": "stop", "2": "stop", "3": "stop"},
            mouseEnabled=False)
    lib.add("L2_foot", labels=["bare", "socks", "shoes"], look=look("", (20, 20)),
            frameLooks={"2": {"emoji": "🧦"}, "3": {"emoji": "👟"}}, actions={"1": "stop", "2": "stop", "3": "stop"},
            mouseEnabled=False)
    parts = [child(name, "L2_part", -48 + 20 * i, 40) for i, name in enumerate(["body", "arm1", "arm2", "pant"])]
    parts += [child(name, "L2_foot", 36 + 20 * i, 40) for i, name in enumerate(["foot1", "foot2"])]
    lib.add("rufonormal1copy4_435", children=parts, mouseEnabled=False)
    holds = {"nice": "rufoniceanim_418", "removeshirt": "rufonormal1trytoremovet_shirt_442",
             "no": "rufonormal1no_446", "lookdown": "rufolookingatshoes_449", "kiss": "rufokiss_451"}
    pose_clip(lib, "bro_side_babycopy_417", "Rufo", "👶", RUFO, frames=17, box=(110, 120), fill="#e3f2fd",
              extra=[at(clip, label) for label, clip in holds.items()] +
              [child("inrufo", "rufonormal1copy4_435", 0, 0, at="1-16")] +
              zone_on(lib, "mhit", 100, 110, on(RUFO, ["normal", "nodress", "nonappy", "withnappy", "sobbing",
                                                         "withdress"])),
              looks={"nice": "👶😊", "nodress": "👶🩲", "nonappy": "👶", "withnappy": "👶🧷",
                     "removeshirt": "👶👕", "dance": "👶🎶", "withdress": "👶👚", "lookdown": "👶👟"})


def add_mother(lib):
    action(lib, "hghghg_473", 4)
    action(lib, "momGoodgirl1_472", 23)
    pose_clip(lib, "L2_mom", "Mom", "👩", MOM, box=(110, 190), stops=True,
              extra=[at("hghghg_473", "comein"), at("momGoodgirl1_472", "goodgirl")] +
              zone_on(lib, "momhit", 100, 180, on(MOM, ["normal", "tense", "withrufo"])),
              looks={"comein": "👩🚪", "withrufo": "👩👶", "nobag": "👩👶", "goodgirl": "👩👍"})


def add_props(lib):
    lib.add("L2_wardrobe", frames=3, look=look("🚪", (130, 220), shape="rect", fill="#a1887f",
                                                caption="wardrobe", size=11),
            frameLooks={"2": {"emoji": "👗", "fill": "#d7ccc8", "caption": "wardrobe open"},
                        "3": {"emoji": "", "fill": "#d7ccc8", "caption": "wardrobe open"}},
            actions={"1": "stop", "2": "stop", "3": "stop"}, mouseChildren=False)
    for name, fill, caption in DRESSES:
        lib.add("L2_" + name, frames=2, look=look("👗", (64, 80), shape="roundRect", fill=fill, caption=caption,
                                                  size=9),
                frameLooks={"2": {"emoji": "", "caption": ""}}, actions={"1": "stop", "2": "stop"},
                mouseChildren=False)
    lib.add("L2_dressPanel", look=look("", (360, 150), shape="roundRect", fill="#fce4ec", stroke="#ad1457",
                                       caption="choose a dress", size=11), mouseEnabled=False)
    action(lib, "dropnappy_412", 6)
    lib.add("popdress_453", frames=10, labels={"blank": 1, "goback": 7},
            children=[child("", "L2_dressPanel", 290, 175, at="2-9")] +
            [child(name, "L2_" + name, x, DRESS_Y, at="2-9") for (name, _, _), x in zip(DRESSES, DRESS_X)])
    lib.add("L2_useddress", look=look("👗", (50, 50)), mouseEnabled=False)
    # Open, the cupboard steps a frame on with each thing taken, in the order they are asked for: the nappy
    # and the socks from one zone, Rufo's outfit and Nuvi's new dress from the other; the new dress served,
    # the level sends it to 6, and the socks taken step it to 7. Each thing is drawn over its zone from when
    # the one before it there is taken, and beside it until then.
    cupboard = {str(f): {"emoji": "", "fill": "#e0f2f1", "caption": "cupboard open"} for f in range(2, 8)}
    nappy_at, outfit_at = (relative(AT["hitnappy"], AT["smalldoor"]), relative(AT["hitrufodress"], AT["smalldoor"]))
    beside_nappy, beside_outfit = (nappy_at[0], nappy_at[1] + 45), (outfit_at[0], outfit_at[1] - 40)
    things = [("nappy", "🧷", nappy_at, 2, 2), ("socks", "🧦", beside_nappy, 2, 2), ("socks", "🧦", nappy_at, 3, 6),
              ("outfit", "👔", outfit_at, 2, 3), ("dress", "👚", beside_outfit, 2, 3), ("dress", "👚", outfit_at, 4, 4)]
    for name, emoji, _, _, _ in things:
        if not lib.has("L2_cupboard_" + name):
            lib.add("L2_cupboard_" + name, look=look(emoji, (34, 34)), mouseEnabled=False)
    lib.add("L2_smalldoor", frames=7, look=look("🗄️", (100, 150), shape="rect", fill="#80cbc4",
                                                 caption="cupboard", size=10),
            frameLooks=cupboard, actions={str(f): "stop" for f in range(1, 8)}, mouseChildren=False,
            children=[child(name, "L2_cupboard_" + name, x, y, **{"from": first, "to": last})
                      for name, _, (x, y), first, last in things])
    lib.add("L2_basket", frames=2, look=look("🧺", (80, 60), caption="basket", size=10),
            frameLooks={"2": {"emoji": "🧺👕"}}, actions={"1": "stop", "2": "stop"},
            children=[child("baskethit", zone(lib, 80, 60), 0, 0)], mouseEnabled=False)
    lib.add("L2_dustbin", frames=3, look=look("🗑️", (60, 70), caption="dustbin", size=10),
            actions={"1": "stop", "2": "stop", "3": "stop"}, children=[at("dropnappy_412", 3)], mouseEnabled=False)
    for name, emoji, caption in (("shoes", "👠", "her shoes"), ("rufoshoes", "👟", "Rufo's shoes")):
        lib.add("L2_" + name, frames=2, look=look(emoji, (60, 46), caption=caption, size=9),
                frameLooks={"2": {"emoji": "", "caption": ""}}, actions={"1": "stop", "2": "stop"},
                mouseChildren=False)
    # Nuvi's bubble stands up right of her, clear of the dress choice; Rufo's over him: both tails down left.
    add_bubble(lib, "hintnuviste02_479", WISHES, tail=(-60, 58))
    add_bubble(lib, "L2_momBubble", WISHES, tail=(60, 58))  # left of the mother, clear of the cupboard
    # on the cupboard's things the finger's tip (34 px above its point) ends inside their pick zones; Rufo's
    # shoes are pointed at from their right, since above them lies the used dress
    beside = lambda p: {"emoji": "👈", "box": [p[0] + 22, p[1] - 18, 36, 36]}
    add_hand(lib, "L2_hand", {2: AT["basket"], 3: AT["dustbin"], 4: (AT["hitnappy"][0], AT["hitnappy"][1] + 25),
                              5: (AT["hitrufodress"][0], AT["hitrufodress"][1] + 25),
                              6: (AT["dropshoes"][0], AT["dropshoes"][1] + 22), 7: AT["rufo"], 8: beside(AT["rufoshoes"]), 10: AT["mom"]})
    lib.add("L2_rug", look=look("", (420, 90), shape="ellipse", fill="#ffe0b2"), mouseEnabled=False)
    lib.add("L2_window", look=look("🪟", (110, 90)), mouseEnabled=False)


def add_level2(lib):
    add_heroine(lib)
    add_rufo(lib)
    add_mother(lib)
    add_props(lib)
    copies = [add_copy(lib, "D" + name, "L2_D" + name, "👗", caption, box=(64, 80)) for name, _, caption in DRESSES]
    copies += [
        add_copy(lib, "Drufodress", "L2_Drufodress", "👕", "Rufo's clothes"),
        add_copy(lib, "Ddirtynappy", "L2_Ddirtynappy", "💩", "dirty nappy"),
        add_copy(lib, "Dnappy", "L2_Dnappy", "🧷", "fresh nappy"),
        add_copy(lib, "Dsocks", "L2_Dsocks", "🧦", "socks"),
        add_copy(lib, "Drufodress1", "L2_Drufodress1", "👔", "an outfit"),
        add_copy(lib, "Dnewdress", "L2_Dnewdress", "👚", "new outfit"),
        add_copy(lib, "Drufoshoes", "L2_Drufoshoes", "👟", "Rufo's shoes"),
        add_copy(lib, "Dshoes", "L2_Dshoes", "👠", "her shoes"),
        add_copy(lib, "Drufo1", "L2_Drufo1", "👶", "Rufo", box=(80, 90)),
        add_copy(lib, "Dbag", "L2_Dbag", "👜", "bag"),
    ]
    zones = [child("hit" + name, zone(lib, 64, 80), x, DRESS_Y) for (name, _, _), x in zip(DRESSES, DRESS_X)]
    zones += [child("hitnappy", zone(lib, 60, 50), *AT["hitnappy"]),
              child("hitrufodress", zone(lib, 60, 50), *AT["hitrufodress"]),
              child("dropshoes", zone(lib, 90, 40), *AT["dropshoes"])]
    scene = [
        child("", "L2_rug", 420, 420), child("", "L2_window", 420, 90),
        child("door", "L2_wardrobe", *AT["door"]),
        child("smalldoor", "L2_smalldoor", *AT["smalldoor"]),
        child("basket", "L2_basket", *AT["basket"]),
        child("dustbin", "L2_dustbin", *AT["dustbin"]),
        child("shoes", "L2_shoes", *AT["shoes"]),
        child("rufoshoes", "L2_rufoshoes", *AT["rufoshoes"]),
        child("useddress", "L2_useddress", *AT["useddress"]),
        child("mom", "L2_mom", *AT["mom"]),
        child("rufo", "bro_side_babycopy_417", *AT["rufo"]),
        child("nuvi", "Mc_Babystanding_357", *AT["nuvi"]),
        *zones,
        child("dressPopup", "popdress_453", 0, 0),
        *copies,
    ]
    bubbles = [child("hint", "hintnuviste02_479", 435, 240, visible=False),
               child("mhint", "L2_momBubble", 570, 215, visible=False)]  # up left of Mom, who asks
    lib.add("Step2_Playnook", look=look(box=(0, 0, 800, 480), shape="rect", fill="#fff3e0"),
            children=scene + hud_children("L2_hand", bubbles))
