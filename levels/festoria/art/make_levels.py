#!/usr/bin/env python3
"""Writes the party scenes' stand-in art: assets/Festoria/levels.json (the head-up display, bubbles,
hint hand and popup every scene shares) and one file per scene under assets/Festoria/levels/.
Run it after a change; the output is committed."""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

import bath  # noqa: E402
import bedroom  # noqa: E402
import rufo_room  # noqa: E402

import birthday_party  # noqa: E402
import plainwords  # noqa: E402

from dressing_room import dressing_room
from finger import finger
from hair_salon import hair_salon

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "Festoria")
INK = "#5a3a6a"


def draws(look):
    """Whether a look draws a picture of its own: an emoji, a shape or a drawn picture."""
    return bool(look.get("emoji")) or look.get("shape", "none") != "none" or bool(look.get("pngFrames"))


def frames_of(span, sym):
    """The frames a frame-look span names: a number, "a-b" or a label up to the next label."""
    labels = sym.get("labels") or {}
    if isinstance(labels, list):
        labels = {label: i + 1 for i, label in enumerate(labels) if label}
    total = sym.get("frames") or max(labels.values(), default=1)
    if str(span).isdigit():
        return {int(span)}
    if "-" in str(span) and all(part.isdigit() for part in str(span).split("-")):
        first, last = map(int, str(span).split("-"))
        return set(range(first, last + 1))
    start = labels.get(span, 0)
    later = [f for f in labels.values() if f > start]
    return set(range(start, min(later) if later else total + 1)) if start else set()


def captions_on_their_pictures(doc):
    """A caption tells what its own picture is: a plain symbol's look that draws nothing keeps none (the
    thing used or put away takes its words with it)."""
    for sym in doc.values():
        if not isinstance(sym, dict) or sym.get("children") or not isinstance(sym.get("look"), dict):
            continue
        if "{" in sym["look"].get("caption", ""):
            continue  # words made from the frame (a bubble's wishes): plainwords gives them their pictures
        base = sym["look"]
        looks = sym.setdefault("frameLooks", {})
        for span, fl in list(looks.items()):
            fl = {"emoji": fl} if isinstance(fl, str) else fl
            if fl.get("caption", base.get("caption")) and not draws(dict(base, **fl)):
                fl["caption"] = ""
            looks[span] = fl
        if base.get("caption") and not draws(base):
            total = sym.get("frames") or 1
            covered = set().union(*(frames_of(span, sym) for span in looks)) if looks else set()
            if covered >= set(range(1, total + 1)):
                continue  # every frame has a look of its own
            for fl in looks.values():
                fl.setdefault("caption", base["caption"])
            base["caption"] = ""
        if not looks:
            del sym["frameLooks"]


def write(path, comment, doc):
    captions_on_their_pictures(doc)
    plainwords.readable(doc, library_file=os.path.join(ROOT, path))
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        f.write("// " + comment + "\n// Written by levels/festoria/art/make_levels.py: edit that, not this file.\n")
        f.write("{\n  \"symbols\": {\n")
        items = list(doc.items())
        for i, (name, sym) in enumerate(items):
            f.write("    " + json.dumps(name) + ": " + json.dumps(sym, ensure_ascii=False))
            f.write(",\n" if i + 1 < len(items) else "\n")
        f.write("  }\n}\n")


def zone(w, h):
    return {"look": {"paint": False, "box": [w, h]}}


def prop(emoji, caption, box=(70, 70), frames=1, frame_looks=None, **more):
    sym = {"frames": frames, "look": {"emoji": emoji, "box": list(box), "caption": caption, "captionSize": 11,
                                      "captionColor": INK}, "actions": {"1": "stop"}}
    if frame_looks:
        sym["frameLooks"] = frame_looks
    sym.update(more)
    return sym


def pose(frames, emoji, caption):
    """A pose clip under a character's label: plays once through its frames; the behaviour is the code's.
    `caption` names what it shows, for the reader of this file."""
    return {"frames": frames, "mouseEnabled": False, "mouseChildren": False,
            # the badge's picture says what the pose does: words under it would lie on a neighbour's face
            "look": {"emoji": emoji, "box": [-40, -120, 80, 28]}}


