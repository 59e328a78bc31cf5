"""The birthday party's stand-in art (assets/Festoria/levels/party.json): the party room with the ramp
curtain, six characters whose every pose label draws who they are and what they do in plain words, the
decorations, the juice tray, the cake table, the carried copies, the drop zones, the six bubbles with a
picture and a short caption per wish, and the hint hand over the target of each of its frames."""

INK = "#4a2a5a"
SIZE = 13

# Every label a character holder offers: the scene sends any character's clip in use to any of these.
# The mood variants stand in the order calm, tense, sobbing (the ladders step them by frame).
LABELS = [
    "blank", "blank2", "normal", "normal2", "normal555", "watch", "tense", "sobbing", "crying",
    "ExpNormalRufo", "ExpTenseRufo", "ExpSobbingRufo", "ExpWatchRufo",
    "ExpNormalJuice", "ExpTenseJuice", "ExpSobbingJuice",
    "ExpNormalGift", "ExpTenseGift", "ExpSobbingGift", "ExpLaughGift",
    "ExpNormalBomb", "ExpTenseBomb", "ExpSobbingBomb",
    "juiceDrinking", "eating", "catWalk", "catWalk2", "givePose", "kissing", "nuviHiToTheer", "laughWithRufo",
    "whereIsBirthdayGirl", "think", "letsDo", "canYouCome", "lookAtRufo", "lookAtAunty", "lookAtRamp",
    "look_ramp", "lookAtNuvi", "look_baby_nuvi", "lookAtLilly", "lookAtMia", "lookAtMom",
    "shouting", "shouting2", "shoutEmily", "clap22", "clap50", "clap55", "clap5", "clap200",
    "laugh", "laugh2", "laugh200", "endLaugh", "endClap", "momLaughN",
    "hiToMomMia", "hiKaylaNuvu", "hiRampModel", "hiRampModel1", "sheIsSleeping", "yes", "thankYou",
    "comeInsideVeryFirst", "lookHereThere", "youHaveDecorated", "goOutside", "comeWithTrolly",
    "comeInside", "comeInside2", "cakeCutting", "feedCake", "blowing", "takeGift", "openGift", "forYou",
    "giveGift", "blast",
]

