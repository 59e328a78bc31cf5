#!/usr/bin/env python3
"""Writes the stand-in art of the CradleweeBaby2 levels: assets/CradleweeBaby2/levels.json and the
files it includes. Run it after a change; the output is committed."""

import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import plainwords  # noqa: E402
from drawnpictures import drawn  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "CradleweeBaby2"))


def look(emoji="", caption="", box=(80, 80), **more):
    d = {"emoji": emoji, "box": list(box)}
    if caption:
        d["caption"] = caption
        d["captionSize"] = more.pop("captionSize", 11)
    d.update(more)
    return d


def zone(box):
    return {"look": {"paint": False, "box": list(box)}}


def labelled(labels, frames=None):
    """labels: frame -> label."""
    return {str(k): v for k, v in labels.items()} if False else {v: k for k, v in labels.items()}


def pose(frames, labels, emoji, shots, children=(), box=(110, 130), frame_looks=None, caption="{label}"):
    """A pose clip: one frame per pose; shots: label -> one-shot symbol shown on that frame."""
    sym = {"frames": frames, "labels": {v: k for k, v in labels.items()},
           "look": look(emoji, caption, box, captionSize=12), "mouseEnabled": False}
    kids = []
    for label, shot in shots.items():
        kids.append({"name": "", "symbol": shot, "at": label, "x": 0, "y": above(box[1])})
    kids.extend(children)
    sym["children"] = kids
    if frame_looks:
        sym["frameLooks"] = frame_looks
    return sym


def above(height):
    """Where a one-shot badge stands over a character drawn `height` tall: its caption clear of the face."""
    return -(height / 2 + 34)


GONE = ("leaves", "goes")  # one-shots whose character has left the room on their last frame


def shot(frames, emoji, caption, labels=None):
    """A one-shot: a small badge over its character that tells what the pose is doing."""
    sym = {"frames": frames, "look": look(emoji, caption, (70, 34), shape="roundRect", fill="#fffdf0e0",
                                           stroke="#c8b890", strokeWidth=1, captionSize=9),
           "mouseEnabled": False, "mouseChildren": False}
    if caption in GONE:
        sym["frameLooks"] = {str(frames): {"paint": False, "caption": ""}}
    if labels:
        sym["labels"] = labels
    return sym


def hud():
    s = {}
    # The bar fills from the left with happiness (one look per frame); its frame and heart lie over it.
    s["babyBar"] = {"frames": 100, "look": {"shape": "roundRect", "fill": "#f06a9e", "box": [160, 26]},
                    "frameLooks": {str(f): {"box": [-80, -13, max(4, round(160 * f / 100)), 26]} for f in range(1, 101)},
                    "children": [["", "babyBarFrame"], ["", "babyBarHeart", -80, 0]],
                    "mouseEnabled": False, "mouseChildren": False, "actions": {"1": "stop"}}
    s["babyBarFrame"] = {"look": {"shape": "roundRect", "fill": "#ffe9f240", "stroke": "#e77fa8", "box": [160, 26],
                                  "caption": "happiness"}}
    s["babyBarHeart"] = {"look": look("💗", "", (30, 30))}
    s["babyPause"] = {"frames": 2, "look": look("⏸️", "", (50, 44), shape="roundRect", fill="#ffffff",
                                                stroke="#7a6a8a"),
                      "frameLooks": {"2": {"fill": "#d8c8e8"}}, "mouseChildren": False, "buttonMode": True,
                      "actions": {"1": "stop"}}
    s["babyLogo"] = {"look": look("🌐", "logo", (50, 50))}
    s["babyHandCursor"] = {"look": look("👈", "", (12, -8, 34, 34)), "mouseEnabled": False, "mouseChildren": False}
    s["babyHudPanel"] = {"look": {"shape": "roundRect", "fill": "#ffffffd0", "stroke": "#c8b8d8",
                                  "box": [360, 44]}, "mouseEnabled": False}
    s["Levelup_295"] = {"frames": 16, "labels": {"end": 16},
                        "look": {"shape": "roundRect", "fill": "#fffaf0", "stroke": "#b07ad0", "strokeWidth": 4,
                                 "box": [440, 300]},
                        "children": [["scoreBox", "babyScoreBox", 0, 0]]}
    text = lambda name, t, x, y, w=120, size=16, bold=False, align="left", color="#555566", h=26: {
        "name": name, "text": {"text": t, "width": w, "height": h, "size": size, "bold": bold, "align": align,
                               "color": color}, "x": x, "y": y, "mouseEnabled": False}
    s["babyScoreBox"] = {"children": [
        text("title", "Well done!", -200, -144, 400, 26, True, "center", "#8a3ab0", 36),
        text("scoreLabel", "score", -170, -38),
        text("levelScore", "0", 50, -38, 120, 18, True, "right", "#333344"),
        text("bonusLabel", "time bonus", -170, -8, 140),
        text("bonusScore", "0", 50, -8, 120, 18, True, "right", "#333344"),
        ["mySmiley", "star_appe4_01_298", 0, -80],
        ["btnReplay", "babyReplayButton", -140, 95],
        ["btnHome", "babyHomeButton", 0, 95],
        ["btnNext", "babyNextButton", 140, 95]]}
    s["star_appe4_01_298"] = {"frames": 18, "look": look("⭐⭐⭐", "", (180, 44)), "mouseEnabled": False,
                              "frameLooks": {"1": {"paint": False}, "2-7": "⭐", "8-12": "⭐⭐"}}
    for name, emoji, caption, fill, stroke in (("babyNextButton", "▶️", "Next", "#d8f5d0", "#58a048"),
                                               ("babyReplayButton", "🔁", "Replay", "#fff1c8", "#c89a38"),
                                               ("babyHomeButton", "🏠", "Home", "#e6ecff", "#6878b8")):
        s[name] = {"look": look(emoji, caption, (110, 50), shape="roundRect", fill=fill, stroke=stroke,
                                captionSize=13), "mouseChildren": False, "buttonMode": True}
    s["babyHintFinger"] = {"look": look("👇", "", (44, 44)), "mouseEnabled": False}
    s["babyHintFingerSideways"] = {"look": look("👉", "", (44, 44)), "mouseEnabled": False}
    s["babyHintFingerUp"] = {"look": look("👆", "", (44, 44)), "mouseEnabled": False}
    s["babyBubbleOpen"] = {"look": {**BALLOON, "tail": [0, 78]}, "mouseEnabled": False}  # down into the asker
    return s


def hud_children():
    return [
        ["", "babyHudPanel", 300, 30],
        ["gameBar", "babyBar", 200, 30],
        {"name": "txtTime", "text": {"text": "05:00", "width": 70, "height": 26, "size": 18, "bold": True,
                                     "color": "#5e35b1"}, "x": 300, "y": 17, "mouseEnabled": False},
        {"name": "scoreText", "text": {"text": "0", "width": 80, "height": 26, "size": 18, "bold": True,
                                       "align": "right", "color": "#333344"}, "x": 380, "y": 17,
         "mouseEnabled": False},
        ["btnPause", "babyPause", 760, 34],
        ["circleLogo", "babyLogo", 700, 34],
    ]


def toy_shelf():
    """A toy shelf: the toys on a wooden board."""
    return look("🧸🪀", "toy shelf", (80, 50), shape="roundRect", fill="#e8c9a0", stroke="#a07850")

BALLOON = {"emoji": "", "shape": "ellipse", "fill": "#ffffff", "stroke": "#9a8ab0", "strokeWidth": 3, "box": [150, 90]}


def bubble(symbol, wishes_symbol, wishes, pictures=None, tail=None):
    """A hint-form bubble: closed and empty on frame 1, opening over frames 2 on, "end" last; `pictures`
    gives a wish the picture of what serves it where its words alone would draw something else; `tail`,
    where its tail goes when its asker is not below it."""
    own = {label: {"emoji": p[0], "words": p[1]} if isinstance(p, tuple) else {"emoji": p}
           for label, p in (pictures or {}).items()}
    balloon = {}
    if tail:
        balloon[symbol + "Balloon"] = {"look": {**BALLOON, "tail": list(tail)}, "mouseEnabled": False}
    return {
        **balloon,
        symbol: {"frames": 3, "labels": {"end": 3},
                 "children": [{"name": "", "symbol": symbol + "Balloon" if tail else "babyBubbleOpen", "from": 2,
                               "x": 0, "y": 0},
                              {"name": "hint", "symbol": wishes_symbol, "from": 1, "x": 0, "y": -22}],
                 "mouseEnabled": False, "mouseChildren": False},
        wishes_symbol: {"labels": ["blank"] + wishes,
                        "look": look("", "{label}", (140, 40), captionSize=14, captionColor="#5e35b1"),
                        "frameLooks": {"blank": {"caption": ""}, **own}, "actions": {"1": "stop"}},
    }


def spot(emoji):
    """A mark on the floor where a character is taken to: the place's picture, so that the bubble that asks
    to go there shows what is drawn there, beside footprints, so that the mark is not taken for the thing
    itself (the bed for sale above the beds' mark)."""
    return {"look": look("👣" + emoji, "", (46, 30), shape="roundRect", fill="#ffffffb0", stroke="#c8b890",
                         strokeWidth=1), "mouseEnabled": False}


SIDEWAYS = "sideways"  # a hint hand target's third part: the finger points right at it, from its left
BELOW = "below"  # the finger points up at it from below: a bubble opens above it


def hint_hand(symbol, targets):
    """The hint hand: frame 1 nothing, then one labelled frame per target with a pointing finger there
    (pointing down, right where the target says SIDEWAYS: a thing with no room above it, or up where it
    says BELOW)."""
    labels = ["none"] + list(targets)
    kids = []
    for label, (x, y, *how) in targets.items():
        finger = {SIDEWAYS: "babyHintFingerSideways", BELOW: "babyHintFingerUp"}.get(how[0] if how else None,
                                                                                 "babyHintFinger")
        kids.append({"name": "", "symbol": finger, "at": label, "x": x, "y": y})
    return {symbol: {"labels": labels, "children": kids, "mouseEnabled": False, "mouseChildren": False,
                     "actions": {"1": "stop"}}}


LULLABY = "twinkle\u00a0twinkle"