def character(emoji, who, labels, faces, poses, children=(), box=(100, 120)):
    """A holder stopped on one labelled frame per pose; a pose clip stands under its label."""
    looks = {"blank": {"emoji": "", "caption": ""}}
    looks.update({label: face for label, face in faces.items()})
    kids = list(children)
    for label, symbol in poses.items():
        kids.append({"name": "pose", "symbol": symbol, "at": label})
    return {"labels": labels, "look": {"emoji": emoji, "box": list(box), "caption": who + ": {label}",
                                       "captionSize": 11, "captionColor": INK},
            "frameLooks": looks, "children": kids, "actions": {"1": "stop"}}


def hud(with_popup=True):
    kids = [
        ["soundPannel", "fsSoundPanel", 400, 240, {"mouseEnabled": False}],
        ["gameBar", "fsBar", 230, 28],
        {"name": "txtTime", "text": {"text": "05:00", "width": 90, "height": 30, "size": 20, "color": "#333344"},
         "x": 350, "y": 12, "mouseEnabled": False},
        {"name": "scoreText", "text": {"text": "0", "width": 110, "height": 30, "size": 20, "color": "#333344"},
         "x": 460, "y": 12, "mouseEnabled": False},
        ["btnPause", "Mc_pausebutton_166", 755, 35],
        ["circleLogo", "NVLogo_Festoria", 745, 430],
    ]
    if with_popup:
        kids.append(["levelUp", "Levelup_396", 400, 240])
    kids.append(["bigHand", "handcursorcopy_213", -500, 0, {"mouseEnabled": False, "mouseChildren": False}])
    return kids


def bubble(tail=(0, 76)):
    """A speech bubble whose tail ends at `tail` from its middle, on the one who asks (straight down unless
    the asker stands aside; a level that turns the bubble over mirrors the tail)."""
    return {"frames": 3, "labels": {"canAct": 3}, "mouseEnabled": False, "mouseChildren": False,
            "look": {"shape": "ellipse", "fill": "#ffffff", "stroke": "#9a7ab0", "box": [170, 100],
                     "tail": list(tail)},
            "frameLooks": {"1": {"shape": "none"}},
            "children": [["hint", "fsWishes", 0, -4]]}


# Where each frame's finger points: its tip ends 51 px above the point, inside the place it shows (the
# cards' place on the carpet, the card in Mother's hand).
HAND_TARGETS = {2: (230, 390), 3: (282, 400), 4: (400, 390), 5: (470, 455), 6: (740, 250), 7: (620, 290),
                8: (70, 330), 9: (620, 290), 10: (495, 322), 12: (330, 236), 14: (400, 390), 15: (690, 310)}