# What a label shows: an emoji beside the character and the words under it ({who} is the character).
MOODS = {
    "normal": ("", "{who}"), "normal2": ("", "{who}"), "normal555": ("", "{who}"),
    "watch": ("🙄", "{who} waits"), "tense": ("😟", "{who} is cross"), "sobbing": ("😭", "{who} sobs"),
    "crying": ("😭", "{who} cries"),
    "ExpNormalRufo": ("👶", "{who} and Rufo"), "ExpTenseRufo": ("😟", "{who} is cross"),
    "ExpSobbingRufo": ("😭", "{who} sobs"), "ExpWatchRufo": ("🙄", "{who} waits"),
    "ExpNormalJuice": ("🧃", "{who}"), "ExpTenseJuice": ("😟", "{who} is cross"),
    "ExpSobbingJuice": ("😭", "{who} sobs"),
    "ExpNormalGift": ("🎁", "{who} has a gift"), "ExpTenseGift": ("😟", "{who} is cross"),
    "ExpSobbingGift": ("😭", "{who} sobs"), "ExpLaughGift": ("😆", "{who} loves it"),
    "ExpNormalBomb": ("🎉", "{who} has the popper"), "ExpTenseBomb": ("😟", "{who} is cross"),
    "ExpSobbingBomb": ("😭", "{who} sobs"),
    "juiceDrinking": ("🧃", "{who} drinks"), "eating": ("🍰", "{who} eats cake"),
    "catWalk": ("🚶", "{who} comes in"), "catWalk2": ("💃", "{who} on the ramp"),
    "givePose": ("💃", "{who} poses"), "kissing": ("😘", "{who} blows a kiss"),
    "nuviHiToTheer": ("👋", "{who} says hello"), "laughWithRufo": ("😆", "{who} laughs"),
    "whereIsBirthdayGirl": ("❓", "Where is Emily?"), "think": ("💭", "{who} thinks"),
    "letsDo": ("📣", "Ramp walk!"), "canYouCome": ("🗨️", "Come, Rufo!"), "lookAtRufo": ("👀", "{who}"),
    "lookAtAunty": ("👀", "{who}"), "lookAtRamp": ("👀", "{who} watches"), "look_ramp": ("👀", "{who} watches"),
    "lookAtNuvi": ("👀", "{who}"), "look_baby_nuvi": ("👀", "{who}"), "lookAtLilly": ("👀", "{who}"),
    "lookAtMia": ("👀", "{who}"), "lookAtMom": ("👀", "{who}"),
    "shouting": ("🙌", "{who} cheers"), "shouting2": ("🙌", "{who} cheers"), "shoutEmily": ("🙌", "{who} cheers"),
    "clap22": ("👏", "{who} claps"), "clap50": ("👏", "{who} claps"), "clap55": ("👏", "{who} claps"),
    "clap5": ("👏", "{who} claps"), "clap200": ("👏", "{who} claps"),
    "laugh": ("😆", "{who} laughs"), "laugh2": ("😆", "{who} laughs"), "laugh200": ("😆", "{who} laughs"),
    "endLaugh": ("😆", "{who} laughs"), "endClap": ("👏", "{who} claps"), "momLaughN": ("😆", "{who} laughs"),
    "hiToMomMia": ("👋", "{who} says hello"), "hiKaylaNuvu": ("👋", "{who} says hello"),
    "hiRampModel": ("👋", "{who} says hello"), "hiRampModel1": ("👋", "{who} says hello"),
    "sheIsSleeping": ("💤", "She is asleep"), "yes": ("👍", "Yes!"), "thankYou": ("🥰", "Thank you!"),
    "comeInsideVeryFirst": ("🚶", "{who} comes in"), "lookHereThere": ("👀", "{who} looks around"),
    "youHaveDecorated": ("🤩", "Lovely room!"), "goOutside": ("🚪", "{who} goes out"),
    "comeWithTrolly": ("🎂", "{who} brings the cake"), "comeInside": ("🚼", "{who} brings Emily"),
    "comeInside2": ("💃", "{who} on the ramp"), "cakeCutting": ("🔪", "Cut the cake!"),
    "feedCake": ("🍰", "{who} feeds Emily"), "blowing": ("🕯️", "{who} blows"),
    "takeGift": ("🎁", "{who} takes the gift"), "openGift": ("🎁", "{who} opens it"),
    "forYou": ("🎁", "This is for you!"), "giveGift": ("🎁", "{who} gives the gift"), "blast": ("🎉", "Pop!"),
}

# Places on the 800 by 480 stage (a chair behind the one seated on it, above her caption).
AT = {
    "curtain": (330, 165), "walker": (440, 270), "behindCurtain": (330, 180),
    "aunty1": (170, 300), "aunty100": (70, 250), "emily3": (70, 385), "mia1": (275, 300),
    "mia10": (590, 290), "mia11": (745, 300), "kayla1": (545, 362), "nuvi1": (705, 300),
    "rufo2": (625, 392), "mia3": (105, 300), "kayla4": (225, 300), "aunty4": (395, 215),
    "emily2": (500, 300), "nuvi3": (645, 280),
    "balloon1": (90, 115), "balloon2": (680, 120), "mainBalloon1": (600, 400), "mainBalloon2": (680, 400),
    "chairMC": (205, 405), "chair1": (170, 321), "chair2": (275, 321), "chair3": (545, 385), "chair4": (705, 321),
    "juiceTray": (400, 415), "trolly": (380, 400), "cake": (380, 378), "knife": (440, 392), "bomb": (290, 410),
    "gift": (765, 405), "happyBirthday": (400, 82), "door": (755, 290),
}