def level1():
    s = {}
    # The chair heroine: one frame per pose, the one-shot of each pose shown over her.
    chair_labels = {1: "normal", 2: "laugh book", 3: "watch", 4: "tense", 5: "sobbing", 6: "blank",
                    7: "page move1", 8: "page move2", 9: "pageturn3", 10: "color apple", 11: "color apple2",
                    12: "hand nose", 13: "smelling", 14: "reading1", 15: "reading2", 16: "shock look rufo",
                    17: "shock", 18: "relax", 19: "normalpen", 20: "Iirritate", 21: "book side", 22: "laughing",
                    23: "wyck", 24: "sit24", 25: "sit25", 26: "sit26", 27: "sit27", 28: "sit28", 29: "sit29",
                    30: "sit30", 31: "sit31", 32: "sit32", 33: "sit33"}
    chair_shots = {"page move1": "NV_bookpage_586", "reading1": "NV_readingagain_592",
                   "page move2": "NV_bookpagecopy_587", "reading2": "NV_reading_590",
                   "laugh book": "NV_Laughlookbook_593", "shock look rufo": "NV_shocklookrufo_608",
                   "shock": "NV_shocklookrufocopy_617", "pageturn3": "NV_bookpageturn_588",
                   "color apple": "NV_bookcolorapple_618", "relax": "NV_Relaxes_611",
                   "color apple2": "NV_bookcolorapplecopy_619", "Iirritate": "NV_Iirritate_610",
                   "book side": "NV_bookside_613", "smelling": "NV_smelling_614", "hand nose": "NV_handnose_616",
                   "wyck": "NV_wyck_615"}
    nuvi_faces = {"tense": "😟", "sobbing": "😭", "blank": {"paint": False, "caption": ""},
                  "laugh book": "😆", "laughing": "😆", "smelling": "😖", "hand nose": "🤢", "wyck": "🤮",
                  "shock look rufo": "😲", "shock": "😲", "Iirritate": "😠", "relax": "😌"}
    s["Mc_NVstanding1_578"] = pose(33, chair_labels, "👧", chair_shots,
                                   # no tap zone while she is carried ("blank"): the chair takes the drop
                                   [{"name": "hitnuvi", "symbol": "babyHitNuvi", "at": "1-5", "x": 0, "y": 0},
                                    {"name": "hitnuvi", "symbol": "babyHitNuvi", "at": "7-33", "x": 0, "y": 0}],
                                   frame_looks=nuvi_faces)
    s["babyHitNuvi"] = zone((90, 110))
    floor_labels = {1: "blank", 2: "normal", 3: "laugh", 4: "watch", 5: "tense", 6: "sobbing", 7: "sshh",
                    8: "think", 9: "chuttki", 10: LULLABY, 11: "What happened", 12: "dont cry", 13: "shocked",
                    14: "thatswhy", 15: "stand15", 16: "happy", 17: "stand17", 18: "stand18"}
    floor_shots = {"sshh": "Babystndstp5sshhhanim_525", "think": "Babystndstp5think_516",
                   "chuttki": "Babystndstp5chuttki_518", LULLABY: "Babystndstp5twinkle_twinkle_519",
                   "What happened": "Babystndstp5Whathappened_522", "dont cry": "Babystndstp5nocopy_523",
                   "shocked": "trel_Babystndshock_527", "thatswhy": "Babystndstp5Whathappenedcopy_524"}
    s["Mc_Babystndstep6L_484"] = pose(18, floor_labels, "👧", floor_shots,
                                      [{"name": "hitnuvi1", "symbol": "babyHitNuvi", "from": 2, "x": 0, "y": 0}],
                                      frame_looks={"blank": {"paint": False, "caption": ""}, "tense": "😟",
                                                   "sobbing": "😭", "laugh": "😆", "happy": "😄",
                                                   "shocked": "😲", "sshh": "🤫", "think": "🤔",
                                                   LULLABY: "🎶"})
    crib_labels = {1: "sleeping", 2: "crying", 3: "crying1", 4: "crying2", 5: "laugh", 6: "rest6", 7: "normal",
                   8: "toydrop", 9: "sobbing", 10: "normal look", 11: "rest11", 12: "rest12", 13: "laugh1",
                   14: "rest14", 15: "rest15", 16: "toyplaying"}
    crib_shots = {"laugh": "bro_sidebabylaughingnewnappy_559", "toydrop": "bro_sidebabytoycopy_571",
                  "toyplaying": "trel_sidebabytoyplaylaugh_574", "laugh1": "bro_sidebabylaughingone_560"}
    s["crib_02step4_554"] = pose(16, crib_labels, "👶", crib_shots,
                                 [{"name": "hitrufo", "symbol": "babyHitRufo", "x": 0, "y": 0}],
                                 box=(150, 110),
                                 frame_looks={"sleeping": "😴", "crying": "😭", "crying1": "😭", "crying2": "😭",
                                              "sobbing": "😢", "laugh": "😆", "laugh1": "😆", "toyplaying": "🧸"})
    s["crib_02step4_554"]["look"].update({"shape": "roundRect", "fill": "#f3e6d0", "stroke": "#b08a5a"})
    s["babyHitRufo"] = zone((110, 80))

    shots = {
        "NV_bookpage_586": (13, "📖", "turns a page"), "NV_readingagain_592": (19, "📖", "reads aloud"),
        "NV_bookpagecopy_587": (13, "📖", "turns a page"), "NV_reading_590": (11, "📖", "reads on"),
        "NV_Laughlookbook_593": (7, "😆", "laughs"), "NV_shocklookrufo_608": (15, "😲", "looks at Rufo"),
        "NV_shocklookrufocopy_617": (15, "😲", "oh no"), "NV_bookpageturn_588": (14, "📖", "turns a page"),
        "NV_bookcolorapple_618": (40, "🖍️", "colours"), "NV_Relaxes_611": (42, "😌", "relaxes"),
        "NV_bookcolorapplecopy_619": (27, "🖍️", "colours"), "NV_Iirritate_610": (15, "😠", "irritated"),
        "NV_bookside_613": (15, "📕", "puts it aside"), "NV_smelling_614": (15, "👃", "sniffs"),
        "NV_handnose_616": (15, "🤢", "holds her nose"), "NV_wyck_615": (11, "🤮", "yuck"),
        "Babystndstp5sshhhanim_525": (20, "🤫", "sshh"), "Babystndstp5think_516": (15, "🤔", "thinks"),
        "Babystndstp5chuttki_518": (17, "🫰", "snaps"), "Babystndstp5twinkle_twinkle_519": (23, "🎶", "sings"),
        "Babystndstp5Whathappened_522": (30, "❓", "what happened?"), "Babystndstp5nocopy_523": (25, "🗣️", "don't cry"),
        "trel_Babystndshock_527": (15, "😲", "shocked"), "Babystndstp5Whathappenedcopy_524": (30, "🗣️", "that's why"),
        "bro_sidebabylaughingnewnappy_559": (11, "😆", "laughs"), "bro_sidebabytoycopy_571": (18, "🧸", "gets the toy"),
        "trel_sidebabytoyplaylaugh_574": (11, "🧸", "plays"), "bro_sidebabylaughingone_560": (11, "😆", "laughs"),
    }
    talk_restart = {"NV_Relaxes_611": 30, "Babystndstp5Whathappened_522": 10, "Babystndstp5nocopy_523": 8,
                    "Babystndstp5Whathappenedcopy_524": 10}
    for name, (frames, emoji, caption) in shots.items():
        labels = {"continuetalk": talk_restart[name]} if name in talk_restart else None
        s[name] = shot(frames, emoji, caption, labels)
        s[name]["look"]["box"] = [90, 30]

    s.update(bubble("hintbubblenvi1_625", "babyWishes1",
                    ["h_book", "h_book1", "h_rufo", "h_switch", "h_nuvi", "h_switchon", "h_nuvi1", "h_book2",
                     "h_sketchpen", "h_book3", "h_crib", "h_toy", "h_nuvi4", "h_nuvi5", "h_rufo1", "h_rufo2",
                     "h_pant"],
                    # Nuvi is carried from her chair to Rufo's crib
                    {"h_book2": ("👆👧", "Nuvi turns the page"), "h_crib": ("👧➡️", "Nuvi to Rufo's crib"),
                     "h_pant": ("👆👶", "change Rufo's nappy"), "h_rufo": ("👧➡️", "Nuvi to Rufo"),
                     "h_rufo1": ("👧➡️", "Nuvi to Rufo"),
                     # and carried back to her chair
                     "h_nuvi1": ("👧➡️🪑", "Nuvi to her chair"), "h_nuvi4": ("👧➡️🪑", "Nuvi to her chair"),
                     "h_rufo2": "👆😆", "h_switchon": "🔛🌑"}))
    s.update(hint_hand("babyHand1", {"hand_table": (300, 280), "hand_floor": (600, 300),
                                     "hand_chair": (440, 270), "hand_toydrop": (690, 210),
                                     # over Nuvi's head, its tip in her tap zone, clear of her face
                                     "hand_nuvi": (440, 210), "hand_nuvi1": (590, 262)}))
    s["babyRoom1"] = {"look": {"shape": "rect", "fill": "#e8e4f8", "box": [0, 0, 800, 480],
                               "caption": "night nursery", "captionSize": 12}, "mouseEnabled": False}
    s["babyFloor1"] = {"look": {"shape": "rect", "fill": "#d6c6a8", "box": [0, 380, 800, 100]}, "mouseEnabled": False}
    s["babyTable"] = {"look": look("", "table", (150, 70), shape="roundRect", fill="#c89a68", stroke="#8a6a48"),
                      "mouseEnabled": False}
    s["babyChair"] = {"look": look("🪑", "chair", (120, 120)), "mouseEnabled": False}
    s["babyProp"] = {"frames": 2, "labels": {"blank": 2}}
    for name, emoji, caption in (("babyBook", "📘", "book"), ("babyPen", "🖍️", "sketch pen"), ("babyToy", "🧸", "toy")):
        s[name] = {"labels": ["shown", "blank"], "look": look(emoji, caption, (70, 70)),
                   "frameLooks": {"blank": {"paint": False, "caption": ""}}, "actions": {"1": "stop"},
                   "mouseChildren": False}
    s["babyOpenBook"] = {"labels": ["blank", "open", "cried", "half", "apple", "blank_apple"],
                         "look": look("📖", "{label}", (80, 50)), "frameLooks": {"blank": {"paint": False, "caption": ""},
                                                                                "apple": "🍎", "half": "📖"},
                         "mouseEnabled": False, "actions": {"1": "stop"}}
    s["babyBookAside"] = {"labels": ["shown", "blank", "apple"], "look": look("📕", "book", (60, 50)),
                          "frameLooks": {"blank": {"paint": False, "caption": ""}, "apple": "📕"},
                          "mouseEnabled": False, "actions": {"1": "stop"}}
    s["babySmoke"] = {"frames": 12, "labels": {"blank": 1},
                      "look": look("💨", "smell", (80, 60)), "frameLooks": {"1": {"paint": False, "caption": ""}},
                      "mouseEnabled": False, "actions": {"1": "stop", "12": "stop"}}
    s["DARKROOM_623"] = {"labels": ["blank", "dim", "dark"], "mouseEnabled": False, "mouseChildren": False,
                         "look": {"shape": "rect", "fill": "#10103880", "box": [0, 70, 800, 410],
                                  "caption": "dark"}, "frameLooks": {"blank": {"paint": False, "caption": ""},
                                                                     "dim": {"fill": "#10103840"}},
                         "actions": {"1": "stop"}}
    s["babyBlanket"] = {"frames": 2, "look": look("", "", (140, 40), shape="roundRect", fill="#9ad0f5"),
                        "frameLooks": {"1": {"paint": False}}, "frameLooks2": None}
    del s["babyBlanket"]["frameLooks2"]
    s["babyBlanket"]["frameLooks"] = {"1": {"paint": False}}
    s["babyBlanket"]["mouseEnabled"] = False
    s["babyBlanket"]["actions"] = {"1": "stop"}
    s["babySwitch"] = {"frames": 2, "look": look("💡", "switch", (60, 70), shape="roundRect", fill="#ffffff",
                                                 stroke="#a0a0a0"), "frameLooks": {"2": "🌑"},
                       "mouseChildren": False, "actions": {"1": "stop"}}
    s["bathroombtncopy_628"] = {"frames": 19, "labels": {"rest": 1, "activity": 10},
                                "look": look("✨", "select", (70, 50), shape="roundRect", fill="#fff1c8",
                                             stroke="#c89a38"),
                                "children": [{"name": "btnglow", "symbol": "batharrowcopy_629", "from": 10,
                                              "x": 0, "y": -34}]}
    s["batharrowcopy_629"] = {"frames": 11, "labels": {"glow": 1, "blank": 11}, "look": look("🌟", "", (30, 30)),
                              "mouseEnabled": False}
    s["babyDragNuvi"] = {"look": look("👧", "Nuvi", (90, 110)),
                         "children": [{"name": "hitnuvi", "symbol": "babyNuviFeet", "x": 0, "y": 40}]}
    s["babyNuviFeet"] = zone((60, 30))
    s["babyDragObject1"] = {"labels": ["drag_book", "drag_toy", "drag_sketchpen"], "look": look("📘", "", (70, 70)),
                            "frameLooks": {"drag_toy": "🧸", "drag_sketchpen": "🖍️"}, "actions": {"1": "stop"},
                            "children": [{"name": "hittoy", "symbol": "babyToyZone", "at": "drag_toy", "x": 0, "y": 20}]}
    s["babyToyZone"] = zone((40, 30))
    s["babyZone"] = zone((140, 100))

    kids = [
        ["", "babyRoom1", 0, 0],
        ["", "babyFloor1", 0, 0],
        ["", "babyTable", 300, 330],
        ["", "babyChair", 440, 320],
        ["hittable", "babyZone", 300, 315],
        ["hitchair", "babyZone", 440, 300],
        ["hitfloor", "babyZone", 600, 370],
        ["openbook", "babyOpenBook", 300, 300],
        ["book1", "babyBookAside", 240, 300],
        ["book", "babyBook", 110, 420],
        ["sketchpen", "babyPen", 200, 420],
        ["toy", "babyToy", 110, 320],
        ["rufo", "crib_02step4_554", 690, 260],
        ["blanket", "babyBlanket", 690, 285],
        ["nuvi", "Mc_NVstanding1_578", 440, 280],
        ["nuvi1", "Mc_Babystndstep6L_484", 590, 330],
        ["smoke", "babySmoke", 690, 180],
        ["switchBtn", "babySwitch", 110, 200],
        ["darkshade", "DARKROOM_623", 0, 0],
        ["hitswitch", "babyZone", 110, 200, {"scale": 0.6}],
        ["hitnuvi_1", "babyZone", 590, 330],
        ["selectBtn", "bathroombtncopy_628", 740, 440],
    ] + hud_children() + [
        ["hint", "hintbubblenvi1_625", 427, 190, {"visible": False}],
        ["hand", "babyHand1", 0, 0],
        ["Dobject", "babyDragObject1", -700, 0],
        ["Dnuvi", "babyDragNuvi", -700, 0],
        ["levelUp", "Levelup_295", 400, 250],
        ["bighand", "babyHandCursor", 0, 0],
    ]
    s["Step1_CradleweeBaby2"] = {"look": {"paint": False, "box": [0, 0, 800, 480]}, "children": kids}
    return s