def living_room():
    def nuvi(labels, faces, poses, children=()):
        return character("👧", "Nuvi", labels, faces, poses, children=children, box=(90, 110))
    moods = {"normal": "👧", "watch": "👧🙄", "tense": "👧😟", "sobbing": "👧😭"}
    hand_looks = {"1": {"emoji": "", "caption": ""}}
    for frame in range(2, 16):
        x, y = HAND_TARGETS.get(frame, (-600, -600))
        hand_looks[str(frame)] = finger(x, y, [], 95)
    symbols = {
        "fsLivingRoom": {"look": {"shape": "rect", "fill": "#f3e6f0", "box": [800, 480]}},
        "fsKitchenDoor": {"mouseEnabled": False, "look": {"shape": "rect", "fill": "#e6f2e6", "box": [100, 200],
                                                           "emoji": "🍳", "caption": "kitchen", "captionSize": 11}},
        "fsSofa": {"mouseEnabled": False, "look": {"shape": "roundRect", "fill": "#b9a3d9", "box": [300, 90],
                                                   "emoji": "🛋️", "caption": "sofa", "captionSize": 10}},
        "fsLivingHand": {"frames": 15, "mouseEnabled": False, "actions": {"1": "stop"}, "frameLooks": hand_looks,
                         "look": {"emoji": "👇", "box": [44, 44]}},
        "fsTV": prop("📺", "TV off", (90, 80), 2, {"2": {"emoji": "📺✨", "caption": "TV on"}}, mouseEnabled=False),
        "fsRemote": prop("🎛️", "remote", (60, 50)),
        "fsDoor": prop("🚪", "door", (90, 150), 2, {"2": {"emoji": "🚪✨", "caption": "door open"}},
                       mouseChildren=False),
        "doorball1_10_251": {"frames": 9, "mouseEnabled": False,
                             "look": {"emoji": "🎶", "box": [-20, -60, 40, 30]}},
        "fsDoorBell": {"frames": 2, "actions": {"1": "stop", "2": "stop"}, "mouseEnabled": False,
                       "look": {"emoji": "🔔", "box": [50, 50], "caption": "bell", "captionSize": 10},
                       "children": [{"name": "ring", "symbol": "doorball1_10_251", "at": 2}]},
        "fsCardPack": prop("🃏", "playing cards", (70, 60)),
        "fsToys2": prop("🧸🪀", "toys", (90, 50), mouseEnabled=False),
        "fsInvitation": prop("💌", "invitation", (90, 70), mouseEnabled=False),
        "invitationcardinzoom_391": {"frames": 39, "mouseEnabled": False,
                                     "frameLooks": {"1": {"shape": "none"}, "39": {"shape": "none"}},
                                     "look": {"shape": "roundRect", "fill": "#fff7e0", "box": [300, 200]},
                                     # its words inside the card, which lies over who reads it
                                     "children": [{"name": "", "symbol": "fsInvitationWords", "from": 2, "to": 38,
                                                   "x": 0, "y": 20}]},
        "fsInvitationWords": {"mouseEnabled": False, "look": {"emoji": "💌", "box": [-60, -80, 120, 100]},
                              "children": [{"text": {"text": "You are invited to the party!", "width": 280,
                                                     "height": 24, "size": 16, "align": "center",
                                                     "color": "#5a3a6a"}, "x": -140, "y": 34,
                                            "mouseEnabled": False}]},
        "fsTray": {"frames": 3, "labels": {"blank": 3}, "actions": {"1": "stop"}, "mouseEnabled": False,
                   "look": {"emoji": "🍹", "box": [60, 40], "caption": "tray", "captionSize": 9},
                   "frameLooks": {"2": {"emoji": "🍽️"}, "3": {"emoji": "", "caption": ""}}},
        "Car1babyani_295": pose(11, "💨", "vroom"),
        "fsNuviInCar": character("👧", "Nuvi", ["blank", "normal", "watch", "tense", "sobbing"], moods, {},
                                 box=(70, 80)),
        "fsCar2": {"children": [["nuvi2", "fsNuviInCar", 0, -30]]},
        "fsCar": {"frames": 3, "labels": {"driving": 3}, "actions": {"1": "stop"},
                  "look": {"emoji": "🚗", "box": [130, 80], "caption": "toy car", "captionSize": 10},
                  "frameLooks": {"3": {"emoji": "👧🚗", "caption": "driving"}},
                  "children": [{"name": "car2", "symbol": "fsCar2", "at": 2},
                               {"name": "ride", "symbol": "Car1babyani_295", "at": 3}]},
        "fsNuviStanding": character("👧", "Nuvi", ["blank", "normal", "watch", "tense", "sobbing"], moods, {}),
        "NVsitting_Normalcopy_118": pose(10, "🃏", "plays cards"),
        "NVsitting_Say_HI_147": pose(20, "👋", "hi!"),
        "NVsitting_Think_135": pose(13, "💭", "thinks"),
        "Mc_NVsitting_92": nuvi(["blank", "blank2", "normal", "watch", "tense", "sobbing", "normal10", "lookAtDoor",
                                 "sayHi", "think"],
                                dict(moods, blank2={"emoji": "", "caption": ""}, lookAtDoor="👧👀", sayHi="👧👋",
                                     think="👧💭"),
                                {"normal10": "NVsitting_Normalcopy_118", "sayHi": "NVsitting_Say_HI_147",
                                 "think": "NVsitting_Think_135"},
                                children=[["hitBaby", "fsHitBaby", 0, 0], ["houseMC", "fsHouse", -100, 10],
                                          ["card2", "fsPack", 60, 30]]),
        "NVgokitchen_297": {"frames": 7, "labels": {"blank": 1}, "mouseEnabled": False,
                            "look": {"emoji": "🚶‍♀️", "box": [80, 100], "caption": "to the kitchen", "captionSize": 10},
                            "frameLooks": {"1": {"emoji": "", "caption": ""}, "7": {"emoji": "", "caption": ""}}},
        "NVcome_345": pose(5, "🍹", "back with juice"),
        "Babystnd3_4lookaunty_336": pose(14, "👀", "looks at the aunt"),
        "Babystnd3_4ncard_337": pose(12, "💌", "reads the card"),
        "Babystnd3_4hurrycopy4jkl_341": pose(11, "🙌", "hurray!"),
        "Babystnd3_4hurrycopy_343": pose(34, "🎉", "I am going!"),
        "fsNuviStandingVisit": nuvi(
            ["blank", "normal", "watch", "tense", "sobbing", "comeWithJuice", "lookAtAunty", "ExpNormalJuice",
             "ExpTenseJuice", "ExpSobbingJuice", "laugh", "lookAtAunty2", "readCard", "hurray", "goingToParty",
             "endLaugh"],
            dict(moods, ExpNormalJuice="👧🍹", ExpTenseJuice="😟🍹", ExpSobbingJuice="😭🍹", laugh="👧😆",
                 endLaugh="👧😆", lookAtAunty="👧👀", lookAtAunty2="👧👀", comeWithJuice="👧🍹"),
            {"comeWithJuice": "NVcome_345", "lookAtAunty": "Babystnd3_4lookaunty_336", "readCard": "Babystnd3_4ncard_337",
             "hurray": "Babystnd3_4hurrycopy4jkl_341", "goingToParty": "Babystnd3_4hurrycopy_343"}),
        "Mom_sitingRemote_370": pose(24, "📺", "switches the TV on"),
        "Mom_sitinglip3copy2_373": pose(25, "👋", "hello!"),
        "Mom_sitinggossip_372": pose(27, "🗨️", "chats"),
        "Mom_siting_Card_Reding_376": dict(pose(28, "💌", "reads the card"), labels={"ani1": 1}),
        "Mom_sitinglip1_371": pose(48, "🗨️", "we'll surely join!"),
        "fsMom": character("👩", "Mother", ["blank", "normal", "tense", "startTV", "lookAtAunty2", "lookAtAunty",
                                           "lookAtDoor", "sayHi", "talking", "readingCard", "ExpNormalCard",
                                           "ExpTenseCard", "anotherParty", "laugh"],
                           {"tense": "👩😟", "laugh": "👩😆", "ExpNormalCard": "👩💌", "ExpTenseCard": "👩💌",
                            "lookAtDoor": "👩👀"},
                           {"startTV": "Mom_sitingRemote_370", "sayHi": "Mom_sitinglip3copy2_373",
                            "talking": "Mom_sitinggossip_372", "readingCard": "Mom_siting_Card_Reding_376",
                            "anotherParty": "Mom_sitinglip1_371"}, box=(100, 120)),
        "auntycome_262": pose(5, "🚪", "comes in"),
        "Auntystlipsing_260": pose(30, "👋", "hello!"),
        "Mc_Auntystnding_255": character("👱‍♀️", "Aunt", ["blank", "normal", "tense", "come", "sayHi"],
                                         {"tense": "👱‍♀️😟"},
                                         {"come": "auntycome_262", "sayHi": "Auntystlipsing_260"}, box=(100, 130)),
        "Auntylipsing_306": pose(30, "🗨️", "chats"),
        "Auntyjuice_307": dict(pose(36, "🍹", "drinks"), labels={"ani1": 1}),
        "Auntygood_309": pose(40, "🥰", "so nice of you!"),
        "Auntynormalpurcebirthdayinvitation_313": pose(56, "👛", "takes out a card"),
        "Auntylipsingcopy_316": pose(49, "🎂", "you're all invited!"),
        "fsAuntySofa": character("👱‍♀️", "Aunt", ["blank", "normal", "tense", "talking", "lookAtMom", "lookAtNuvi",
                                                 "haveJuice", "goodGirl", "removeCard", "ExpNormalCard",
                                                 "ExpTenseCard", "allInvited", "laugh"],
                                 {"tense": "👱‍♀️😟", "laugh": "👱‍♀️😆", "ExpNormalCard": "👱‍♀️💌",
                                  "ExpTenseCard": "😟💌"},
                                 {"talking": "Auntylipsing_306", "haveJuice": "Auntyjuice_307",
                                  "goodGirl": "Auntygood_309", "removeCard": "Auntynormalpurcebirthdayinvitation_313",
                                  "allInvited": "Auntylipsingcopy_316"}, box=(100, 120)),
        "fsRemoteCopy": prop("🎛️", "", (60, 50)),
        "fsAuntyCopy": prop("👱‍♀️", "Aunt", (90, 110)),
        "fsJuiceCopy": prop("🍹", "", (50, 60)),
        "fsInvitationCopy": prop("💌", "", (60, 50)),
        "fsPlace": zone(130, 110),
        "fsSmallPlace": zone(70, 70),
    }
    kids = [
        ["", "fsLivingRoom", 400, 240],
        ["", "fsKitchenDoor", 60, 260],
        ["", "fsSofa", 560, 310],
        ["", "fsCarpet", 380, 410],
        ["television", "fsTV", 130, 130],
        ["remote", "fsRemote", 210, 215],
        ["playingCard", "fsCardPack", 330, 215],
        ["door", "fsDoor", 745, 245],
        ["doorBell", "fsDoorBell", 745, 110],
        ["mainHouseMC", "fsHouse", 300, 420],
        ["toys2", "fsToys2", 250, 450],
        ["car", "fsCar", 230, 390],
        ["nuvi11", "fsNuviStanding", 95, 390],
        ["nuvi3", "Mc_NVsitting_92", 400, 390],
        ["nuvi4", "NVgokitchen_297", 70, 330],
        ["mom1", "fsMom", 470, 290],
        ["aunty2", "fsAuntySofa", 620, 290],
        ["aunty1", "Mc_Auntystnding_255", 680, 320],
        ["nuvi5", "fsNuviStandingVisit", 385, 400],  # right of the card house beside her
        ["trayMC", "fsTray", 600, 440],
        ["hitPlaceCar", "fsPlace", 230, 390],
        ["hitPlacePickNuvi", "fsPlace", 230, 380],
        ["hitPlaceKeepNuvi", "fsPlace", 400, 390],
        ["hitPlaceKeepCards", "fsSmallPlace", 470, 430],
        ["hitPlaceKeepAunty", "fsPlace", 620, 290],
        ["hitPlaceKeepNuviNearKitchen", "fsPlace", 70, 270],  # over the kitchen drawn, the pan the finger shows
        ["hitPlaceJuice", "fsSmallPlace", 390, 395],
        ["hitPlaceCard", "fsSmallPlace", 650, 300],
        ["hitPlaceCard2", "fsSmallPlace", 500, 300],
        ["card10MC", "fsInvitation", 400, 160],
        ["cardZoom", "invitationcardinzoom_391", 400, 220],
        ["bubbleH", "hintbubble1_394", 120, 230],
        ["bubbleM", "hintbubble2_192", 470, 150],
        ["bubbleA", "hintbubbleAunty_208", 680, 150],
        ["hand1", "fsLivingHand", 0, 0],
        ["Dnuvi", "fsNuviCopy", -300, 0],
        ["Dremote", "fsRemoteCopy", -300, 0],
        ["DplayingCard", "fsCardPack", -300, 0],
        ["Daunty", "fsAuntyCopy", -300, 0],
        ["Djuice", "fsJuiceCopy", -300, 0],
        ["Dcard", "fsInvitationCopy", -300, 0],
    ] + hud()
    symbols["Festoria_Step1"] = {"children": kids}
    return symbols