ZONES = {
    "hitPlaceKeepBoth1": ((386, 175), (110, 150)), "hitPlaceKaylaChair": ((545, 362), (100, 110)),
    "hitPlaceMiaChair": ((275, 300), (100, 120)), "hitPlaceKeepNuviRufo": ((705, 310), (130, 130)),
    "hitPlaceKeepMia100": ((755, 290), (80, 130)), "hitPlaceKeepAll": ((420, 300), (360, 110)),
    "hitPlacePickAll": ((420, 300), (720, 200)), "hitPlaceKeepChair1": ((222, 335), (200, 80)),
    "hitPlaceKeepChair2": ((625, 370), (220, 80)), "hitPlaceKeep10": ((222, 300), (200, 130)),
    "hitPlacePick10": ((515, 280), (220, 130)), "hitPlaceKeepAuntyEmily": ((120, 330), (180, 150)),
    "hitPlacePickAuntyEmily": ((440, 270), (110, 120)), "hitPlacePickNuviRufo": ((440, 270), (110, 120)),
    "hitPlaceDropBalloon1": ((90, 115), (90, 90)), "hitPlaceDropBalloon2": ((680, 120), (90, 90)),
    "hitPlaceKeepAuntyNearEmily": ((70, 250), (90, 100)), "hitPlaceCake": ((380, 378), (80, 56)),
    "hitPlacePickChair": ((205, 405), (90, 60)),
}



def on_head(at):
    """The finger's tip on a character: at the top of her box, above her face."""
    return at[0], at[1] - 46


def into(at):
    """The finger's tip on a thing or a place: just above its middle, inside it."""
    return at[0], at[1] - 10


# Where the tip of the hint hand's finger ends on each frame (on Rufo at his top left, clear of the caption
# of Nuvi above him; in the left balloon's place below the host's way back, clear of its button).
HAND = {
    2: on_head(AT["mia1"]), 3: into((386, 175)), 4: into(AT["curtain"]), 5: on_head(AT["walker"]),
    6: on_head(AT["kayla1"]), 7: on_head(AT["walker"]), 8: on_head(AT["mia1"]), 9: on_head(AT["nuvi1"]),
    10: into((386, 175)), 11: into((389, 270)), 12: into((650, 310)), 14: into(AT["door"]), 16: into((386, 175)),
    17: into((420, 300)), 18: into(AT["cake"]), 19: on_head(AT["aunty4"]), 20: (598, 362),
    21: on_head(AT["nuvi3"]), 22: on_head(AT["kayla4"]), 23: on_head(AT["mia3"]), 24: on_head(AT["aunty4"]),
    26: into((222, 335)), 28: into((625, 370)), 30: into((222, 300)), 35: into((120, 330)),
    36: on_head(AT["kayla1"]), 37: (110, 135), 38: into(AT["balloon2"]), 39: on_head(AT["aunty100"]),
    40: into((420, 300)), 41: on_head(AT["aunty1"]), 42: on_head(AT["aunty100"]),
}

# The wishes a bubble can show: a picture and a few plain words.
WISHES = {
    "fr_balloon1": ("🎈↖️", "balloon, left"), "fr_balloon2": ("🎈↗️", "balloon, right"),
    "fr_keepChair1": ("🪑🪑", "chairs, left"), "fr_keepChair2": ("🪑🪑", "chairs, right"),
    "fr_wannaSeat": ("🪑", "a seat"), "fr_wannaSeat2": ("🪑🚼", "seats for us"), "fr_wannaGo": ("🚼", "fetch Emily"),
    "fr_curtain": ("🎭", "behind the curtain"), "fr_chair": ("🪑", "my chair"), "fr_openCurtain": ("🎭", "curtain"),
    "fr_nuviJuice": ("🧃", "juice"), "fr_kaylaJuice": ("🧃", "juice"), "fr_miaJuice": ("🧃", "juice"),
    "fr_rufoJuice": ("🧃", "juice"), "fr_outside": ("🚪🎂", "fetch the cake"), "fr_bomb": ("🎉", "the popper"),
    "fr_blowCandle": ("🕯️", "blow the candle"), "fr_clickMe": ("🎁", "open the gift"), "fr_gift": ("🎁", "the gift"),
}


def look(emoji, caption="", box=(84, 104), **more):
    out = {"emoji": emoji, "box": list(box), "caption": caption, "captionSize": SIZE, "captionColor": INK}
    out.update(more)
    return out


def timing(frames, labels=None):
    """A pose's timing clip under its holder's label: it draws nothing, its frame actions are the code's."""
    sym = {"frames": frames, "mouseEnabled": False, "mouseChildren": False}
    if labels:
        sym["labels"] = labels
    return sym