def level2():
    s = {}
    item = lambda emoji, caption, box=(50, 50): {"labels": ["shown", "blank"], "look": look(emoji, caption, box),
                                                 "frameLooks": {"blank": {"paint": False, "caption": ""}},
                                                 "actions": {"1": "stop"}, "mouseChildren": False}
    table = {1: "normal", 2: "laugh", 3: "happy", 4: "watch", 5: "tense", 6: "sobbing", 7: "blank", 8: "hand nose",
             9: "mobile", 10: "takecare", 11: "thumbsup1", 23: "Expnormalmobile", 24: "Exptensemobile",
             25: "Expsobbingmobile", 26: "rest26", 27: "Expnormalmilk", 28: "Exptensemilk", 29: "Expsobbingmilk"}
    n = pose(29, table, "👧", {"hand nose": "NV_handnosecopy_678", "mobile": "NV_phon_685",
                               "takecare": "NV_D01takecare_675", "thumbsup1": "NVThumbsfhgh_677"},
             box=(80, 100), frame_looks={"blank": {"paint": False, "caption": ""}, "tense": "😟",
                                         "sobbing": "😭", "laugh": "😆", "happy": "😄", "hand nose": "🤢",
                                         "mobile": "👧📱", "Expnormalmobile": "👧📱", "Expnormalmilk": "👧🍼",
                                         "thumbsup1": "👍"})
    for k in n["children"]:
        k["y"] = above(100)
    n["children"] += [{"name": "hitnuvi", "symbol": "babyHitShop", "at": "1-6", "x": 0, "y": 0},
                      {"name": "hitnuvi", "symbol": "babyHitShop", "at": "8-29", "x": 0, "y": 0}]
    s["Mc_NVstandingstep2_672"] = n
    for name, (frames, emoji, caption, restart) in {
            "NV_handnosecopy_678": (15, "🤢", "pooh", None), "NV_phon_685": (38, "📱", "please change", 10),
            "NV_D01takecare_675": (40, "🙏", "thanks", 10), "NVThumbsfhgh_677": (20, "👍", "superb", None),
            "nvigo_662": (10, "🚶", "goes", None), "come_665": (10, "🍼", "comes back", None),
            "Babystndstp5laughLcopy2_669": (7, "😆", "laughs", None)}.items():
        s[name] = shot(frames, emoji, caption, {"continuetalk": restart} if restart else None)
        s[name]["look"]["box"] = [96, 26]
    walk = {1: "blank", 2: "go", 3: "laughMilk", 4: "laugh", 5: "watch", 6: "tense", 7: "sobbing", 8: "comeMilk",
            9: "normal", 12: "Expnormalmilk", 13: "Exptensemilk", 14: "Expsobbingmilk", 15: "rest15"}
    n1 = pose(19, walk, "👧", {"go": "nvigo_662", "comeMilk": "come_665", "laughMilk": "Babystndstp5laughLcopy2_669"},
              box=(80, 100), frame_looks={"blank": {"paint": False, "caption": ""}, "go": "🚶", "comeMilk": "👧🍼",
                                          "laughMilk": "😆", "Expnormalmilk": "👧🍼"})
    for k in n1["children"]:
        k["y"] = above(100)
    n1["children"].append({"name": "hitnuvi", "symbol": "babyHitShop", "at": "3-19", "x": 0, "y": 0})
    s["Mc_BabystndFstep2_659"] = n1
    parts = ["arm1", "arm2", "body", "face", "foot1", "foot2", "leg1", "leg2", "nappy", "palm1", "palm2",
             "shoulder1", "shoulder2", "thigh1", "thigh2"]
    s["babyRufoPart"] = {"labels": ["bare", "dress", "blank", "n1", "n2", "n3"], "look": {"paint": False, "box": [8, 8]},
                         "mouseEnabled": False, "actions": {"1": "stop"}}
    s["babyRufoNappy"] = {"labels": ["bare", "dress", "blank", "n1", "n2", "n3"],
                          "look": look("🩲", "", (28, 22)), "frameLooks": {"blank": {"paint": False},
                                                                           "n1": "🟦", "n2": "🟩", "n3": "🟪"},
                          "mouseEnabled": False, "actions": {"1": "stop"}}
    # He wears the dress he came in (frame 1) until it goes into the bucket; the shirt after his bath.
    s["babyRufoShirt"] = {"labels": ["bare", "dress", "blank"], "look": look("👗", "", (36, 32)),
                          "frameLooks": {"dress": "👕", "blank": {"paint": False}}, "mouseEnabled": False,
                          "actions": {"1": "stop"}}
    s["babyRufoFace"] = {"frames": 2, "look": {"paint": False, "box": [22, 22]},
                         "frameLooks": {"2": {"emoji": "🧢", "paint": True}}, "mouseEnabled": False,
                         "actions": {"1": "stop"}}
    s["babyRufoFoot"] = {"frames": 2, "look": {"paint": False, "box": [16, 16]},
                         "frameLooks": {"2": {"emoji": "🧦", "paint": True}}, "mouseEnabled": False,
                         "actions": {"1": "stop"}}
    s["babyRufoPalm"] = {"labels": ["bare", "dress", "blank"], "look": {"paint": False, "box": [16, 16]},
                         "frameLooks": {"dress": {"emoji": "🧤", "paint": True}}, "mouseEnabled": False,
                         "actions": {"1": "stop"}}
    # Rufo lies on the table, his head on the left: the cap goes on his head, the dress or shirt on his
    # body, the nappy below it and the socks on his feet, each over the tap zone that dresses it.
    part_symbols = {"nappy": "babyRufoNappy", "body": "babyRufoShirt", "face": "babyRufoFace",
                    "foot1": "babyRufoFoot", "foot2": "babyRufoFoot", "palm1": "babyRufoPalm",
                    "palm2": "babyRufoPalm"}
    part_places = {"nappy": (18, 10), "body": (-10, 0), "face": (-52, -20), "foot1": (62, 2), "foot2": (78, 12),
                   "palm1": (-30, -16), "palm2": (-30, 16)}
    def body_clip(frames, emoji):
        kids = []
        for i, p in enumerate(parts):
            x, y = part_places.get(p, (-40 + (i % 8) * 10, 14))
            kids.append({"name": p, "symbol": part_symbols.get(p, "babyRufoPart"), "x": x, "y": y})
        return {"frames": frames, "look": look(emoji, "", (-74, -22, 44, 44)), "children": kids,
                "mouseEnabled": False, "mouseChildren": False}
    s["babyRufoBody2"] = body_clip(1, "👶")
    s["rufo_happycopy2_743"] = body_clip(12, "😄")
    s["rufo_laugh_749"] = body_clip(10, "😆")
    s["rufo_milkdrink_754"] = body_clip(13, "🍼")
    rufo_labels = {1: "normal", 2: "lookftoy", 3: "tense", 4: "cry", 5: "lookrattle", 6: "quiet", 7: "laugh",
                   8: "happy", 9: "drinkmilk", 10: "rest10"}
    bodies = {"normal": "babyRufoBody2", "lookftoy": "babyRufoBody2", "tense": "babyRufoBody2", "cry": "babyRufoBody2",
              "lookrattle": "babyRufoBody2", "quiet": "babyRufoBody2", "laugh": "rufo_laugh_749",
              "happy": "rufo_happycopy2_743", "drinkmilk": "rufo_milkdrink_754", "rest10": "babyRufoBody2"}
    r = {"frames": 10, "labels": {v: k for k, v in rufo_labels.items()},
         "look": look("", "Rufo: {label}", (170, 80), shape="roundRect", fill="#fdf0f4", stroke="#d8a0b8")}
    r["children"] = [{"name": "rufo", "symbol": b, "at": lab, "x": 0, "y": -5} for lab, b in bodies.items()]
    for name, emoji, x, y in (("smoke", "💨", 20, -34), ("powder", "🧂", -30, -40), ("powderanim", "✨", 10, 20),
                              ("flower", "🌸", -70, -30), ("floweranim", "🌼", 70, -30), ("bpatch", "🟦", 0, 10)):
        s["babyRufoLayer_" + name] = {"frames": 6, "look": look(emoji, "", (30, 30)), "mouseEnabled": False,
                                      "actions": {"1": "stop", "6": "stop"}}
        if name == "powder":  # the close-up powders him; on the table it stands for nothing
            s["babyRufoLayer_" + name]["look"]["paint"] = False
        r["children"].append({"name": name, "symbol": "babyRufoLayer_" + name, "x": x, "y": y})
    for name, x in (("lfold", -45), ("rfold", 45)):
        r["children"].append({"name": name, "symbol": "foldover_729", "x": x, "y": 0})
    r["children"].append({"name": "legfold", "symbol": "babyRufoLayer_bpatch", "x": 60, "y": 10})
    s["rufo_sitstep3_712"] = r
    s["foldover_729"] = {"frames": 11, "look": look("🟦", "", (50, 50)), "mouseEnabled": False,
                         "frameLooks": {"1": {"paint": False}}}
    # The close-up.
    zr = {"frames": 7, "labels": {"normal": 1, "massage": 2, "rest3": 3},
          "look": look("", "Rufo, close up", (260, 140), shape="roundRect", fill="#fdf0f4", stroke="#d8a0b8"),
          "children": [{"name": "rufo", "symbol": "babyRufoBody2", "x": -10, "y": 0, "scale": 1.5}]}
    for name, emoji, alpha in (("smoke", "💨", 1), ("water", "💧", 0)):
        s["babyZoomLayer_" + name] = {"look": look(emoji * 3, "", (120, 40)), "mouseEnabled": False}
        zr["children"].append({"name": name, "symbol": "babyZoomLayer_" + name, "x": 0, "y": -40 if name == "smoke" else 40,
                               "alpha": alpha})
    for name, emoji, x in (("floweranim", "🌼", -110), ("floweranim1", "🌸", 110)):
        zr["children"].append({"name": name, "symbol": "babyRufoLayer_" + ("floweranim" if name == "floweranim" else "flower"),
                               "x": x, "y": -50})
    zr["children"] += [{"name": "powder", "symbol": "powderdrop_737", "x": 0, "y": -70},
                       {"name": "powderanim", "symbol": "babyRufoLayer_powderanim", "x": 0, "y": 20},
                       {"name": "powdersponge", "symbol": "spongr_793", "x": 40, "y": -70},
                       {"name": "oilAct", "symbol": "babyOilAct", "x": 0, "y": 0},
                       {"name": "oilAct1", "symbol": "babyOilAct1", "x": 0, "y": 0}]
    s["rufo_sitstepzoom_776"] = zr
    s["powderdrop_737"] = {"frames": 11, "look": look("🧂", "", (34, 34)), "mouseEnabled": False,
                           "frameLooks": {"1": {"paint": False}}}
    s["spongr_793"] = {"frames": 11, "labels": {"rest": 1, "blank": 11}, "look": look("🧽", "", (34, 34)),
                       "mouseEnabled": False, "frameLooks": {"1": {"paint": False}, "blank": {"paint": False}}}
    s["babyRubLayer"] = {"frames": 11, "labels": {"dry": 1, "end": 11}, "look": look("", "", (40, 30), shape="ellipse",
                                                                                    fill="#f8e0a0"),
                         "frameLooks": {"1": {"paint": False}, "end": {"fill": "#f0c040"}}, "mouseEnabled": False,
                         "actions": {"1": "stop"}}
    spots = [("o1", -90, -10, "shampoodrop2copy3_778"), ("o2", -30, -10, "shampoodrop2copy4_784"),
             ("o3", 30, -10, "shampoodrop2copy3_778"), ("o4", 90, -10, "shampoodrop2copy4_784"),
             ("o5", -60, 35, "shampoodrop2copy3_778"), ("o6", 60, 35, "shampoodrop2copy4_784")]
    for act, group in (("babyOilAct", spots[:4]), ("babyOilAct1", spots[4:])):
        kids = []
        for name, x, y, sym in group:
            kids.append({"name": name, "symbol": sym, "x": x, "y": y})
            kids.append({"name": name[0] + name[1] * 2, "symbol": "babyRubLayer", "x": x, "y": y})
        s[act] = {"frames": 2, "labels": {"drops": 1, "spreadoil": 2}, "children": kids, "mouseEnabled": False,
                  "mouseChildren": False, "actions": {"1": "stop"}}
    for sym, frames in (("shampoodrop2copy3_778", 16), ("shampoodrop2copy4_784", 15)):
        s[sym] = {"frames": frames, "look": look("🟡", "", (30, 30)), "mouseEnabled": False,
                  "frameLooks": {"2-%d" % frames: "💧"}}
    tray_items = {1: [("tissue", "🧻", "tissue", 2), ("bowl", "", "", 0), ("cloth", drawn("cloth"), "cloth", 2)],
                  2: [("lotion", "🧴", "lotion", 3), ("powder", "🧂", "powder", 0), ("powdersponge", "🧽", "sponge", 0)],
                  3: [("n1", "🟦", "blue nappy", 0), ("n2", "🟩", "green nappy", 0), ("n3", "🟪", "purple nappy", 0)]}
    # wide and deep enough that the longest captions ("purple nappy") and the lowest stand inside its outline
    tray = {"frames": 3, "look": look("", "", (-65, -130, 130, 275), shape="roundRect", fill="#ffffffe0",
                                      stroke="#a0a0c0"),
            "actions": {"1": "stop", "2": "stop", "3": "stop"}, "children": []}
    for frame, items in tray_items.items():
        for i, (name, emoji, caption, frames) in enumerate(items):
            if name == "bowl":
                sym = "Mc_Bowlwithbatter2fgfg_694"
            elif frames:
                sym = "babyTray_" + name
                s[sym] = {"frames": frames, "look": look(emoji, caption, (60, 60)), "mouseChildren": False,
                          "actions": {"1": "stop"}}
            else:
                # as wide as its caption: a glowing item's halo is drawn within its box and so its caption
                sym = "babyTray_" + name
                s[sym] = item(emoji, caption, (100, 60))
            tray["children"].append({"name": name, "symbol": sym, "at": frame, "x": 0, "y": -80 + i * 80})
    s["babyTray"] = tray
    s["Mc_Bowlwithbatter2fgfg_694"] = {"look": look("🥣", "bowl", (60, 60)),
                                       "children": [["cotton", "spongedipping_696", 0, -10]]}
    s["spongedipping_696"] = {"frames": 12, "look": look("☁️", "", (26, 26)), "mouseEnabled": False}
    s["Mc_panel_809"] = {"frames": 14, "labels": {"out": 1, "in": 2, "activity": 8, "return": 9},
                         "children": [{"name": "panel", "symbol": "babyTray", "x": 0, "y": 0}],
                         "frameLooks": {"1": {"paint": False}}}
    s["babyZoomBackdrop2"] = {"look": {"shape": "rect", "fill": "#fbeff8", "stroke": "#e0c8dc", "box": [0, 60, 800, 420],
                                       "caption": "Rufo close up", "captionSize": 12}}
    s["babyThigh"] = zone((220, 110))
    s["babyZoomNuvi2"] = {"look": look("👧", "", (80, 100)), "mouseEnabled": False}
    s["zoombaby_771"] = {"frames": 20, "labels": {"blank": 1, "zoomIn": 2, "care": 7, "zoomOut": 8, "done": 20},
                         "children": [{"name": "", "symbol": "babyZoomBackdrop2", "from": 2, "to": 19, "x": 0, "y": 0},
                                      # Nuvi at Rufo's side, where she stands in the room, rubs him clean
                                      {"name": "nuvi", "symbol": "babyZoomNuvi2", "from": 2, "to": 19, "x": 220, "y": 330},
                                      {"name": "rufo", "symbol": "rufo_sitstepzoom_776", "from": 2, "to": 19, "x": 390, "y": 280},
                                      {"name": "hitthigh", "symbol": "babyThigh", "from": 2, "to": 19, "x": 390, "y": 280},
                                      {"name": "panel", "symbol": "Mc_panel_809", "from": 2, "to": 19, "x": 690, "y": 290}]}
    # Props of the room.
    s["babyBucket"] = {"frames": 2, "look": look("🪣", "bucket", (70, 70)), "frameLooks": {"2": {"caption": "dress in"}},
                       "actions": {"1": "stop"}, "mouseChildren": False}
    s["diaperdusbin_657"] = {"frames": 6, "look": {"paint": False, "box": [20, 20]}, "mouseEnabled": False}
    s["babyDustbin"] = {"frames": 3, "labels": {"closed": 1, "thrown": 2, "open": 3},
                        "look": look("🗑️", "dustbin: {label}", (70, 80)), "actions": {"1": "stop"},
                        "children": [["hitdustbin", "babyDustbinZone", 0, 0], ["d1", "diaperdusbin_657", 0, -30]]}
    s["babyDustbinZone"] = zone((70, 80))
    s["babyMobile"] = {"labels": ["idle", "ringing", "blank"], "look": look("📱", "phone", (50, 50)),
                       "frameLooks": {"ringing": {"emoji": "📳", "caption": "ringing"}, "blank": {"paint": False, "caption": ""}},
                       "actions": {"1": "stop"}, "mouseChildren": False}
    s["babyCupboard"] = {"frames": 2, "look": look("🚪", "cupboard", (160, 130), shape="rect", fill="#e8d0b0",
                                                    stroke="#a08060"),
                         "frameLooks": {"2": {"emoji": "", "caption": "open", "fill": "#f8ecd8"}},
                         "actions": {"1": "stop"}, "mouseChildren": False}
    for name, emoji in (("shirt", "👕"), ("cap", "🧢"), ("mittons", "🧤"), ("socks", "🧦"), ("wrap", "🧣")):
        s["babyCloth_" + name] = item(emoji, {"mittons": "mittens"}.get(name, name), (44, 44))
    s["babyRattleToy"] = item("🪇", "rattle", (50, 50))
    s["babyRattleHand"] = {"labels": ["shaking", "blank"], "children": [{"name": "", "symbol": "rattle_766", "at": 1, "x": 0, "y": 0}],
                           "actions": {"1": "stop"}, "mouseEnabled": False, "mouseChildren": False}
    s["rattle_766"] = {"frames": 13, "look": look("🪇", "", (34, 34)), "mouseEnabled": False}
    s["pigflying_757"] = {"frames": 2, "look": look("🐷", "toy pig", (56, 56)),
                          "children": [{"name": "", "symbol": "flypig_762", "at": 2, "x": 0, "y": 0}]}
    s["flypig_762"] = {"frames": 40, "look": look("🪽", "", (30, 30)), "mouseEnabled": False}
    s["babyMilk"] = item("🍼", "milk")
    # the bowl stays where it stood once the cotton is dipped in it
    s["babyBowlStage"] = {"frames": 2, "look": look("🥣", "", (40, 40)),
                          "actions": {"1": "stop"}, "mouseEnabled": False}
    for name in ("n1", "n2", "n3"):
        s["babyNappyStage_" + name] = item({"n1": "🟦", "n2": "🟩", "n3": "🟪"}[name],
                                           {"n1": "blue nappy", "n2": "green nappy", "n3": "purple nappy"}[name], (36, 36))
    s["babyDragNuvi2"] = {"frames": 2, "look": look("👧", "Nuvi", (80, 100)), "actions": {"1": "stop"}}
    s["babyDragObject2"] = {"labels": ["drag_dress", "drag_nappy", "drag_mobile", "drag_shirt", "drag_cap", "drag_mittons",
                                       "drag_socks", "drag_milk", "drag_wrap", "drag_tissue", "drag_sponge", "drag_cloth",
                                       "drag_lotion", "drag_powder", "drag_powdersponge", "n1", "n2", "n3"],
                            "look": look("👗", "", (50, 50)),
                            "frameLooks": {"drag_nappy": "🩲", "drag_mobile": "📱", "drag_shirt": "👕", "drag_cap": "🧢",
                                           "drag_mittons": "🧤", "drag_socks": "🧦", "drag_milk": "🍼", "drag_wrap": "🧣",
                                           "drag_tissue": "🧻", "drag_sponge": "☁️", "drag_cloth": drawn("cloth"), "drag_lotion": "🧴",
                                           "drag_powder": "🧂", "drag_powdersponge": "🧽", "n1": "🟦", "n2": "🟩",
                                           "n3": "🟪"},
                            "actions": {"1": "stop"}}
    s.update(bubble("hintbubblenvi2_820", "babyWishes2",
                    ["h_dress", "h_nappy", "h_mobile", "h_nuvi", "h_zoom", "h_tissue", "h_tissuerub", "h_sponge",
                     "h_cottonrubbing", "h_cloth", "h_clothrub", "h_lotion", "h_moveoilhand", "h_powder",
                     "h_powdersponge", "h_newnappy", "h_rufo1", "h_milk", "h_wrap"],
                    {"h_tissuerub": "🧻🤚", "h_cottonrubbing": "☁️🤚", "h_cloth": (drawn("cloth"), "the cloth"), "h_clothrub": (drawn("cloth"), "wipe with the cloth"),
                     # the drops of lotion on Rufo, as they are drawn where the hand rubs
                     "h_moveoilhand": ("💧🤚", "rub in the lotion"),
                     "h_nuvi": "👆👧📱", "h_rufo1": ("👧➡️", "Nuvi to Rufo")}))
    s["hintbubblenvi2_820"]["frames"] = 4
    s["hintbubblenvi2_820"]["labels"] = {"end": 4}
    s.update(bubble("RufoHIntBubble_832", "babyRufoWishes2",
                    ["h_cupboard", "h_shirt", "h_cap", "h_mittons", "h_socks", "h_rattle", "h_ftoy"], {"h_ftoy": "🐷"},
                    tail=(-70, 70)))  # down to the left, at Rufo on the changing table
    s["RufoHIntBubble_832"]["frames"] = 4
    s["RufoHIntBubble_832"]["labels"] = {"end": 4}
    s.update(hint_hand("babyHand2", {"hand_bucket": (90, 390), "hand_dustbin": (710, 390), "hand_dress": (400, 270),
                                     "hand_capdrop": (340, 252), "hand_socks": (470, 350, BELOW), "hand_nappy": (390, 260),
                                     "hand_milkdrop": (400, 280), "hand_nuvidrop2": (260, 310)}))
    s["babyRoom2"] = {"look": {"shape": "rect", "fill": "#f0f6ff", "box": [0, 0, 800, 480]}, "mouseEnabled": False}
    s["babyChangingTable"] = {"look": look("", "changing table", (240, 60), shape="roundRect", fill="#c8e0f0",
                                           stroke="#7090b0"), "mouseEnabled": False}
    kids = [
        ["", "babyRoom2", 0, 0], ["", "babyChangingTable", 400, 360],
        ["cupboard", "babyCupboard", 680, 180],
        # Rufo's clothes two by two, each named, clear of his bubble
        ["shirt", "babyCloth_shirt", 670, 270], ["cap", "babyCloth_cap", 740, 270],
        ["mittons", "babyCloth_mittons", 670, 330], ["socks", "babyCloth_socks", 740, 330], ["wrap", "babyCloth_wrap", 590, 440],
        ["bucket", "babyBucket", 90, 420], ["dustbin", "babyDustbin", 710, 420],
        ["mobile", "babyMobile", 130, 180], ["milk", "babyMilk", 150, 260], ["bowl", "babyBowlStage", 220, 120],
        ["n1", "babyNappyStage_n1", 210, 440], ["n2", "babyNappyStage_n2", 310, 440], ["n3", "babyNappyStage_n3", 410, 440],
        ["rattle", "babyRattleToy", 520, 440], ["ftoy", "pigflying_757", 560, 110],
        ["rufo", "rufo_sitstep3_712", 400, 300], ["rattle1", "babyRattleHand", 455, 280],
        ["nuvi", "Mc_NVstandingstep2_672", 220, 330], ["nuvi1", "Mc_BabystndFstep2_659", 120, 330],
        ["hitrufo", "babyZone", 400, 300, {"scaleX": 1.6, "scaleY": 0.8}],
        ["hitbody", "babyZone", 390, 295, {"scaleX": 0.7, "scaleY": 0.5}],
        ["hitnappy", "babyZone", 410, 305, {"scaleX": 0.4, "scaleY": 0.35}],
        ["hitcap", "babyZone", 335, 290, {"scale": 0.4}], ["hitlegs", "babyZone", 470, 305, {"scale": 0.45}],
        ["hitnuvidrop", "babyZone4", 260, 335, {"scale": 0.6}],
        ["zoomBaby", "zoombaby_771", 0, 0],
    ] + [["hitS%d" % (i + 1), "babyRubZone", 390 + x, 280 + y, {"mouseEnabled": False}]
         for i, (_, x, y, _s) in enumerate(spots)] + hud_children() + [
        ["hint", "hintbubblenvi2_820", 421, 132, {"visible": False}],
        ["mhint", "RufoHIntBubble_832", 535, 257, {"visible": False}],
        ["hand", "babyHand2", 0, 0],
        ["Dobject", "babyDragObject2", -700, 0], ["Dnuvi", "babyDragNuvi2", -700, 0],
        ["levelUp", "Levelup_295", 400, 250],
        ["bighand", "babyHandCursor", 0, 0],
    ]
    s["babyRubZone"] = zone((44, 34))
    s["Step2_CradleweeBaby2"] = {"look": {"paint": False, "box": [0, 0, 800, 480]}, "children": kids}
    return s