def shared():
    symbols = shared_pieces()
    for which in ("btnReplay", "btnHome", "btnNext"):
        plainwords.popup_button(symbols, "fsPopup", which)
    return symbols


def shared_pieces():
    wishes = ["fr_card11", "fr_card22", "fr_card33", "fr_card44", "fr_toys", "fr_toys1", "fr_toys2",
              "fr_car", "fr_remote", "fr_carpet", "fr_playingCard", "fr_sofa", "fr_kitchen", "fr_juice",
              "fr_clickMe", "fr_card", "fr_card2"]
    return {
        "fsSoundPanel": zone(800, 480),
        # The bar fills from the left with happiness (one look per frame); its frame and heart lie over it.
        "fsBar": {"frames": 120, "mouseEnabled": False, "mouseChildren": False, "actions": {"1": "stop"},
                  "look": {"shape": "roundRect", "fill": "#e0609a", "box": [200, 26]},
                  "frameLooks": {str(f): {"box": [-100, -13, max(4, round(200 * f / 120)), 26]}
                                 for f in range(1, 121)},
                  "children": [["", "fsBarFrame"], ["", "fsBarHeart", -100, 0]]},
        "fsBarFrame": {"look": {"shape": "roundRect", "fill": "#ffd6ec40", "stroke": "#c05a8a", "box": [200, 26],
                                "caption": "happiness"}},
        "fsBarHeart": {"look": {"emoji": "💖", "box": [30, 30]}},
        "Mc_pausebutton_166": {"frames": 2, "look": {"emoji": "⏸️", "box": [56, 56]}, "actions": {"1": "stop"},
                               "mouseChildren": False, "buttonMode": True},
        "handcursorcopy_213": {"look": {"emoji": "✋", "box": [12, -10, 40, 40]}, "mouseEnabled": False,
                               "mouseChildren": False},
        # Nuvi's balloon in the living room, its tail down and to the side, where the level turns it: up left
        # of her by the card house and in the car, up right of her by the kitchen
        "hintbubble1_394": bubble((60, 70)),
        "hintbubble2_192": bubble(),
        "hintbubbleAunty_208": bubble(),
        "fsNuviCopy": prop("👧", "Nuvi", (80, 90)),
        "Levelup_396": {"frames": 17, "labels": {"end": 17},
                        "frameLooks": {"2-17": {"shape": "roundRect", "fill": "#fff4fb", "stroke": "#c05a8a",
                                                "box": [420, 300]}},
                        "children": [["scoreBox", "fsScoreBox", 0, 0]]},
        "fsScoreBox": {"children": [
            {"name": "title", "text": {"text": "Well done!", "width": 300, "height": 36, "size": 24, "bold": True,
                                       "align": "center", "color": "#8a2a5a"}, "x": -150, "y": -140},
            {"name": "levelScore", "text": {"text": "0", "width": 130, "height": 30, "size": 20, "bold": True,
                                            "align": "right"}, "x": 20, "y": -92},
            {"name": "bonusScore", "text": {"text": "0", "width": 130, "height": 30, "size": 20, "bold": True,
                                            "align": "right"}, "x": 20, "y": -58},
            {"text": {"text": "score", "width": 140, "height": 30, "size": 17}, "x": -150, "y": -90},
            {"text": {"text": "time bonus", "width": 140, "height": 30, "size": 17}, "x": -150, "y": -56},
            ["starAnim", "star_appe4_002_401", 0, 10],
            ["btnReplay", "fsPopupReplay", -130, 100],
            ["btnHome", "fsPopupHome", 0, 100],
            ["btnNext", "fsPopupNext", 130, 100]]},
        "star_appe4_002_401": {"frames": 14, "mouseEnabled": False,
                               "look": {"emoji": "", "box": [200, 50]},
                               "frameLooks": {"2-5": "⭐", "6-9": "⭐⭐", "10-14": "⭐⭐⭐"}},
        # the card house's bubble, up right of Nuvi on the carpet, its tail down left at her
        "hintbubble1copy2_177": bubble((-110, 92)),
        "fsWishes": {"labels": wishes, "actions": {"1": "stop"}, "mouseEnabled": False,
                     "look": {"box": [150, 30], "caption": "{label}", "captionSize": 14, "captionColor": "#20304a"},
                     # the one carried or tapped, and the things, as the living room draws them
                     "frameLooks": {**{card: {"emoji": "🃏", "words": "a card for the house"}
                                       for card in ("fr_card11", "fr_card22", "fr_card33", "fr_card44")},
                                    "fr_toys": {"emoji": "🧸"}, "fr_toys1": {"emoji": "🚂"}, "fr_toys2": {"emoji": "🪀"},
                                    "fr_clickMe": {"emoji": "👆👱‍♀️"}, "fr_sofa": {"emoji": "👱‍♀️🛋️"},
                                    "fr_car": {"emoji": "👧🚗"},
                                    "fr_carpet": {"emoji": "👧➡️", "words": "Nuvi onto the carpet"},
                                    "fr_kitchen": {"emoji": "👧🍳"},
                                    "fr_juice": {"emoji": "🍹➡️👱‍♀️", "words": "the juice to the aunt"},
                                    "fr_remote": {"emoji": "🎛️"}}},
        "fsHintHand": {"frames": 15, "mouseEnabled": False, "actions": {"1": "stop"},
                       "look": {"emoji": "👇", "box": [44, 44], "caption": "{frame}", "captionSize": 9},
                       "frameLooks": {"1": {"emoji": "", "caption": ""}}},
        "fsZone": zone(100, 100),
        "fsCarpetRoom": {"look": {"shape": "rect", "fill": "#f6ead8", "box": [800, 480]}},
        "fsCarpet": {"mouseEnabled": False,
                     "look": {"shape": "ellipse", "fill": "#d9b38c", "box": [520, 150], "caption": "carpet",
                              "captionSize": 10}},
    }