def holder(face, who, poses=None, children=(), box=(84, 104)):
    """A character stopped on one labelled frame per pose; the label's words say what happens."""
    looks = {"blank": {"emoji": "", "caption": "", "box": [0, 0]}, "blank2": {"emoji": "", "caption": "", "box": [0, 0]}}
    for label in LABELS:
        if label in looks:
            continue
        extra, words = MOODS[label]
        looks[label] = {"emoji": face + extra, "caption": words.format(who=who)}
    kids = list(children)
    for label, symbol in (poses or {}).items():
        kids.append({"name": "pose", "symbol": symbol, "at": label})
    return {"labels": LABELS, "look": look(face, who, box), "frameLooks": looks, "children": kids,
            "actions": {"1": "stop"}, "mouseChildren": False}


# Where the one who asks is carried to or tapped, the bubble shows them as drawn.
OWN_WISHES = {
    # Nuvi alone is taken to the curtain (Rufo follows her): her bubble shows her, not him.
    "H": {"fr_chair": "👧👦➡️", "fr_curtain": "👧🎭", "fr_wannaSeat": "👧👦🪑"},
    "Kayla": {"fr_chair": "👱‍♀️🪑", "fr_curtain": "👱‍♀️🎭", "fr_wannaSeat": "👱‍♀️🪑"},
    "Mia": {"fr_chair": "👩‍🦰🪑", "fr_curtain": "👩‍🦰🎭", "fr_outside": "👩‍🦰🚪", "fr_wannaSeat": "👩👩‍🦰🪑"},
    "Aunty": {"fr_wannaGo": "👩🎭", "fr_curtain": "👩🚼🎭", "fr_wannaSeat2": "👩🚼🪑"},
    "Emily": {"fr_blowCandle": "🕯️👶", "fr_clickMe": "👆👶🎁"},
}


def party_wishes(asker):
    own = OWN_WISHES.get(asker, {})
    return {"labels": list(WISHES), "actions": {"1": "stop"}, "mouseEnabled": False, "look": {"box": [60, 40]},
            "frameLooks": {w: {"emoji": own.get(w, e), "caption": c, "captionSize": SIZE, "captionColor": INK,
                               "box": [60, 40]} for w, (e, c) in WISHES.items()}}


def bubble(tail, asker):
    """A speech bubble: closed on frame 1, open from frame 2, resting on "canAct"; its tail points at the
    one who asks."""
    return {"frames": 3, "labels": {"canAct": 3}, "mouseEnabled": False, "mouseChildren": False,
            "look": {"shape": "ellipse", "fill": "#ffffff", "stroke": "#8a6aa0", "box": [150, 92],
                     "tail": list(tail)},
            "frameLooks": {"1": {"shape": "none"}},
            "children": [{"name": "hint", "symbol": "fsPartyWishes" + asker, "y": -12}]}