def level3():
    s = {}
    item = lambda emoji, caption, box=(50, 50): {"labels": ["shown", "blank"], "look": look(emoji, caption, box),
                                                 "frameLooks": {"blank": {"paint": False, "caption": ""}},
                                                 "actions": {"1": "stop"}, "mouseChildren": False}
    faces = {"blank": {"paint": False, "caption": ""}, "tense": "😟", "sobbing": "😭"}

    def heroine(symbol, frames, labels, shots, hit, blank, extra_faces=None, box=(80, 100)):
        fl = dict(faces)
        fl.update(extra_faces or {})
        h = pose(frames, labels, "👧", {}, box=box, frame_looks=fl)
        kids = [{"name": "", "symbol": shot_name, "at": label, "x": 0, "y": above(box[1])} for label, shot_name in shots.items()]
        if blank > 1:
            kids.append({"name": hit, "symbol": "babyHitShop", "at": "1-%d" % (blank - 1), "x": 0, "y": 0})
        kids.append({"name": hit, "symbol": "babyHitShop", "at": "%d-%d" % (blank + 1, frames), "x": 0, "y": 0})
        h["children"] = kids
        s[symbol] = h

    standing = {1: "normal", 2: "laughgift", 3: "laugh", 4: "watch", 5: "tense", 6: "sobbing", 7: "blank",
                8: "ball catch", 9: "ball catch1", 10: "ball catch2", 11: "hurrayExp", 12: "yeahExp", 13: "no",
                14: "wrong", 15: "askplay", 16: "opengift", 17: "look grany happy", 18: "lookgranny", 19: "higranny",
                20: "rufogift", 21: "lookcrib", 22: "wow", 23: "Nice gift", 24: "ok", 25: "think_bed", 26: "chutki",
                28: "Expnormalball", 29: "Exptenseball", 30: "Expsobbingball", 32: "rest32"}
    heroine("Mc_NVstandingstep3_905", 45, standing,
            {"ball catch": "NV_ballcatch_909", "ball catch1": "NV_ballcatch2_911", "ball catch2": "NV_ballcatch3_912",
             "hurrayExp": "NV_hurraywithball_927", "yeahExp": "NV_yeahwidball_928", "no": "NV_No2_161",
             "wrong": "NV_Wrong_164", "askplay": "NV_D01copy_676", "opengift": "NV_Normalgiftopen_929",
             "look grany happy": "NV_lookgranyhappy_178", "higranny": "NV_higranny_180",
             "rufogift": "trel_NV_rufogift_922", "lookcrib": "NV_lookgiftandcrib_921", "wow": "NV_wow_181",
             "Nice gift": "NV_1Nicegift_186", "ok": "NV_sayokgranny_923", "think_bed": "NV_Thinkbed_908",
             "chutki": "NV_Normalcutkii_187"},
            "hitnuvi", 7, {"laughgift": "😆", "Expnormalball": "⚽", "Exptenseball": "😟", "Expsobbingball": "😭",
                           "hurrayExp": "🙌", "yeahExp": "🙌", "no": "🙅", "wrong": "😕"})
    heroine("Mc_BabystndFstep3_888", 12, {1: "normal", 2: "blank", 3: "laugh", 4: "watch", 5: "tense", 6: "sobbing",
                                          7: "clap", 8: "ball throw", 9: "rest9"},
            {"clap": "Babystndstp5clapL_512", "ball throw": "Babystndballthrow_890"}, "hitnuvi1", 2, {"clap": "👏"})
    heroine("Mc_Babystndstep03_892", 21, {1: "normal", 2: "blank", 3: "laugh brush", 4: "watch", 5: "tense",
                                          6: "sobbing", 7: "clap", 8: "painting", 9: "rest9"},
            {"laugh brush": "Babystndstp5laughbrush_902", "painting": "Babystndpaintting_901"}, "hitnuvi2", 2,
            {"laugh brush": "😆", "painting": "🎨"})
    heroine("Mc_NVsitting_943", 25, {1: "normal", 2: "lookbed", 3: "laughsit", 4: "happy", 5: "watch", 6: "tense",
                                     7: "sobbing", 8: "blank", 9: "thumbs", 10: "wow", 11: "candy", 12: "hurray",
                                     13: "madehouse", 14: "lookgranny", 15: "clap", 16: "toyclap", 17: "ty",
                                     18: "yes", 19: "laugh", 20: "rest20"},
            {"lookbed": "NV_Normallookbed_958", "laughsit": "NV_Laughsit_949", "thumbs": "NV_Normalthumbsup_964",
             "wow": "NV_wowcopy_959", "candy": "NV_Normallollyy_965", "clap": "NV_clap_960",
             "hurray": "NVhurrycopy_956", "madehouse": "NV_D01copy2_955", "toyclap": "NV_toyclap_961",
             "ty": "NV_1Nicegiftcopy_962", "yes": "NV_1Nicesayyes_963"},
            "hitnuvi", 8, {"laughsit": "😆", "happy": "😄", "clap": "👏", "toyclap": "👏", "hurray": "🙌",
                           "thumbs": "👍", "candy": "🍭"}, box=(80, 90))
    g1 = pose(10, {1: "blank", 2: "come", 3: "hinuvi", 4: "looknuvi", 5: "justnow", 6: "normal", 7: "laughgift",
                   8: "lookrufo", 9: "go", 10: "tense"}, "👵",
              {"come": "grnnycome_872", "hinuvi": "Mc_GmD1copy_882", "justnow": "Mc_GmD1justnow_884",
               "laughgift": "trel_Mc_Gmlaughgift_867", "lookrufo": "Mc_GmD1_878", "go": "gogranny_879"},
              box=(80, 100), frame_looks={"blank": {"paint": False, "caption": ""}, "laughgift": "😆",
                                          "go": {"paint": False, "caption": ""}, "tense": "😠"})
    for k in g1["children"]:
        k["y"] = above(100)
    g1["children"].append({"name": "hitgranny", "symbol": "babyHitShop", "at": "2-10", "x": 0, "y": 0})
    g1["actions"] = {"1": "stop"}
    s["babyGranny3"] = g1
    g2 = pose(7, {1: "blank", 2: "comeAgain", 3: "lookgym", 4: "nicegym", 5: "normal", 6: "fr_shopping", 7: "happy"},
              "👵", {"comeAgain": "comegranny_881", "lookgym": "Mc_Gmnormalcopy2_887", "nicegym": "Mc_nicegym_885",
                     "fr_shopping": "Mc_fr_shoppingcopy_886"}, box=(80, 100),
              frame_looks={"blank": {"paint": False, "caption": ""}, "happy": "😄"})
    for k in g2["children"]:
        k["y"] = above(100)
    g2["actions"] = {"1": "stop"}
    s["babyGranny3b"] = g2
    shots = {
        "Babystndpaintting_901": (69, "🎨", "paints"), "Babystndstp5laughbrush_902": (9, "😆", "laughs"),
        "Babystndballthrow_890": (33, "🏀", "shoots"), "Babystndstp5clapL_512": (7, "👏", "claps"),
        "NV_D01copy_676": (38, "🗣️", "let's play catch"), "NV_ballcatch_909": (20, "🤲", "catches"),
        "NV_ballcatch2_911": (31, "💨", "misses"), "NV_ballcatch3_912": (30, "💨", "misses"),
        "NV_hurraywithball_927": (14, "🙌", "yes!"), "NV_yeahwidball_928": (15, "🙌", "hurray!"),
        "NV_No2_161": (23, "🙅", "no"), "NV_Wrong_164": (20, "😕", "what happened?"),
        "grnnycome_872": (10, "🚶", "comes in"), "NV_lookgranyhappy_178": (15, "😊", "Granny!"),
        "Mc_GmD1copy_882": (31, "🗣️", "hi Nuvi"), "NV_higranny_180": (27, "🗣️", "hi Granny"),
        "trel_NV_rufogift_922": (35, "🗣️", "a gift for Rufo?"), "Mc_GmD1justnow_884": (30, "🗣️", "just now"),
        "NV_lookgiftandcrib_921": (15, "🎁", "looks at the gift"), "NV_Normalgiftopen_929": (13, "🎁", "unwraps"),
        "NV_1Nicegift_186": (26, "🗣️", "nice gift"), "trel_Mc_Gmlaughgift_867": (9, "😆", "laughs"),
        "Mc_GmD1_878": (35, "🗣️", "for Rufo"), "NV_sayokgranny_923": (25, "👌", "ok"),
        "gogranny_879": (10, "🚶", "leaves"), "NV_Thinkbed_908": (15, "🤔", "thinks"),
        "NV_Normallookbed_958": (16, "👀", "looks at the gym"), "NV_Laughsit_949": (7, "😆", "laughs"),
        "NV_Normalthumbsup_964": (15, "👍", "thumbs up"), "NV_wowcopy_959": (13, "😮", "wow"),
        "NV_Normallollyy_965": (32, "🍭", "enjoys"), "NV_clap_960": (7, "👏", "claps"),
        "NVhurrycopy_956": (9, "🙌", "hurray"), "NV_D01copy2_955": (30, "🗣️", "ready"),
        "NV_toyclap_961": (7, "👏", "claps"), "comegranny_881": (10, "🚶", "comes back"),
        "Mc_Gmnormalcopy2_887": (19, "👀", "looks at the gym"), "Mc_nicegym_885": (30, "🗣️", "good work"),
        "NV_1Nicegiftcopy_962": (30, "🙏", "thank you"), "Mc_fr_shoppingcopy_886": (35, "🛍️", "shopping?"),
        "NV_1Nicesayyes_963": (30, "😄", "yes!"),
    }
    talk = {"NV_D01copy_676": 12, "Mc_GmD1copy_882": 8, "NV_higranny_180": 8, "trel_NV_rufogift_922": 8,
            "Mc_GmD1justnow_884": 8, "NV_1Nicegift_186": 8, "Mc_GmD1_878": 8, "NV_D01copy2_955": 8,
            "Mc_nicegym_885": 8, "Mc_fr_shoppingcopy_886": 8}
    for name, (frames, emoji, caption) in shots.items():
        s[name] = shot(frames, emoji, caption, {"continuetalk": talk[name]} if name in talk else None)
        s[name]["look"]["box"] = [96, 26]
    s.update(bubble("hintbubblenvistep3_973", "babyWishes3",
                    ["h_nuvipaint", "h_nuvibasketball", "h_ball", "h_nuvi2", "h_ball1", "h_right", "h_wrong1",
                     "h_wrong2", "h_pickball", "h_wball", "h_gift", "h_cribtoy", "h_sit", "h_bed", "h_spillow",
                     "h_pillow", "h_candy", "h_pipe", "h_toy", "h_rufo", "h_toyclick"],
                    {"h_cribtoy": "🎠", "h_nuvibasketball": "👧🏀", "h_nuvipaint": "👧🎨", "h_sit": "👧🪑",
                     "h_spillow": drawn("pillow"), "h_rufo": ("👶", "Rufo to the baby gym"),
                     "h_nuvi2": ("🙌👧", "carry Nuvi")}))
    s.update(hint_hand("babyHand3", {"hand_toypick": (350, 420), "hand_cribtoy": (720, 130),
                                     "hand_bedtoy": (650, 270), "hand_paintdrop": (110, 372),
                                     "hand_basketballdrop": (250, 372), "hand_center": (400, 372),
                                     "hand_sit": (470, 372), "hand_gym": (650, 320), "hand_balldrop": (690, 405),
                                     "hand_gymtoy": (650, 270)}))
    s["babyEasel"] = {"frames": 2, "look": look("🖼️", "easel", (64, 64)), "frameLooks": {"2": "🎨"},
                      "mouseEnabled": False, "actions": {"1": "stop"}}
    s["babyBrush"] = {"look": look("🖌️", "", (30, 30)), "mouseEnabled": False}
    s["babyHoop"] = {"look": look("🏀", "hoop", (70, 70)), "mouseEnabled": False}
    s["babyBall3"] = item("⚽", "ball")
    s["babyMarker"] = {"labels": ["empty", "filled", "blank"], "look": look("⚪", "", (34, 34)),
                       "frameLooks": {"blank": {"paint": False}}, "mouseEnabled": False, "actions": {"1": "stop"},
                       "children": [{"name": "mark", "symbol": "babyMark", "at": "filled", "x": 0, "y": 0}]}
    s["babyMark"] = {"frames": 2, "look": look("✅", "", (28, 28)), "frameLooks": {"2": "❌"}, "mouseEnabled": False,
                     "actions": {"1": "stop"}}
    s["babyGift"] = item("🎁", "gift", (60, 60))
    s["babyCandy"] = {"frames": 2, "look": look("🍭", "candy", (44, 44)), "frameLooks": {"2": {"paint": False, "caption": ""}},
                      "actions": {"1": "stop"}, "mouseChildren": False}
    for name, emoji, caption, sym_appear in (("bed", "🛏️", "bed", "appeargtym_839"), ("bpillow", "🛌", "big pillow", "appeargtym_839"),
                                             ("pipe", "🪈", "pipe", "pipeappaear_848"), ("toy", "🧸", "toy", "appeargtym_839"),
                                             ("spillow", drawn("pillow"), "pillow", "appeargtym_839")):
        s["babyPart_" + name] = {"frames": 3, "labels": {"ready": 1, "taken": 2, "blank": 4} if False else {"ready": 1, "blank": 2, "appear": 3},
                                 "look": look(emoji, caption, (46, 46)),
                                 "frameLooks": {"blank": {"paint": False, "caption": ""}},
                                 "actions": {"1": "stop", "2": "stop"}, "mouseChildren": False,
                                 "children": [{"name": "", "symbol": sym_appear, "at": "appear", "x": 0, "y": 0}]}
    # The small pillows show "taken" on frame 2 and may be taken again from there.
    s["babyPart_spillow"]["labels"] = {"ready": 1, "taken": 2, "appear": 3, "blank": 4}
    s["babyPart_spillow"]["frames"] = 4
    s["babyPart_spillow"]["frameLooks"] = {"taken": {"emoji": drawn("pillow"), "caption": "taken"},
                                           "blank": {"emoji": drawn("pillow"), "paint": False, "caption": ""}}
    s["babyPart_spillow"]["actions"] = {"1": "stop", "2": "stop", "4": "stop"}
    for name, frames in (("appeargtym_839", 10), ("pipeappaear_848", 11)):
        s[name] = {"frames": frames, "look": look("✨", "", (30, 30)), "mouseEnabled": False}
    s["trel_cribtoy_939"] = {"frames": 3, "look": look("🎠", "crib toy", (50, 40)),
                             "children": [{"name": "toy", "symbol": "cribtoy_940", "x": 0, "y": 0}]}
    s["cribtoy_940"] = {"frames": 13, "look": {"paint": False, "box": [20, 20]}, "mouseEnabled": False,
                        "frameLooks": {"2-13": {"emoji": "🌀", "paint": True}}}
    s["babyCrib3"] = {"labels": ["blank", "normal", "looktoy", "blank_crib"],
                      "look": look("👶", "crib: {label}", (140, 90), shape="roundRect", fill="#f3e6d0", stroke="#b08a5a"),
                      "frameLooks": {"blank": {"paint": False, "caption": ""}, "looktoy": "👶🎠",
                                     "blank_crib": {"emoji": ""}},
                      "actions": {"1": "stop"},
                      "children": [{"name": "cribtoy", "symbol": "trel_cribtoy_939", "from": 2, "x": 0, "y": -55},
                                   {"name": "hitrufo", "symbol": "babyZone", "from": 2, "x": 0, "y": 10, "scale": 0.8}]}
    slot = lambda emoji: {"labels": ["shown", "blank"], "look": look(emoji, "", (36, 36)),
                          "frameLooks": {"blank": {"paint": False}}, "mouseEnabled": False, "actions": {"1": "stop"}}
    s["babyGymSlot"] = slot(drawn("pillow"))
    s["babyGymSlot"]["frameLooks"]["blank"]["emoji"] = drawn("pillow")  # hidden, and a PNG look like its own
    s["babyGymBpillow"] = slot("🛌")
    s["babyGymBed"] = slot("🛏️")
    s["babyGymPipe"] = slot("🪈")
    s["babyGymToy"] = {"frames": 12, "labels": {"shown": 1, "blank": 12}, "look": look("🧸", "", (36, 36)),
                       "frameLooks": {"blank": {"paint": False}}, "mouseEnabled": False,
                       "actions": {"1": "stop", "11": {"gotoAndPlay": 2}, "12": "stop"}}
    s["Mc_rufotrolly1jim_972"] = {"labels": ["normal", "laugh look", "laugh"], "look": look("👶", "", (44, 44)),
                                  "frameLooks": {"laugh look": "😆", "laugh": "😆"}, "mouseEnabled": False}
    s["babyGym"] = {"labels": ["blank", "bed", "spillows", "bpillow", "pipe2", "toy", "rufo"],
                    "look": look("", "baby gym", (190, 100), shape="roundRect", fill="#e8f8e8", stroke="#70a070"),
                    "frameLooks": {"blank": {"paint": False, "caption": ""}}, "actions": {"1": "stop"},
                    "mouseEnabled": False, "mouseChildren": False,
                    "children": [{"name": "hitgym", "symbol": "babyZone", "x": 0, "y": 0, "scale": 0.9},
                                 {"name": "bed", "symbol": "babyGymBed", "from": "bed", "x": 0, "y": 25},
                                 {"name": "spillow1", "symbol": "babyGymSlot", "from": "spillows", "x": -75, "y": 0, "alpha": 0.4},
                                 {"name": "spillow2", "symbol": "babyGymSlot", "from": "spillows", "x": -35, "y": 0, "alpha": 0.4},
                                 {"name": "spillow3", "symbol": "babyGymSlot", "from": "spillows", "x": 35, "y": 0, "alpha": 0.4},
                                 {"name": "spillow4", "symbol": "babyGymSlot", "from": "spillows", "x": 75, "y": 0, "alpha": 0.4},
                                 {"name": "bpillow", "symbol": "babyGymBpillow", "from": "bpillow", "x": 0, "y": -5, "alpha": 0.4},
                                 {"name": "pipe1", "symbol": "babyGymPipe", "from": "pipe2", "x": -80, "y": -40},
                                 {"name": "pipe2", "symbol": "babyGymPipe", "from": "pipe2", "x": 80, "y": -40},
                                 {"name": "toy", "symbol": "babyGymToy", "from": "toy", "x": 0, "y": -45},
                                 {"name": "rufo", "symbol": "Mc_rufotrolly1jim_972", "from": "rufo", "x": 0, "y": 15}]}
    s["babyDragObject3"] = {"labels": ["drag_ball", "drag_gift", "drag_spillow", "drag_bed", "drag_pillow", "drag_pipe",
                                       "drag_candy", "drag_toy"],
                            "look": look("⚽", "", (46, 46)),
                            "frameLooks": {"drag_gift": "🎁", "drag_spillow": drawn("pillow"), "drag_bed": "🛏️", "drag_pillow": "🛌",
                                           "drag_pipe": "🪈", "drag_candy": "🍭", "drag_toy": "🧸"},
                            "actions": {"1": "stop"}}
    for name, emoji in (("paint", "🎨"), ("hoop", "🏀"), ("sit", "🪑")):
        s["babySpot_" + name] = spot(emoji)
    s["babyRoom3"] = {"look": {"shape": "rect", "fill": "#fff6e8", "box": [0, 0, 800, 480]}, "mouseEnabled": False}
    s["babyFloor3"] = {"look": {"shape": "rect", "fill": "#e8d8c0", "box": [0, 280, 800, 200]}, "mouseEnabled": False}
    kids = [
        ["", "babyRoom3", 0, 0], ["", "babyFloor3", 0, 0],
        ["", "babySpot_paint", 110, 386], ["", "babySpot_hoop", 266, 381], ["", "babySpot_sit", 470, 386],
        # the easel right of the host's back button and under the happiness bar, clear of both and of
        # Nuvi's bubble below it
        ["painting", "babyEasel", 140, 106], ["brush1", "babyBrush", 190, 112], ["", "babyHoop", 250, 160],
        ["crib", "babyCrib3", 700, 200], ["gym", "babyGym", 650, 345],
        ["b1", "babyMarker", 460, 95], ["b2", "babyMarker", 500, 95], ["b3", "babyMarker", 540, 95],
        ["ball1", "babyBall3", 320, 430], ["ball2", "babyBall3", 330, 372], ["ball", "babyBall3", 690, 430],
        ["wball12", "babyBall3", 330, 300], ["wball2", "babyBall3", 560, 300], ["wball3", "babyBall3", 110, 440],
        ["gift", "babyGift", 590, 440], ["candy", "babyCandy", 760, 440],
        ["bed", "babyPart_bed", 170, 445], ["bpillow", "babyPart_bpillow", 230, 445], ["pipe", "babyPart_pipe", 290, 445],
        ["toy", "babyPart_toy", 350, 445],
        ["drag_spillow1", "babyPart_spillow", 410, 445], ["drag_spillow2", "babyPart_spillow", 460, 445],
        ["drag_spillow3", "babyPart_spillow", 510, 445], ["drag_spillow4", "babyPart_spillow", 560, 445],
        ["granny1", "babyGranny3", 540, 330], ["granny2", "babyGranny3b", 760, 320],
        ["nuvi2", "Mc_Babystndstep03_892", 110, 340], ["nuvi1", "Mc_BabystndFstep3_888", 250, 340],
        ["nuvi", "Mc_NVstandingstep3_905", 400, 330], ["nuvi3", "Mc_NVsitting_943", 470, 340],
        # the spots to set Nuvi down lie at her feet, clear of her tap zones
        ["hitfloor1", "babyZone4", 110, 395, {"scale": 0.5}], ["hitfloor", "babyZone4", 250, 395, {"scale": 0.5}],
        ["hitcenter", "babyZone4", 400, 395, {"scale": 0.5}],
        ["hitballdrop", "babyZone", 690, 430, {"scale": 0.5}], ["hitgiftdrop", "babyZone", 590, 440, {"scale": 0.5}],
        ["hitnuvisit", "babyZone4", 470, 395, {"scale": 0.5}], ["hitbed", "babyZone", 650, 345],
        ["hittoy", "babyZone", 650, 300, {"scale": 0.5}],
    ] + hud_children() + [
        ["hint", "hintbubblenvistep3_973", 197, 155, {"visible": False}],
        ["ghint", "hintbubblenvistep3grannyhint_282", 276, 132, {"visible": False}],
        ["hand", "babyHand3", 0, 0],
        ["Dobject", "babyDragObject3", -700, 0], ["Dnuvi", "babyDragNuvi4", -700, 0], ["Drufo", "babyDragRufo", -700, 0],
        ["levelUp", "Levelup_295", 400, 250],
        ["bighand", "babyHandCursor", 0, 0],
    ]
    s["Step3_CradleweeBaby2"] = {"look": {"paint": False, "box": [0, 0, 800, 480]}, "children": kids}
    return s