def card_house():
    labels = ["blank", "normal", "watch", "tense", "sobbing", "makingHouse1", "makingHouse2", "makingHouse3",
              "makingHouse4", "clap", "putToys", "putToys1", "putToys2", "hurray", "doneIt"]
    faces = {"normal": "👧", "watch": "👧🙄", "tense": "👧😟", "sobbing": "👧😭", "clap": "👧👏",
             "hurray": "👧🙌", "doneIt": "👧😄"}
    poses = {"makingHouse1": "NVsitting_carddrop_137", "makingHouse2": "NVsitting_carddrop2_140",
             "makingHouse3": "NVsitting_carddrop3_141", "makingHouse4": "NVsitting_carddrop4_142",
             "putToys": "NVsitting_Drop_Toys_1_159", "putToys1": "NVsitting_Drop_Toys_2_160",
             "putToys2": "NVsitting_Drop_Toys_3_161", "hurray": "NVsitting_hurry_132",
             "doneIt": "NVsitting_SayDoneit_133"}
    symbols = {
        "NVsitting_carddrop_137": pose(12, "🃏", "lays a card"),
        "NVsitting_carddrop2_140": pose(11, "🃏", "lays a card"),
        "NVsitting_carddrop3_141": pose(12, "🃏", "lays a card"),
        "NVsitting_carddrop4_142": pose(13, "🃏", "tops the house"),
        "NVsitting_carddrop5_144": pose(12, "🃏", "lays a card"),
        "NVsitting_Drop_Toys_1_159": pose(12, "🧸", "puts toys in"),
        "NVsitting_Drop_Toys_2_160": pose(12, "🚂", "puts toys in"),
        "NVsitting_Drop_Toys_3_161": pose(11, "🪀", "puts toys in"),
        "NVsitting_hurry_132": pose(11, "🎉", "hurray!"),
        "NVsitting_SayDoneit_133": pose(35, "🗨️", "I built it!"),
        "fsHouse": prop("🏠", "card house {frame}", (90, 80), 8, {"1": {"emoji": "🂠", "caption": ""}},
                        mouseEnabled=False),
        "fsPack": prop("🃏", "cards", (50, 50), 5, mouseEnabled=False),
        "fsHitBaby": zone(130, 150),
        "fsCardHouseNuvi": character("👧", "Nuvi", labels, faces, poses, children=[
            ["hitBaby", "fsHitBaby", 0, 0],
            ["houseMC", "fsHouse", -120, 40],
            ["card2", "fsPack", 76, 80],
        ]),
        "fsToys": prop("🧸🚂🪀", "toys", (110, 70), 4,
                       {"2": {"emoji": "🚂🪀"}, "3": {"emoji": "🪀"}, "4": {"emoji": "", "caption": "no toys"}},
                       mouseChildren=False),
        "fsToyCopy": prop("🧸", "", (60, 60), 3, {"2": "🚂", "3": "🪀"}),
        "fsCardCopy": {"look": {"shape": "roundRect", "fill": "#ffffff", "stroke": "#c03040", "box": [44, 60],
                                "emoji": "🃏", "caption": "a card", "captionSize": 9}},
        "Festoria_MiniStep": {"children": [
            ["", "fsCarpetRoom", 400, 240],
            ["", "fsCarpet", 400, 350],
            ["toys", "fsToys", 150, 380],
            ["nuvi1", "fsCardHouseNuvi", 400, 300],
            ["hitPlacePickCard", "fsZone", -500, 380, {"scale": 0.9}],
            ["bubbleH", "hintbubble1copy2_177", 560, 150],
            ["bubbleM", "hintbubble1copy2_177", 680, 120],
            ["bubbleA", "hintbubble1copy2_177", 200, 120],
            ["hand1", "fsHintHand", 400, 200],
            ["DsingleCard", "fsCardCopy", -300, 0],
            ["Dtoys", "fsToyCopy", -300, 0],
            ["Dnuvi", "fsNuviCopy", -300, 0],
        ] + hud(with_popup=False)},
    }
    return symbols