def party():
    hand_looks = {"1": {"emoji": "", "caption": ""}}
    for frame in range(2, 43):
        x, y = HAND.get(frame, (-600, -600))
        hand_looks[str(frame)] = {"emoji": "👇", "box": [x - 22, y - 44, 44, 44]}
    hair = ["hair", "bhair01stylecopy2_1261", 0, -58]
    symbols = {
        "fsPartyRoom": {"look": {"shape": "rect", "fill": "#fbeaf3", "box": [800, 480]}},
        "fsRamp": {"mouseEnabled": False, "look": {"shape": "rect", "fill": "#e9d5f2", "box": [150, 300],
                                                   "caption": "", "captionSize": SIZE}},
        "fsDoorOut": {"mouseEnabled": False,
                      "look": look("🚪", "door", (70, 120))},
        **{"fsPartyWishes" + asker: party_wishes(asker) for asker in ("H", "Rufo", "Kayla", "Mia", "Aunty", "Emily")},
        "hintbubble_st6_1673": bubble((-15, 60), "H"),  # short: over Nuvi at the table, under the balloon
        "hintbubble_kaylamiacopy3_1687": bubble((75, 80), "Rufo"),  # into Rufo on his chair, beside Kayla
        "hintbubble_kaylamiacopy4_1678": bubble((-40, 80), "Kayla"),
        "hintbubble_kaylamiacopy5_1685": bubble((-10, 80), "Mia"),
        "hintbubble_st6auntycopy_1680": bubble((-30, 80), "Aunty"),
        "hintbubble_kaylamiacopy6_1689": bubble((0, 72), "Emily"),
        "fsPartyHand": {"frames": 42, "mouseEnabled": False, "mouseChildren": False, "actions": {"1": "stop"},
                        "frameLooks": hand_looks, "look": {"emoji": "👇", "box": [44, 44]}},
        # Nuvi's hair takes the party style once she has sat on her chair.
        "bhair01stylecopy2_1261": {"frames": 2, "mouseEnabled": False,
                                   "look": {"emoji": "", "box": [30, 20]}, "frameLooks": {"2": "🎀"}},
        # The curtain: closed on 1 and on "end", open on 2 to 6; a closing run from "ani2" comes to rest on 1.
        "curtain1_1489": {"frames": 7, "labels": {"ani2": 4, "end": 7}, "mouseChildren": False,
                          "look": look("🎭", "ramp curtain", (130, 170), shape="rect", fill="#b0306a"),
                          "frameLooks": {"2-6": {"emoji": "🎭✨", "fill": "#f3c4dc", "caption": "curtain open"}}},
        "fsWaitingFigure": None,  # filled below per character
        "tray_1_1668": {"frames": 5, "labels": {"ani2": 4}, "mouseChildren": False,
                        "look": {"box": [110, 50]},
                        "frameLooks": {"1": {"box": [0, 0]}, "4-5": {"box": [0, 0]}},
                        "children": [{"name": "tray", "symbol": "fsGlasses", "at": "2-3"}]},
        "fsGlasses": {"frames": 5, "labels": {"empty": 5}, "mouseEnabled": False, "actions": {"1": "stop"},
                      "look": look("🧃🧃🧃🧃", "juice", (110, 50)),
                      "frameLooks": {"2": "🧃🧃🧃", "3": "🧃🧃", "4": "🧃", "5": {"emoji": "", "caption": "no juice"}}},
        "going_for_cake_1404": timing(8),
        "kaylacometrollya_1407": timing(4),
        "NV_normalrufocopy_1419": {"frames": 25, "mouseEnabled": False,
                                   "look": look("🎊", "party", (60, 40)), "frameLooks": {"13-25": "🎊✨"}},
        # A balloon hung on the wall is tied with its ribbon, apart from the loose ones still to hang.
        "fsHungBalloon": {"frames": 2, "labels": {"blank": 2}, "actions": {"1": "stop"}, "mouseEnabled": False,
                          "look": look("🎈🎀", "balloon", (70, 70)), "frameLooks": {"2": {"emoji": "", "caption": ""}}},
        "fsBalloon": {"look": look("🎈", "balloon", (70, 70)), "mouseChildren": False},
        # A chair set out for the party has its cushion: the stack's chairs, still to set out, have none.
        "fsChair": {"mouseEnabled": False, "look": look("🪑", "", (70, 70), shape="roundRect", fill="#f7b2c8")},
        "fsChairStack": {"frames": 3, "actions": {"1": "stop"}, "mouseEnabled": False,
                         "look": look("🪑🪑", "chairs", (90, 60)),
                         "frameLooks": {"2": {"emoji": "🪑", "caption": "one chair"}, "3": {"emoji": "", "caption": ""}}},
        "fsTrolley": {"mouseEnabled": False, "look": look("🛒", "", (120, 60))},
        "fsCake": {"frames": 9, "labels": {"candleOut": 2, "cut": 3}, "actions": {"1": "stop"},
                   "mouseEnabled": False, "look": look("🎂", "cake", (80, 60)),
                   "frameLooks": {"2": {"emoji": "🎂", "caption": "candle out"}, "3-8": {"emoji": "🍰", "caption": "cake"},
                                  "9": {"emoji": "🍽️", "caption": "all gone"}}},
        "fsKnife": {"mouseEnabled": False, "look": look("🔪", "", (40, 40))},
        "fsPopper": {"look": look("🎉", "popper", (60, 60)), "mouseChildren": False},
        "fsGift": {"look": look("🎁", "gift", (60, 60)), "mouseChildren": False},
        "fsBanner": {"frames": 8, "labels": {"blank": 1}, "actions": {"1": "stop", "8": "stop"}, "mouseEnabled": False,
                     "look": look("🎊", "Happy birthday, Emily!", (300, 40), shape="roundRect", fill="#fff2a8"),
                     "frameLooks": {"1": {"shape": "none", "emoji": "", "caption": "", "box": [0, 0]}}},
        "fsPartyTable": {"mouseEnabled": False,
                         "look": {"shape": "roundRect", "fill": "#f6d9a8", "box": [420, 60]}},
        "fsPartyZone": {"look": {"paint": False, "box": [100, 100]}},
    }
    del symbols["fsWaitingFigure"]
    for name, (_, box) in ZONES.items():
        symbols["fsZone_" + name] = {"look": {"paint": False, "box": list(box)}}

    def poses(table):
        for label, (symbol, frames, *labels) in table.items():
            symbols[symbol] = timing(frames, labels[0] if labels else None)
        return {label: symbol for label, (symbol, *_rest) in table.items()}

    nuvi, mia, kayla, aunt, em, rufo = "👧", "👩‍🦰", "👱‍♀️", "👩", "👶", "👦"
    symbols.update({
        "fsNuviTable": holder(nuvi, "Nuvi", poses({
            "whereIsBirthdayGirl": ("Babysitting3_4Ntalktomom_1633", 42),
            "think": ("Babysitting3_4thinkcopy3_1627", 9),
            "letsDo": ("Babysitting3_4Nletsstratrampwalk_1634", 42),
            "canYouCome": ("Babysitting3_4NTALK_TORUFO_1637", 31)}), children=[hair]),
        "fsNuviRamp": holder(nuvi, "Nuvi", poses({
            "catWalk": ("nvirufocome_1553", 4), "nuviHiToTheer": ("NV_normalrufohito3_1536", 18),
            "catWalk2": ("nvirufocomecopy_1557", 3), "kissing": ("NV_flyingkisscopy_1544", 18)}), children=[hair]),
        "fsNuviCake": holder(nuvi, "Nuvi", poses({
            "think": ("Babysitting3_4thinkcopy2_1648", 10), "forYou": ("Babysitting3_4giftforyou_1653", 29)}),
            children=[hair]),
        "fsRufo": holder(rufo, "Rufo", poses({"yes": ("rufonormal1TALK_TONUVI_1179", 22)}), box=(70, 84)),
        "fsRufoSeat": {"frames": 3, "labels": {"blank": 2, "blank2": 3}, "actions": {"1": "stop"},
                       "children": [{"name": "rufo", "symbol": "fsRufo", "at": 1}]},
        "fsMiaDecorating": holder(mia, "Mia", poses({"thankYou": ("MialookcartANK_U_1378", 31)})),
        "fsMiaSeated": holder(mia, "Mia", poses({
            "hiRampModel": ("MiasittingnormalDcopyhirammodel_1604", 18), "shouting": ("MiasittingYEHH_1598", 10)})),
        "fsMiaRamp": holder(mia, "Mia", poses({"catWalk": ("Miacome_1388", 5), "givePose": ("Miaspoz_1380", 35)})),
        "fsMiaOut": holder(mia, "Mia", {"goOutside": "going_for_cake_1404", "comeWithTrolly": "kaylacometrollya_1407"}),
        "fsMiaCake": holder(mia, "Mia"),
        "kayalamainsitt_1560": holder(kayla, "Kayla", poses({"hiKaylaNuvu": ("KAYLAnormalhitalknuvu_1583", 18)})),
        "fsKaylaRamp": holder(kayla, "Kayla", poses({
            "catWalk": ("kaylacome_1317", 7), "hiToMomMia": ("KAYLAnormahitobothmom_1345", 18),
            "catWalk2": ("kaylacomecopy2_1334", 3), "givePose": ("KAYLAspoz_1311", 34)})),
        "fsKaylaCake": holder(kayla, "Kayla", poses({"blast": ("KAYLAwithcracker_2_1338", 12)})),
        "fsAuntyComing": holder(aunt, "Aunt", poses({
            "comeInsideVeryFirst": ("Auntystcomeinsideveryfirst_1484", 8),
            "lookHereThere": ("Auntystlookherethere_1486", 10),
            "youHaveDecorated": ("Auntystyouhavedecorated_1488", 53)})),
        "Mc_Aunty1_1605": holder(aunt, "Aunt", poses({
            "hiRampModel1": ("Auntynormalcopyhitorammodel_1614", 22),
            "sheIsSleeping": ("Auntytalktonvi_1612", 38)})),
        "fsAunty": holder(aunt, "Aunt"),
        "fsAuntyStroller": holder(aunt + "🚼", "Aunt and Emily", poses({
            "comeInside": ("mc_Babystraller_2copy5_1452", 4), "comeInside2": ("mc_Babystraller_2copy7_1453", 4),
            "givePose": ("auntyfrontdooing_pose_1457", 24), "cakeCutting": ("auntyfrontgo_forcakecutting_1458", 23)}),
            box=(110, 104)),
        "fsAuntyCake": holder(aunt, "Aunt", poses({
            "feedCake": ("Auntystnormalfiding_cake_1480", 32), "eating": ("Auntystcake_1475", 14)})),
        "fsEmily": holder(em, "Emily", poses({
            "blowing": ("Emilyblowingcandle_1509", 24, {"ani1": 5}),
            "cakeCutting": ("Emilycakecut_1512", 17, {"ani1": 5}),
            "takeGift": ("Emilygifttake_1515", 15), "openGift": ("Emilyfarycome_1518", 13)}),
            children=[{"name": "fairyMC", "symbol": "fairyani_1496", "at": "normal", "x": 0, "y": -70}],
            box=(70, 70)),
        "fairyani_1496": {"frames": 20, "mouseEnabled": False, "look": {"emoji": "", "box": [50, 40]},
                          "frameLooks": {"2-20": {"emoji": "🧚", "caption": "the fairy flies", "captionSize": SIZE,
                                                  "captionColor": INK}}},
        "fsStrollerFront": {"mouseEnabled": False, "look": look("🛒", "", (56, 26))},
        "mc_Babystraller_2_1493": {"frames": 2, "labels": {"blank": 2}, "actions": {"1": "stop"},
                                   "mouseChildren": False,
                                   "children": [{"name": "emily", "symbol": "fsEmily", "at": 1},
                                                {"name": "chairFront", "symbol": "fsStrollerFront", "at": 1,
                                                 "y": 20}]},
        "fsBehindCurtain": None,
    })
    del symbols["fsBehindCurtain"]
    for name, face, who in (("fsKaylaWaiting", kayla, "Kayla"), ("fsMiaWaiting", mia, "Mia"),
                            ("fsNuviWaiting", nuvi + rufo, "Nuvi and Rufo"), ("fsAuntyWaiting", aunt + "🚼",
                                                                                "Aunt and Emily"),
                            ("fsAuntyAtDoor", aunt, "Aunt")):
        symbols[name] = {"labels": ["normal", "blank", "normal2"], "actions": {"1": "stop"}, "mouseEnabled": False,
                         "look": look(face, who + (" wait" if " and " in who else " waits"), (70, 80)),
                         "frameLooks": {"blank": {"emoji": "", "caption": "", "box": [0, 0]}}}
    copies = {"Dall": ("👧👦👩‍🦰👱‍♀️👩👶", "everybody"), "Daunty": ("👩", "Aunt"), "Dbomb": ("🎉", ""),
              "Dboth10": ("👩👩‍🦰", "Aunt and Mia"), "Dboth2": ("👧👦", "Nuvi and Rufo"),
              "Dboth33": ("👩🚼", "Aunt and Emily"), "Dcake": ("🍰", ""), "Dchair": ("🪑", "chairs"), "Dgift": ("🎁", ""),
              "Djuice": ("🧃", ""), "Dkayla": ("👱‍♀️", "Kayla"), "DmainBalloon1": ("🎈", ""),
              "DmainBalloon2": ("🎈", ""), "Dmia": ("👩‍🦰", "Mia")}
    for name, (face, who) in copies.items():
        symbols["fsCopy_" + name] = {"look": look(face, who, (90 if len(face) > 2 else 60, 60))}

    def at(key):
        return AT[key]
    walker = AT["walker"]
    behind = AT["behindCurtain"]
    kids = [
        ["", "fsPartyRoom", 400, 240],
        ["", "fsRamp", 360, 310],
        ["", "fsDoorOut", *at("door")],
        ["", "fsPartyTable", 420, 412],
        ["partyLights", "NV_normalrufocopy_1419", 610, 60],
        ["curtain", "curtain1_1489", *at("curtain")],
        # The figures waiting behind the curtain show only once the party brings one there.
        ["curtainKayla", "fsKaylaWaiting", *behind, {"visible": False}],
        ["curtainMia", "fsMiaWaiting", *behind, {"visible": False}],
        ["curtainBaby", "fsNuviWaiting", *behind, {"visible": False}],
        ["curtainAunty", "fsAuntyWaiting", *behind, {"visible": False}],
        ["aunty20", "fsAuntyAtDoor", *behind, {"visible": False}],
        ["balloon1", "fsHungBalloon", *at("balloon1")], ["balloon2", "fsHungBalloon", *at("balloon2")],
        ["chair1", "fsChair", *at("chair1")], ["chair2", "fsChair", *at("chair2")],
        ["chair3", "fsChair", *at("chair3")], ["chair4", "fsChair", *at("chair4")],
        ["chairMC", "fsChairStack", *at("chairMC")],
        ["mainBalloon1", "fsBalloon", *at("mainBalloon1")], ["mainBalloon2", "fsBalloon", *at("mainBalloon2")],
        ["happyBirthday", "fsBanner", *at("happyBirthday")],
        ["trolly", "fsTrolley", *at("trolly")], ["cake", "fsCake", *at("cake")], ["knife", "fsKnife", *at("knife")],
        ["juiceTray", "tray_1_1668", *at("juiceTray")],
        ["aunty1", "Mc_Aunty1_1605", *at("aunty1")], ["aunty2", "fsAunty", *at("aunty1")],
        ["aunty100", "fsAunty", *at("aunty100")], ["aunty3", "fsAunty", *walker],
        ["aunty10", "fsAuntyComing", *walker], ["curtainAunty2", "fsAuntyStroller", *walker],
        ["aunty4", "fsAuntyCake", *at("aunty4")],
        ["emily3", "mc_Babystraller_2_1493", *at("emily3")], ["emily2", "mc_Babystraller_2_1493", *at("emily2")],
        ["mia10", "fsMiaDecorating", *at("mia10")], ["mia1", "fsMiaSeated", *at("mia1")],
        ["mia2", "fsMiaRamp", *walker], ["mia11", "fsMiaOut", *at("mia11")], ["mia3", "fsMiaCake", *at("mia3")],
        ["kayla1", "kayalamainsitt_1560", *at("kayla1")], ["kayla2", "fsKaylaRamp", *walker],
        ["kayla4", "fsKaylaCake", *at("kayla4")],
        ["nuvi1", "fsNuviTable", *at("nuvi1")], ["nuvi2", "fsNuviRamp", *walker], ["nuvi3", "fsNuviCake", *at("nuvi3")],
        ["rufo1", "fsRufoSeat", -300, 0], ["rufo2", "fsRufoSeat", *at("rufo2")],
        ["bomb", "fsPopper", *at("bomb")], ["gift", "fsGift", *at("gift")],
    ]
    for name, (place, _) in ZONES.items():
        kids.append([name, "fsZone_" + name, *place])
    kids += [
        ["bubbleH", "hintbubble_st6_1673", 712, 203], ["bubbleRufo", "hintbubble_kaylamiacopy3_1687", 533, 283],
        ["bubbleKayla", "hintbubble_kaylamiacopy4_1678", 404, 121],
        ["bubbleMia", "hintbubble_kaylamiacopy5_1685", 554, 160],
        ["bubbleAunty", "hintbubble_st6auntycopy_1680", 236, 125],
        ["bubbleEmily", "hintbubble_kaylamiacopy6_1689", 497, 191],
        ["hand1", "fsPartyHand", 0, 0],
        ["hint", "fsPartyZone", -500, 0],
    ]
    for name in copies:
        kids.append([name, "fsCopy_" + name, -300, 0])
    return symbols, kids