NUVI1_AT = (245, 350)  # level 4: Nuvi among the toys, where she plays ball
BALL_AT_FEET = (55, 30)  # the ball she played with, from her


def level4():
    s = {}
    shop_labels = {1: "normal", 2: "laugh", 3: "watch", 4: "tense", 5: "sobbing", 7: "blank", 8: "ball play",
                   9: "clap", 10: "clapping", 13: "normalball", 17: "wow", 18: "look lamp", 19: "look top",
                   21: "laugh1", 22: "finger choosing", 23: "Thumbs", 24: "look granny", 28: "awesome",
                   29: "lookbed", 30: "wow look bed", 31: "hurray", 32: "ty", 35: "happy", 36: "rest36"}
    dressed = {"NV_Laughnuvi4_143", "NV_clapcopy_162", "NV_wow_181", "NV_clapping_163", "NVThumbs_174",
               "NV_Laughnuvi4copy_208", "NVhurrystep4_173"}
    shop_shots = {"ball play": "NV_ballplay_190", "laugh": "NV_Laughnuvi4_143", "clap": "NV_clapcopy_162",
                  "wow": "NV_wow_181", "look lamp": "NV_Normallookmoonlamp_195", "clapping": "NV_clapping_163",
                  "finger choosing": "NV_fingerchoosing_200", "Thumbs": "NVThumbs_174",
                  "awesome": "NVsayawesome_177", "laugh1": "NV_Laughnuvi4copy_208",
                  "lookbed": "NV_Normallookbednormalcopy_184", "wow look bed": "NV_wowbed_204",
                  "hurray": "NVhurrystep4_173", "ty": "NV_Normallooktopcopy2_167"}
    nuvi = pose(58, shop_labels, "👧", {}, box=(80, 100),
                frame_looks={"blank": {"paint": False, "caption": ""}, "tense": "😟",
                             "sobbing": "😭", "laugh": "😆", "laugh1": "😆", "happy": "😄", "clap": "👏",
                             "clapping": "👏", "wow": "😮", "hurray": "🙌", "Thumbs": "👍"})
    kids = []
    for label, shot_name in shop_shots.items():
        kids.append({"name": "inbaby" if shot_name in dressed else "", "symbol": shot_name, "at": label,
                     "x": 0, "y": above(100)})
    kids.append({"name": "hitnuvi", "symbol": "babyHitShop", "at": "1-6", "x": 0, "y": 0})
    kids.append({"name": "hitnuvi", "symbol": "babyHitShop", "at": "8-58", "x": 0, "y": 0})
    # The ball she played with lies at her feet until it is picked up for the trolley (its zone lies on it).
    kids.append({"name": "", "symbol": "babyPlayedBall4", "at": "normalball", "x": BALL_AT_FEET[0],
                 "y": BALL_AT_FEET[1]})
    nuvi["children"] = kids
    s["Mc_NVstandingstep4_134"] = nuvi
    s["babyPlayedBall4"] = {"look": look("⚽", "", (34, 34)), "mouseEnabled": False}
    s["babyHitShop"] = zone((70, 90))
    granny_labels = {1: "normal", 2: "blank", 3: "laugh", 4: "laugh2", 5: "happy", 6: "rest6",
                     7: "wall selection", 8: "pink wall", 9: "nuvi", 10: "tense", 11: "rest11", 12: "rest12"}
    granny_shots = {"nuvi": "Mc_GmD1nvi_227", "pink wall": "Mc_GmD1pinkwall_228", "laugh": "Mc_Gmhappy_222",
                    "laugh2": "Mc_Gmlaughtrelcopy_221", "happy": "Mc_GmD1nvicopy_229"}
    granny = pose(12, granny_labels, "👵", granny_shots, box=(80, 100),
                  frame_looks={"blank": {"paint": False, "caption": ""}, "tense": "😠", "laugh": "😆",
                               "laugh2": "😆", "happy": "😄"})
    for k in granny["children"]:
        k["y"] = above(100)
    granny["children"] += [{"name": "hitgranny", "symbol": "babyHitShop", "at": 1, "x": 0, "y": 0},
                           {"name": "hitgranny", "symbol": "babyHitShop", "at": "3-12", "x": 0, "y": 0}]
    s["Mc_Grandmastandingins4_209"] = granny
    shots = {
        "NV_ballplay_190": (23, "⚽", "plays ball"), "NV_Laughnuvi4_143": (7, "😆", "laughs"),
        "NV_clapcopy_162": (12, "👏", "claps"), "NV_wow_181": (13, "😮", "wow"),
        "NV_Normallookmoonlamp_195": (17, "🌙", "looks at the lamp"), "NV_clapping_163": (7, "👏", "claps"),
        "NV_fingerchoosing_200": (67, "☝️", "chooses"), "NVThumbs_174": (23, "👍", "thumbs up"),
        "NVsayawesome_177": (20, "🤩", "awesome"), "NV_Laughnuvi4copy_208": (10, "😆", "laughs"),
        "NV_Normallookbednormalcopy_184": (17, "🛏️", "looks at the bed"), "NV_wowbed_204": (13, "😮", "wow"),
        "NVhurrystep4_173": (9, "🙌", "hurray"), "NV_Normallooktopcopy2_167": (30, "🗣️", "thank you"),
        "Mc_GmD1nvi_227": (30, "🗣️", "calls Nuvi"), "Mc_GmD1pinkwall_228": (35, "🗣️", "pink wall?"),
        "Mc_Gmhappy_222": (9, "😆", "laughs"), "Mc_Gmlaughtrelcopy_221": (11, "😆", "laughs"),
        "Mc_GmD1nvicopy_229": (52, "😄", "happy"),
    }
    talk = {"NV_fingerchoosing_200": 40, "NV_Normallooktopcopy2_167": 8, "Mc_GmD1nvi_227": 4,
            "Mc_GmD1pinkwall_228": 5, "Mc_GmD1nvicopy_229": 10}
    for name, (frames, emoji, caption) in shots.items():
        s[name] = shot(frames, emoji, caption, {"continuetalk": talk[name]} if name in talk else None)
        s[name]["look"]["box"] = [90, 26]
        if name in dressed:
            s[name]["children"] = [{"name": part, "symbol": "babyDressPart", "x": x, "y": 14}
                                   for part, x in (("face", -20), ("body", 0), ("legs", 20))]
    s["babyDressPart"] = {"frames": 2, "look": {"paint": False, "box": [8, 8]}, "mouseEnabled": False,
                          "actions": {"1": "stop"}}
    wishes = ["h_toysec", "h_football", "h_ball1", "h_snake", "h_alphabets", "h_lampsec", "h_moonlamp",
              "h_cloudlamp", "h_moonlamp1", "h_granny", "h_bedsec", "h_bed", "h_bg",
              # level 5 shows its wishes in a bubble alike
              "h_wallpaper", "h_welove", "h_crib", "h_sheet1", "h_sheet2", "h_sheet3", "h_sheet4",
              "h_pillow", "h_toy", "h_rufo", "h_close", "h_mobile1"]
    pictures = {"h_toysec": "👧🧸", "h_bedsec": "👵👧🛏️", "h_granny": ("👧➡️", "Nuvi to Granny"), "h_lampsec": "👧💡",
                "h_bg": ("👜", "the bag"), "h_wallpaper": "🖼️",
                "h_close": "👋🪟", "h_crib": ("👧➡️", "Nuvi to the crib"),
                "h_sheet1": drawn("sheet"), "h_sheet2": drawn("sheet"), "h_sheet3": drawn("sheet"),
                "h_sheet4": drawn("sheet"), "h_pillow": drawn("pillow"), "h_rufo": ("👶🛏️", "Rufo to the crib"),
                "h_welove": "💖", "h_mobile1": ("📱", "the phone")}
    # The same wish is the moon lamp still in its box in level 4 and the star light on the ceiling in level 5:
    # each level's bubble draws its own.
    s.update(bubble("hintbubblenvi3_271", "babyWishes4", wishes, {**pictures, "h_moonlamp1": ("🌙📦", "the lamp box")}))
    s.update(bubble("babyBubble5", "babyWishes5", wishes, pictures))
    for name in ("hintbubblenvi3_271", "babyBubble5"):
        s[name]["frames"] = 4
        s[name]["labels"] = {"end": 4}
    s.update(bubble("hintbubblenvistep3grannyhint_282", "babyGrannyWishes4", ["h_wallpaper", "h_wallpaper1", "h_granny"],
                    {"h_wallpaper": "👵🖼️"}))
    s["hintbubblenvistep3grannyhint_282"]["frames"] = 4
    s["hintbubblenvistep3grannyhint_282"]["labels"] = {"end": 4}
    s.update(hint_hand("babyHand4", {
        # each finger clear of the thing it points at: the moon lamp's high over it, the cloud lamp's from
        # its left (the pause button is over it, its caption under it), the wallpaper's from its left
        "hand_cloudlamp": (684, 92, SIDEWAYS), "hand_moonlamp": (650, 56), "hand_moonlamp1": (560, 222),
        "hand_bg": (760, 150), "hand_nuvipick": (400, 292), "hand_ball3": (150, 88, SIDEWAYS),
        "hand_wallpaperpick": (525, 175, SIDEWAYS), "hand_toysec": (240, 310), "hand_nuvidrop": (540, 310),
        "hand_lampsec": (400, 292), "hand_wallpapersec": (620, 300), "hand_bedsec": (730, 300),
        "hand_trolley": (312, 450, SIDEWAYS),
        "hand_pickball": (NUVI1_AT[0] + BALL_AT_FEET[0], NUVI1_AT[1] + BALL_AT_FEET[1] - 35)}))
    item = lambda emoji, caption, box=(60, 60): {"labels": ["shown", "blank"], "look": look(emoji, caption, box),
                                                 "frameLooks": {"blank": {"paint": False, "caption": ""}},
                                                 "actions": {"1": "stop"}, "mouseChildren": False}
    s["babyBall4"] = item("⚽", "football")
    s["babySnake4"] = item("🐍", "snake")
    for letter in "rufo":
        s["babyLetter_" + letter] = item("🔤", letter.upper(), (44, 44))
    s["babyLampBox"] = item("🌙📦", "lamp box")
    s["babyWallpaper"] = item("🖼️", "pink wallpaper", (70, 70))
    s["babyBed"] = item("🛏️", "bed")
    s["babyBag"] = item("👜", "bag")
    s["Moonlamp_243"] = {"frames": 6, "labels": {"off": 1, "lighton": 3}, "look": look("🌙", "moon lamp", (60, 60)),
                         "frameLooks": {"2-6": {"shape": "ellipse", "fill": "#fff3a0"}}, "mouseChildren": False}
    s["Cloudlamp_247"] = {"frames": 8, "labels": {"off": 1, "lighton": 3}, "look": look("☁️", "cloud", (60, 60)),
                          "frameLooks": {"2-8": {"shape": "ellipse", "fill": "#fff3a0"}}, "mouseChildren": False}
    s["lamppdhsjdsg_129"] = {"frames": 2, "look": look("🎐", "chimes", (50, 50)),
                             "children": [{"name": "", "symbol": "plshgsuashj_128", "at": 2, "x": 0, "y": 0}]}
    s["babyLight2"] = {"frames": 2, "look": look("🏮", "lantern", (50, 50)), "mouseChildren": False,
                       "actions": {"1": "stop"},
                       "children": [{"name": "", "symbol": "lmpppanima_133", "at": 2, "x": 0, "y": 0}]}
    s["babyAllToy"] = {"frames": 2, "look": toy_shelf(), "mouseChildren": False,
                       "actions": {"1": "stop"},
                       "children": [{"name": "", "symbol": "alltoyanim_107", "at": 2, "x": 0, "y": 0}]}
    for name, frames in (("plshgsuashj_128", 15), ("lmpppanima_133", 17), ("alltoyanim_107", 13)):
        s[name] = {"frames": frames, "look": look("✨", "", (40, 40)), "mouseEnabled": False}
    trolley_items = [("wallpaper", "🖼️", -55), ("mat", "🛏️", -35), ("mat1", "👜", -15), ("ball", "⚽", 5),
                     ("moonlamp", "🌙", 25), ("snake", "🐍", 45), ("snake1", "🐍", 45), ("ralpha", "R", -50),
                     ("ualpha", "U", -30), ("falpha", "F", -10), ("oalpha", "O", 10)]
    kids = [{"name": "hittrolley", "symbol": "babyTrolleyZone", "x": 0, "y": 0}]
    for name, emoji, x in trolley_items:
        y = -10 if len(emoji) > 1 or not emoji.isalpha() else 18
        s["babyTrolley_" + name] = {"labels": ["in", "blank"],
                                    # the letter blocks lie in the trolley as blocks: their letters crowd
                                    "look": look(emoji if not emoji.isalpha() else "🔤", "", (20, 20)),
                                    "frameLooks": {"blank": {"paint": False, "caption": ""}},
                                    "mouseEnabled": False, "actions": {"1": "stop"}}
        kids.append({"name": name, "symbol": "babyTrolley_" + name, "x": x, "y": y})
    s["babyTrolley"] = {"look": look("🛒", "", (170, 56), shape="roundRect", fill="#eef3ff", stroke="#6878b8"),
                        "children": kids, "mouseEnabled": False}
    s["babyTrolleyZone"] = zone((170, 56))
    s["babyDragGranny"] = {"look": look("👵", "Granny", (80, 100))}
    s["babyDragNuvi4"] = {"look": look("👧", "Nuvi", (80, 100))}
    s["babyDragPair"] = {"look": look("👵👧", "Granny and Nuvi", (120, 100))}
    s["babyDragObject4"] = {"labels": ["drag_football", "drag_snake", "drag_ralpha", "drag_ualpha", "drag_falpha",
                                       "drag_oalpha", "drag_moonlamp", "drag_wallpaper", "drag_bed", "drag_bg"],
                            "look": look("⚽", "", (50, 50)),
                            "frameLooks": {"drag_snake": "🐍", "drag_ralpha": {"emoji": "🔤", "caption": "R"},
                                           "drag_ualpha": {"emoji": "🔤", "caption": "U"},
                                           "drag_falpha": {"emoji": "🔤", "caption": "F"},
                                           "drag_oalpha": {"emoji": "🔤", "caption": "O"},
                                           "drag_moonlamp": "🌙📦", "drag_wallpaper": "🖼️", "drag_bed": "🛏️",
                                           "drag_bg": "👜"},
                            "actions": {"1": "stop"}}
    s["babyZone4"] = zone((90, 100))
    for name, emoji in (("toys", "🧸"), ("lamps", "💡"), ("wallpapers", "🖼️"), ("beds", "🛏️")):
        s["babySpot_" + name] = spot(emoji)
    s["babyShop"] = {"look": {"shape": "rect", "fill": "#fdf1e4", "box": [0, 0, 800, 480]}, "mouseEnabled": False}
    s["babyShopFloor"] = {"look": {"shape": "rect", "fill": "#e0d2bc", "box": [0, 280, 800, 200]}, "mouseEnabled": False}
    s["babyShelf"] = {"look": {"shape": "rect", "fill": "#c89a68", "box": [170, 12]}, "mouseEnabled": False}
    s["babySign"] = {"look": look("", "{name}", (10, 10)), "mouseEnabled": False}
    kids = [
        ["", "babyShop", 0, 0], ["", "babyShopFloor", 0, 0],
        ["", "babySpot_toys", 245, 378], ["", "babySpot_lamps", 400, 378], ["", "babySpot_wallpapers", 625, 368],
        ["", "babySpot_beds", 730, 375],
        # The shelves stand high on the wall, clear of the bubbles over Nuvi and Granny below them.
        ["", "babyShelf", 270, 120], ["", "babyShelf", 300, 188],
        ["ball", "babyBall4", 200, 88], ["hitball", "babyZone", 200, 88, {"scale": 0.45}],
        ["snake", "babySnake4", 270, 88],
        ["drag_ralpha", "babyLetter_r", 225, 160], ["drag_ualpha", "babyLetter_u", 275, 160],
        ["drag_falpha", "babyLetter_f", 325, 160], ["drag_oalpha", "babyLetter_o", 375, 160],
        ["moonlamp", "Moonlamp_243", 650, 95], ["cloudlamp", "Cloudlamp_247", 730, 95],
        ["moonlamp1", "babyLampBox", 560, 250],
        ["wallpaper", "babyWallpaper", 580, 175],
        ["bed", "babyBed", 690, 180], ["bg", "babyBag", 760, 205],
        ["light1", "lamppdhsjdsg_129", 585, 70], ["light2", "babyLight2", 420, 95], ["alltoy", "babyAllToy", 70, 124],
        ["trolley", "babyTrolley", 420, 450],
        ["granny", "Mc_Grandmastandingins4_209", 60, 340], ["nuvi", "Mc_NVstandingstep4_134", 135, 350],
        ["nuvi1", "Mc_NVstandingstep4_134", NUVI1_AT[0], NUVI1_AT[1]], ["nuvi2", "Mc_NVstandingstep4_134", 400, 350],
        ["nuvi4", "Mc_NVstandingstep4_134", 545, 350], ["granny1", "Mc_Grandmastandingins4_209", 625, 340],
        ["nuvi3", "Mc_NVstandingstep4_134", 700, 350], ["granny2", "Mc_Grandmastandingins4_209", 745, 340],  # her badge clear of the edge
        ["hitnuvidrop", "babyZone4", 245, 350], ["hitnuvidrop2", "babyZone4", 400, 350],
        ["hitnuvidrop3", "babyZone4", 545, 350], ["hitgrannydrop", "babyZone4", 625, 340],
        ["hitnuvigranny", "babyZone4", 585, 345, {"scaleX": 1.6}],
        ["hitdropnuvigranny", "babyZone4", 730, 345, {"scaleX": 1.4}],
        ["hitpickball", "babyZone4", NUVI1_AT[0] + BALL_AT_FEET[0], NUVI1_AT[1] + BALL_AT_FEET[1],
         {"scale": 0.4, "mouseEnabled": False}],
    ] + hud_children() + [
        ["hint", "hintbubblenvi3_271", 572, 146, {"visible": False}],
        ["ghint", "hintbubblenvistep3grannyhint_282", 490, 114, {"visible": False}],
        ["hand", "babyHand4", 0, 0],
        ["Dobject", "babyDragObject4", -700, 0], ["Dnuvi", "babyDragNuvi4", -700, 0],
        ["Dgranny", "babyDragGranny", -700, 0], ["Dgrannynuvi", "babyDragPair", -700, 0],
        ["levelUp", "Levelup_295", 400, 250],
        ["bighand", "babyHandCursor", 0, 0],
    ]
    s["Step4_CradleweeBaby2"] = {"look": {"paint": False, "box": [0, 0, 800, 480]}, "children": kids}
    return s