if __name__ == "__main__":
    write("levels.json", "The party scenes: what every scene shares, and an include per scene.",
          shared())
    with open(os.path.join(ROOT, "levels.json"), "r+", encoding="utf-8") as f:
        text = f.read().replace("{\n  \"symbols\"", "{\n  \"include\": [\"levels/livingroom.json\", \"levels/cardhouse.json\", \"levels/party.json\", "
                            "\"levels/rufo.json\", \"levels/bedroom.json\", \"levels/bath.json\", "
                            "\"levels/dressingroom.json\", \"levels/hairsalon.json\"],\n  \"symbols\"", 1)
        f.seek(0)
        f.write(text)
        f.truncate()
    write("levels/livingroom.json", "The living room: Nuvi, Mother and the aunt, the car, the TV, the door and the card.",
          living_room())
    write("levels/cardhouse.json", "The card house: Nuvi on the carpet with her cards, the house and the toys.",
          card_house())
    party_symbols, party_children = birthday_party.party()
    party_symbols["Festoria_Step6"] = {"children": party_children + hud()}
    write("levels/party.json", "The birthday party: the ramp curtain, six guests, the juice, the cake and the gift.",
          party_symbols)
    write("levels/rufo.json", "Rufo's seated figure and its parts, the bubble tail: the bedroom's and the bath's.",
          rufo_room.rufo_parts())
    write("levels/bedroom.json", "The bedroom: Rufo on his bed, Nuvi, Mother, the cupboard, the tray, bin and powder.",
          bedroom.build(hud()))
    write("levels/bath.json", "The bath: the tub and its taps, Nuvi, Rufo, the tray, sponge, shower, towel and robe.",
          bath.build(hud(with_popup=False)))
    dressing, dressing_kids = dressing_room()
    dressing["Festoria_Step4"] = {"children": dressing_kids + hud()}
    write("levels/dressingroom.json", "The dressing room: Nuvi at the mirror and the cupboard, the nail and make-up close-ups.",
          dressing)
    salon, salon_kids = hair_salon()
    salon["Festoria_Step5"] = {"children": salon_kids + hud()}
    write("levels/hairsalon.json", "The hair styling: the dressing table, the jewel display, the cupboard and the second spot.",
          salon)