def level5():
    s = {}
    item = lambda emoji, caption, box=(56, 56), frames=None: dict(
        {"labels": ["shown", "blank"], "look": look(emoji, caption, box),
         "frameLooks": {"blank": {"paint": False, "caption": ""}}, "actions": {"1": "stop"}, "mouseChildren": False})
    stepper = lambda emoji, caption, frames, box=(56, 56): {"frames": frames, "look": look(emoji, caption + " {frame}", box),
                                                             "actions": {"1": "stop"}, "mouseChildren": False}
    room_labels = {1: "normal", 2: "blank", 3: "laugh", 4: "watch", 5: "tense", 7: "sobbing", 9: "yeee",
                   10: "lookroom", 11: "callmom", 21: "thanku", 23: "look granny", 25: "lookrufo", 26: "chuttki",
                   27: "wowlight", 28: "hurry", 29: "lookingawesome", 31: "happy", 32: "tymom", 33: "toy play",
                   34: "sad", 35: "mobile", 36: "call", 55: "rest55"}
    room_shots = {"yeee": "NV_yehhh_401", "lookroom": "NV_D01lookroom_404", "callmom": "NV_Normalmom_408",
                  "thanku": "NV_thanku_387", "lookrufo": "NV_lookrufo_352", "laugh": "NV_Laughstep5_348",
                  "chuttki": "NV_Normalcutkii_187", "wowlight": "NV_Normalstep5wowlight_346", "hurry": "NVhurry_172",
                  "lookingawesome": "NV_D01awesomedailogcopy_351"}
    dressed = {"NV_D01lookroom_404", "NV_Laughstep5_348", "NVhurry_172"}
    nuvi = pose(55, room_labels, "👧", {}, box=(80, 100),
                frame_looks={"blank": {"paint": False, "caption": ""}, "tense": "😟", "sobbing": "😭",
                             "laugh": "😆", "happy": "😄", "yeee": "🤩", "wowlight": "😮", "hurry": "🙌"})
    kids = [{"name": "inbaby" if shot_name in dressed else "", "symbol": shot_name, "at": label, "x": 0, "y": above(100)}
            for label, shot_name in room_shots.items()]
    kids += [{"name": "nuvihit", "symbol": "babyHitShop", "at": 1, "x": 0, "y": 0},
             {"name": "nuvihit", "symbol": "babyHitShop", "at": "3-55", "x": 0, "y": 0}]
    nuvi["children"] = kids
    s["Mc_NVstandingstep5_343"] = nuvi
    zoom_labels = {1: "normal", 2: "sheet1", 3: "sheet2", 4: "sheet3", 5: "ball", 6: "toy", 7: "laugh_ball", 8: "wow",
                   9: "snake", 10: "watch", 11: "tense", 12: "sobbing"}
    zoom_shots = {"sheet1": "NV_bedput_353", "sheet2": "NV_bedput1_363", "sheet3": "NV_bedput2_364",
                  "ball": "NV_bedput1ball_366", "toy": "NV_bedput2toy_372", "laugh_ball": "NV_Laughinzoomcrib_403",
                  "wow": "NV_wow_181"}
    zn = pose(12, zoom_labels, "👧", {}, box=(110, 130),
              frame_looks={"tense": "😟", "sobbing": "😭", "laugh_ball": "😆", "wow": "😮"})
    zn["children"] = [{"name": "inbaby" if shot_name == "NV_wow_181" else "", "symbol": shot_name, "at": label,
                       "x": 0, "y": above(130)} for label, shot_name in zoom_shots.items()]
    s["babyZoomNuvi"] = zn
    shots = {
        "NV_yehhh_401": (17, "🤩", "yay!"), "NV_D01lookroom_404": (40, "👀", "looks round"),
        "NV_Normalmom_408": (30, "📣", "calls Mom"), "NV_thanku_387": (23, "🙏", "thank you"),
        "NV_lookrufo_352": (17, "👶", "looks at Rufo"), "NV_Laughstep5_348": (13, "😆", "laughs"),
        "NV_Normalcutkii_187": (20, "🫰", "snaps"), "NV_Normalstep5wowlight_346": (25, "🌟", "wow, stars"),
        "NVhurry_172": (12, "🙌", "hurray"), "NV_D01awesomedailogcopy_351": (39, "🤩", "awesome"),
        "NV_bedput_353": (16, "🛏️", "first sheet"), "NV_bedput1_363": (14, "🛏️", "second sheet"),
        "NV_bedput2_364": (12, "🛏️", "third sheet"), "NV_bedput1ball_366": (12, "⚽", "puts the ball in"),
        "NV_bedput2toy_372": (13, "🧸", "puts the toy in"), "NV_Laughinzoomcrib_403": (7, "😆", "laughs"),
        "momincopy3_435": (20, "🚶", "comes in"), "Mom_D2copy_427": (23, "🗣️", "how nice"),
        "Mom_normalwowlightcopy_415": (17, "🌟", "wow"), "Mc_Gmnormalwowlightcopy_452": (20, "🌟", "wow"),
        "bro_sidebabylaughingnewnappycopy_443": (9, "😆", "laughs"),
    }
    talk = {"NV_D01lookroom_404": 10, "NV_Normalmom_408": 8, "NV_thanku_387": 8, "NV_D01awesomedailogcopy_351": 12,
            "Mom_D2copy_427": 5}
    for name, (frames, emoji, caption) in shots.items():
        s[name] = shot(frames, emoji, caption, {"continuetalk": talk[name]} if name in talk else None)
        s[name]["look"]["box"] = [96, 26]
        if name in dressed:
            s[name]["children"] = [{"name": part, "symbol": "babyDressPart", "x": x, "y": 14}
                                   for part, x in (("face", -20), ("body", 0), ("legs", 20))]
    for name in ("NV_bedput1ball_366", "NV_bedput2toy_372"):
        s[name]["children"] = [{"name": "ball", "symbol": "babyMini", "x": -20, "y": 0},
                               {"name": "toy", "symbol": "babyMini", "x": 20, "y": 0}]
    s["babyMini"] = {"look": {"paint": False, "box": [10, 10]}, "mouseEnabled": False, "actions": {"1": "stop"}}
    mom_labels = {1: "blank", 2: "come", 3: "nice", 4: "looknuvi", 5: "normalrufo", 6: "normal", 7: "laugh", 8: "happy",
                  9: "tense", 10: "wowlight", 11: "lookrufo"}
    mom = pose(11, mom_labels, "👩", {"come": "momincopy3_435", "nice": "Mom_D2copy_427",
                                      "wowlight": "Mom_normalwowlightcopy_415"}, box=(80, 110),
               frame_looks={"blank": {"paint": False, "caption": ""}, "normalrufo": "👩‍🍼", "laugh": "😆",
                            "happy": "😄"})
    for k in mom["children"]:
        k["y"] = above(110)
    mom["children"].append({"name": "hitmom", "symbol": "babyHitShop", "at": "2-11", "x": 0, "y": 0})
    mom.pop("actions", None)
    mom["actions"] = {"1": "stop"}
    s["babyMom5"] = mom
    granny_labels = {1: "blank", 2: "come", 3: "lookmom", 4: "normal", 5: "happy", 6: "tense", 7: "wowlight",
                     8: "lookrufo"}
    granny = pose(8, granny_labels, "👵", {"wowlight": "Mc_Gmnormalwowlightcopy_452"}, box=(80, 100),
                  frame_looks={"blank": {"paint": False, "caption": ""}, "happy": "😄"})
    granny["children"][0]["y"] = above(100)
    granny["actions"] = {"1": "stop"}
    s["babyGranny5"] = granny
    crib_rufo = pose(7, {1: "normal", 2: "cry", 3: "laugh", 4: "sob", 5: "sleep", 6: "quiet", 7: "laugh2"}, "👶",
                     {"laugh": "bro_sidebabylaughingnewnappycopy_443"}, box=(60, 50),
                     frame_looks={"cry": "😭", "laugh": "😆", "sleep": "😴"})
    crib_rufo["children"][0]["y"] = above(56)
    s["Mc_rufocrib_439"] = crib_rufo
    s["mc_crib_438"] = {"frames": 11, "labels": {"empty": 1, "sheet1": 2, "sheet2": 3, "sheet3": 4, "sheet4": 5, "bg": 6,
                                                 "toy": 10, "rufo": 11},
                        # the bed Granny bought, made up as it is served: the sheet, the bag, the pillow
                        "look": look("🛏️", "crib", (160, 90), shape="roundRect", fill="#f3e6d0",
                                     stroke="#b08a5a"),
                        "children": [["hitcrib", "babyCribZone", 0, 0],
                                     {"name": "", "symbol": "babyCribSheet", "from": "sheet4", "x": 12, "y": 18},
                                     {"name": "", "symbol": "babyCribBag", "from": "bg", "x": 58, "y": -22},
                                     {"name": "", "symbol": "babyCribPillow", "from": "toy", "x": -52, "y": -2},
                                     {"name": "ball", "symbol": "babyCribToy_ball", "at": "10-11", "x": -45, "y": 10},
                                     {"name": "toy", "symbol": "babyCribToy_toy", "at": "10-11", "x": 45, "y": 10},
                                     {"name": "crib", "symbol": "Mc_rufocrib_439", "at": "rufo", "x": 0, "y": 0}]}
    s["babyCribZone"] = zone((150, 80))
    s["babyCribSheet"] = {"look": look(drawn("sheet"), "", (56, 40)), "mouseEnabled": False}
    s["babyCribBag"] = {"look": look("👜", "", (30, 30)), "mouseEnabled": False}
    s["babyCribPillow"] = {"look": look(drawn("pillow"), "", (40, 32)), "mouseEnabled": False}
    for name, emoji in (("ball", "⚽"), ("toy", "🧸")):
        s["babyCribToy_" + name] = {"labels": ["shown", "blank"], "look": look(emoji, "", (30, 30)),
                                    "frameLooks": {"blank": {"paint": False}}, "mouseEnabled": False,
                                    "actions": {"1": "stop"}}
    zoom_kids = [{"name": "", "symbol": "babyZoomBackdrop", "from": 2, "to": 18, "x": 0, "y": 0}]
    for name, sym, x, y in (("crib", "mc_crib_438", 430, 300), ("nuvi1", "babyZoomNuvi", 210, 320),
                            ("nuvihit", "babyZoomHit", 210, 320), ("mat", "babyZoomMat", 640, 420),
                            ("hitmat", "babyZoomHit", 640, 420), ("bg", "babyZoomBag", 730, 330),
                            ("pillow", "babyZoomPillow", 640, 330), ("football", "babyZoomBall", 540, 430),
                            ("toy", "babyZoomToy", 730, 430), ("toyshelf", "babyZoomShelf", 730, 200)):
        k = {"name": name, "symbol": sym, "from": 2, "to": 18, "x": x, "y": y}
        if name == "crib":
            k["scale"] = 1.5
        zoom_kids.append(k)
    s["Mc_zoomcrib_469"] = {"frames": 19, "labels": {"blank": 1, "zoomin": 2, "activity": 9, "zoomout": 10, "closed": 19},
                            "children": zoom_kids}
    s["babyZoomBackdrop"] = {"look": {"shape": "rect", "fill": "#fbeff8", "stroke": "#e0c8dc", "box": [0, 60, 800, 420],
                                      "caption": "the crib, close up", "captionSize": 12}}
    s["babyZoomHit"] = zone((100, 110))
    s["babyZoomMat"] = stepper(drawn("sheet"), "sheets", 5, (80, 60))
    s["babyZoomBag"] = stepper("👜", "bag", 2)
    s["babyZoomPillow"] = stepper(drawn("pillow"), "pillow", 2)
    s["babyZoomToy"] = stepper("🧸", "toy", 2)
    s["babyZoomBall"] = {"labels": ["shown", "blank", "bounce"], "look": look("⚽", "football", (56, 56)),
                         "frameLooks": {"blank": {"paint": False, "caption": ""}}, "mouseChildren": False,
                         "actions": {"1": "stop", "2": "stop"},
                         "children": [{"name": "", "symbol": "sballcopy_327", "at": "bounce", "x": 0, "y": 0}]}
    s["babyZoomShelf"] = {"frames": 2, "look": toy_shelf(), "mouseChildren": False,
                          "actions": {"1": "stop"},
                          "children": [{"name": "", "symbol": "shelfanim_472", "at": 2, "x": 0, "y": 0}]}
    for name, frames in (("sballcopy_327", 19), ("toytbl_337", 14), ("shelfanim_472", 30)):
        s[name] = {"frames": frames, "look": look("✨", "", (30, 30)), "mouseEnabled": False}
    s["curtinclose_338"] = {"frames": 16, "labels": {"open": 1, "closing": 2},
                            "look": look("🪟", "curtain", (90, 130), shape="rect", fill="#cfe8ff"),
                            "frameLooks": {"2-16": {"fill": "#b07ad0"}}, "mouseChildren": False}
    s.update(hint_hand("babyHand5", {"hand_curtain": (730, 140), "hand_nuvi5": (200, 276), "hand_ceil": (600, 80),
                                     "hand_wall": (330, 140), "hand_sheet": (430, 270), "hand_pillow5": (430, 270),
                                     "hand_crib": (620, 320), "hand_nuvidrop": (480, 300)}))
    s["babyWall"] = {"frames": 2, "look": look("", "", (320, 130), shape="rect", fill="#f4ecd8", stroke="#d8c8a8"),
                     "frameLooks": {"2": {"fill": "#ffc8dc"}}, "mouseEnabled": False,
                     "actions": {"1": "stop"}}
    s["babySlot"] = {"labels": ["shown", "blank"], "look": look("", "", (40, 40)),
                     "frameLooks": {"blank": {"paint": False}}, "mouseEnabled": False, "actions": {"1": "stop"}}
    for letter in "rufo":
        s["babySlot_" + letter] = dict(s["babySlot"], look=look("🔤", letter.upper(), (40, 40)))
    s["babyWeloveSlot"] = dict(s["babySlot"], look=look("💖", "we love Rufo", (90, 40)))
    s["babyStarlight"] = {"labels": ["hung", "lit", "blank"], "look": look("🌙", "star light", (60, 60)),
                          "frameLooks": {"lit": {"emoji": "🌙✨", "shape": "ellipse", "fill": "#fff3a0"},
                                         "blank": {"paint": False}}, "mouseEnabled": False, "actions": {"1": "stop"}}
    s["babyDark5"] = {"labels": ["dark", "blank"], "look": {"shape": "rect", "fill": "#10103860", "box": [0, 60, 800, 420]},
                      "frameLooks": {"blank": {"paint": False}}, "mouseEnabled": False, "mouseChildren": False,
                      "actions": {"1": "stop"}}
    s["babyDailog"] = {"frames": 10, "labels": {"blank": 1}, "look": look("💬", "awesome!", (90, 50)),
                       "frameLooks": {"1": {"paint": False, "caption": ""}}, "mouseEnabled": False,
                       "actions": {"1": "stop", "10": "stop"}}
    s["babyRoomBall"] = {"labels": ["shown", "blank", "bounce"], "look": look("⚽", "ball", (50, 50)),
                         "frameLooks": {"blank": {"paint": False, "caption": ""}}, "mouseChildren": False,
                         "actions": {"1": "stop", "2": "stop"},
                         "children": [{"name": "", "symbol": "sballcopy_327", "at": "bounce", "x": 0, "y": 0}]}
    s["babyShelfToy"] = {"frames": 2, "look": toy_shelf(), "mouseChildren": False,
                         "actions": {"1": "stop"},
                         "children": [{"name": "", "symbol": "toytbl_337", "at": 2, "x": 0, "y": 0}]}
    for name, emoji, caption in (("babyWallpaper5", "🖼️", "wallpaper"), ("babyMoonlamp5", "🌙", "moon lamp"),
                                 ("babyRoomToy", "🧸", "toy"), ("babyRoomBag", "👜", "bag"),
                                 ("babyRoomMat", drawn("sheet"), "sheets")):
        s[name] = item(emoji, caption)
    s["babyRoomMat"]["frameLooks"]["blank"]["emoji"] = drawn("sheet")  # hidden, and a PNG look like its own
    for letter in "rufo":
        s["babyBlock5_" + letter] = item("🔤", letter.upper(), (44, 44))
    s["babyWelove"] = stepper("💖", "sign", 2, (70, 50))
    # once taken for the crib (frame 2 on), the room's pillow is gone: the crib draws it, as the room's toy,
    # bag and sheets go when the close-up opens
    s["babyRoomPillow"] = dict(stepper(drawn("pillow"), "pillow", 3),
                               frameLooks={"2-3": {"emoji": drawn("pillow"), "paint": False, "caption": ""}})
    s["babyDragObject5"] = {"labels": ["drag_wallpaper", "drag_moonlamp", "drag_ralpha", "drag_ualpha", "drag_falpha",
                                       "drag_oalpha", "drag_welove", "drag_sheet", "drag_bg", "drag_pillow",
                                       "drag_football", "drag_toy"],
                            "look": look("🖼️", "", (50, 50)),
                            "frameLooks": {"drag_moonlamp": "🌙", "drag_ralpha": {"emoji": "🔤", "caption": "R"},
                                           "drag_ualpha": {"emoji": "🔤", "caption": "U"},
                                           "drag_falpha": {"emoji": "🔤", "caption": "F"},
                                           "drag_oalpha": {"emoji": "🔤", "caption": "O"}, "drag_welove": "💖",
                                           "drag_sheet": drawn("sheet"), "drag_bg": "👜", "drag_pillow": drawn("pillow"),
                                           "drag_football": "⚽", "drag_toy": "🧸"},
                            "actions": {"1": "stop"}}
    s["babyDragRufo"] = {"look": look("👶", "Rufo", (60, 60))}
    s["babyRoom5"] = {"look": {"shape": "rect", "fill": "#eaf4ff", "box": [0, 0, 800, 480]}, "mouseEnabled": False}
    s["babyFloor5"] = {"look": {"shape": "rect", "fill": "#d9c9e8", "box": [0, 290, 800, 190]}, "mouseEnabled": False}
    kids = [
        ["", "babyRoom5", 0, 0], ["", "babyFloor5", 0, 0],
        ["wall", "babyWall", 330, 165], ["hitwall", "babyZone", 330, 165, {"scaleX": 2.2}],
        # each letter's place on the wall, its letter under it, clear of the bubbles over Nuvi on either side
        ["rWall", "babySlot_r", 248, 140, {"alpha": 0.35}], ["uWall", "babySlot_u", 296, 140, {"alpha": 0.35}],
        ["fWall", "babySlot_f", 344, 140, {"alpha": 0.35}], ["oWall", "babySlot_o", 392, 140, {"alpha": 0.35}],
        ["Wwelove", "babyWeloveSlot", 330, 200, {"alpha": 0.35}],
        ["starlight", "babyStarlight", 600, 95], ["hitciel", "babyZone", 600, 95, {"scaleX": 1.6, "scaleY": 0.7}],
        ["curtain", "curtinclose_338", 730, 185],
        ["shelftoy", "babyShelfToy", 50, 140],  # clear of the bubble over Nuvi
        ["toy", "babyRoomToy", 540, 250], ["bg", "babyRoomBag", 600, 250], ["mat", "babyRoomMat", 660, 250],
        ["pillow", "babyRoomPillow", 480, 250],
        ["wallpaper", "babyWallpaper5", 50, 440], ["moonlamp", "babyMoonlamp5", 115, 440],
        ["drag_ralpha", "babyBlock5_r", 180, 440], ["drag_ualpha", "babyBlock5_u", 230, 440],
        ["drag_falpha", "babyBlock5_f", 280, 440], ["drag_oalpha", "babyBlock5_o", 330, 440],
        ["welove", "babyWelove", 400, 440], ["ball", "babyRoomBall", 750, 440],
        ["crib", "mc_crib_438", 620, 360],
        ["granny1", "babyGranny5", 330, 340], ["nuvi", "Mc_NVstandingstep5_343", 200, 340],
        ["nuvi1", "Mc_NVstandingstep5_343", 480, 350], ["mom", "babyMom5", 750, 330],
        ["hitnuvidrop", "babyZone4", 480, 350],
        ["dailog", "babyDailog", 600, 240],
        ["darkshade", "babyDark5", 0, 0],
        ["zoomCrib", "Mc_zoomcrib_469", 0, 0],
    ] + hud_children() + [
        ["hint", "babyBubble5", 424, 166, {"visible": False}],
        ["ghint", "hintbubblenvistep3grannyhint_282", 330, 240, {"visible": False}],
        ["hand", "babyHand5", 0, 0],
        ["Dobject", "babyDragObject5", -700, 0], ["Dnuvi", "babyDragNuvi4", -700, 0], ["Drufo", "babyDragRufo", -700, 0],
        ["levelUp", "Levelup_295", 400, 250],
        ["bighand", "babyHandCursor", 0, 0],
    ]
    s["Step5_CradleweeBaby2"] = {"look": {"paint": False, "box": [0, 0, 800, 480]}, "children": kids}
    return s


def write(name, comment, symbols):
    path = os.path.join(OUT, "levels", name)
    plainwords.readable(symbols, library_file=path)
    with open(path, "w", encoding="utf-8") as f:
        f.write("// " + comment + " Written by levels/cradleweebaby2/art/level_art.py.\n")
        f.write("{\n  \"symbols\": {\n")
        items = list(symbols.items())
        for i, (k, v) in enumerate(items):
            f.write("    " + json.dumps(k, ensure_ascii=False) + ": " + json.dumps(v, ensure_ascii=False)
                    + ("," if i + 1 < len(items) else "") + "\n")
        f.write("  }\n}\n")


def main():
    write("hud.json", "The head-up display, level-up popup and bubble look of every level.", hud())
    write("level1.json", "Level 1, the night nursery.", level1())
    write("level2.json", "Level 2, the changing table.", level2())
    write("level3.json", "Level 3, playtime with Granny's gift and the baby gym.", level3())
    write("level4.json", "Level 4, shopping with Granny.", level4())
    write("level5.json", "Level 5, Rufo's room at home.", level5())
    with open(os.path.join(OUT, "levels.json"), "w", encoding="utf-8") as f:
        f.write("// The levels' stand-in art. Written by levels/cradleweebaby2/art/level_art.py.\n")
        f.write(json.dumps({"include": ["levels/hud.json", "levels/level1.json", "levels/level2.json", "levels/level3.json", "levels/level4.json", "levels/level5.json"]}) + "\n")


if __name__ == "__main__":
    main()
