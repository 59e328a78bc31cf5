#!/usr/bin/env python3
"""Stand-in art of the four day-out levels: writes assets/Kinouting/levels.json (the HUD, the level-up
popup and the wish bubbles the levels share) and assets/Kinouting/levels/level<N>.json.

Characters are holders with one frame per pose label, drawn as an emoji with a caption naming the
figure and its pose; each acting pose is an invisible clip on its holder's frame, exactly as long as
its last acting frame. Zones are unpainted boxes. Run it after changing a scene; it rewrites the files.
"""

import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import plainwords  # noqa: E402
from drawnpictures import drawn  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
OUT = os.path.join(ROOT, "assets", "Kinouting")

NOTE = "// Written by levels/kinouting/art/outing_art.py: edit that, not this file.\n"


# Small builders --------------------------------------------------------------------------------------

def look(emoji="", box=(80, 80), caption="", size=11, **more):
    out = {"emoji": emoji, "box": list(box)}
    if caption:
        out["caption"] = caption
        out["captionSize"] = size
    out.update(more)
    return out


def child(name, symbol, x=0, y=0, **more):
    out = {"name": name, "symbol": symbol, "x": round(x, 2), "y": round(y, 2)}
    out.update(more)
    return out


def text(name, value, x, y, width, height=24, size=16, align="left", bold=False, color="#333344"):
    return {"name": name, "text": {"text": value, "width": width, "height": height, "size": size,
                                   "color": color, "align": align, "bold": bold},
            "x": x, "y": y, "mouseEnabled": False}


def stops(frames):
    return {str(f): "stop" for f in range(1, frames + 1)}


def pose(frames, labels=None):
    """An acting pose: no look of its own (its figure draws it), no input."""
    out = {"frames": frames, "mouseEnabled": False, "mouseChildren": False}
    if labels:
        out["labels"] = labels
    return out


def zone(w, h):
    return {"look": {"paint": False, "box": [w, h]}}


def figure(poses, emoji, box=(110, 110), caption="{name}: {label}", extra=(), taps=True):
    """A holder resting on one frame per pose. `poses` is a list of (label or None, emoji or None,
    pose symbol or None); None as label makes an unlabelled frame. Each pose draws the figure's own face
    before its picture, so a figure a wish names is drawn as itself whatever it does."""
    labels = [p[0] for p in poses]
    frame_looks = {}
    children = []
    for i, (label, face, clip) in enumerate(poses, start=1):
        if face and emoji and not face.startswith(emoji):
            face = emoji + face  # the figure's own face first, then what the pose does or feels
        if face is not None and face != emoji:
            frame_looks[str(i)] = {"emoji": face}
        if face == "":
            frame_looks[str(i)] = {"emoji": "", "caption": ""}
        if clip:
            children.append(child("", clip, at=i))
    children.extend(extra)
    out = {"frames": len(poses), "labels": labels, "actions": stops(len(poses)),
           "look": look(emoji, box, caption, 12), "children": children}
    if frame_looks:
        out["frameLooks"] = frame_looks
    if not taps:
        out["mouseEnabled"] = False
        out["mouseChildren"] = False
    else:
        out["mouseChildren"] = False
    return out


def prop(frames, emoji, box, caption, frame_looks=None, clips=None, stop_all=True, **more):
    out = {"frames": frames, "look": look(emoji, box, caption, 11)}
    if stop_all:
        out["actions"] = stops(frames)
    if frame_looks:
        out["frameLooks"] = frame_looks
    if clips:
        out["children"] = [child(name, sym, x, y, at=f) for (f, name, sym, x, y) in clips]
    out.update(more)
    return out


def copy(emoji, box=(70, 70), caption="", frames=1, frame_looks=None, labels=None):
    """A drag copy: origin at its visual centre, taking no input; parked off stage."""
    out = {"look": look(emoji, box, caption, 10), "mouseEnabled": False, "mouseChildren": False}
    if frames > 1:
        out["frames"] = frames
        out["actions"] = stops(frames)
    if labels:
        out["labels"] = labels
    if frame_looks:
        out["frameLooks"] = frame_looks
    return out


def wishes(labels, faces, box=(64, 48)):
    """A bubble's child `hint`: one labelled frame per wish, each showing its picture and caption; an
    (emoji, words) pair gives the wish words of its own, where its label's say nothing."""
    frame_looks = {}
    for i, label in enumerate(labels, start=1):
        face = faces.get(label, "💭")
        frame_looks[str(i)] = {"emoji": face[0], "caption": label, "words": face[1]} if isinstance(face, tuple) \
            else {"emoji": face, "caption": label}
    return {"labels": labels, "actions": stops(len(labels)), "look": look("💭", box, "{label}", 11),
            "frameLooks": frame_looks, "mouseEnabled": False, "mouseChildren": False}


def bubble(hint_symbol, rest, fill="#ffffff"):
    """A thought bubble drawn to the left of and above its origin, opening over `rest` frames."""
    frames = {}
    for f in range(2, rest):
        grow = (f - 1) / (rest - 1)
        w, h = 40 + 100 * grow, 30 + 70 * grow
        frames[str(f)] = {"box": [-w, -h - 8, w, h]}
    frames["1"] = {"paint": False}
    return {"frames": rest, "labels": {"canAct": rest},
            "look": {"shape": "roundRect", "fill": fill, "stroke": "#8a7aa8", "box": [-140, -108, 140, 100],
                     "tail": [6, 8]},  # at the asker, at the bubble's origin
            "frameLooks": frames, "children": [child("hint", hint_symbol, -70, -58)],
            "mouseEnabled": False, "mouseChildren": False}


# Where the hint hand stands by what it points at (a figure's 110 box, or a small thing): emoji and box from its centre.
BESIDE_FIGURE = {"left": ("👉", -88, -42), "right": ("👈", 57, -42), "below": ("👆", -22, 57),
                 "nextTo": ("👈", 20, -22)}  # "nextTo": right of a small thing, its tip on the thing's edge


def pointer(targets, frames):
    """The hint hand: frame 1 points at nothing; frame N draws the hand beside target N, above it, or for
    (x, y, side) beside the figure there, clear of its face."""
    frame_looks = {"1": {"paint": False, "emoji": ""}}
    for f in range(2, frames + 1):
        if f in targets:
            x, y, *side = targets[f]
            emoji, dx, dy = BESIDE_FIGURE[side[0]] if side else ("👇", -22, -66)
            frame_looks[str(f)] = {"emoji": emoji, "box": [x + dx, y + dy, 44, 44]}
        else:
            frame_looks[str(f)] = {"emoji": ""}
    return {"frames": frames, "actions": stops(frames), "look": look("👇", (44, 44)),
            "frameLooks": frame_looks, "mouseEnabled": False, "mouseChildren": False}


# What every level shares ------------------------------------------------------------------------------

def bar_looks():
    out = {}
    for f in range(1, 101):
        out[str(f)] = {"box": [-80, -10, max(2, round(160 * f / 100)), 20]}
    return out


def shared_symbols():
    s = {}
    s["koZone"] = zone(100, 100)
    # A play mat: the drawn place Nuvi is carried to.
    s["koMat"] = {"look": {"shape": "roundRect", "fill": "#f6dff0", "stroke": "#d8a8c8", "box": [100, 36],
                           "caption": "play mat", "captionSize": 10}, "mouseEnabled": False}
    s["koHeart"] = {"frames": 8, "labels": {"beat": 2}, "actions": {"1": "stop", "8": {"gotoAndStop": 1}},
                    "look": look("💗", (26, 26)), "frameLooks": {"2-7": {"emoji": "💖", "box": [34, 34]}},
                    "mouseEnabled": False}
    s["koBar"] = {"frames": 100, "labels": {"end": 92}, "actions": {"1": "stop"},
                  "look": {"shape": "roundRect", "fill": "#ff8ab5", "box": [160, 20]}, "frameLooks": bar_looks(),
                  "children": [child("frame", "koBarFrame"), child("heartMc", "koHeart", -94, 0)],
                  "mouseChildren": False}
    s["koBarFrame"] = {"look": {"shape": "roundRect", "fill": "#00000000", "stroke": "#d0608a", "box": [160, 20],
                                "caption": "happiness", "captionSize": 9}, "mouseEnabled": False}
    s["koPause"] = {"look": {"emoji": "⏸️", "shape": "roundRect", "fill": "#ffffff", "stroke": "#9a8aa8",
                             "box": [48, 40], "caption": "pause", "captionSize": 9}, "mouseChildren": False,
                    "buttonMode": True}
    s["koHudBar"] = {"look": {"shape": "rect", "fill": "#fff6e8e8", "box": [0, 0, 800, 46]},
                     "children": [child("btnPause", "koPause", 762, 23)], "mouseEnabled": False}
    s["koLogo"] = {"look": {"emoji": "🌼", "shape": "ellipse", "fill": "#ffe6f2", "box": [40, 40]},
                   "mouseChildren": False, "buttonMode": True}
    s["koPanel"] = {"look": {"shape": "roundRect", "fill": "#eef3ff60", "stroke": "#a8b8e0", "box": [64, 46]},
                    "mouseEnabled": False}
    s["koHand"] = {"look": look("👈", (12, -10, 38, 38)), "mouseEnabled": False, "mouseChildren": False}
    # The level-up popup and its score box.
    s["koButton"] = {"look": {"shape": "roundRect", "fill": "#d8f5d0", "stroke": "#5a9a50", "box": [112, 46],
                              "caption": "{name}", "captionSize": 11}, "mouseChildren": False, "buttonMode": True}
    s["koBtnNext"] = {"look": {"emoji": "▶️", "shape": "roundRect", "fill": "#d8f5d0", "stroke": "#5a9a50",
                               "box": [112, 50], "caption": "Next", "captionSize": 12},
                      "mouseChildren": False, "buttonMode": True}
    s["koBtnReplay"] = {"look": {"emoji": "🔁", "shape": "roundRect", "fill": "#fff1c8", "stroke": "#b89a40",
                                 "box": [112, 50], "caption": "Replay", "captionSize": 12},
                        "mouseChildren": False, "buttonMode": True}
    s["koBtnHome"] = {"look": {"emoji": "🏠", "shape": "roundRect", "fill": "#e6e0ff", "stroke": "#7a6aa8",
                               "box": [112, 50], "caption": "Home", "captionSize": 12},
                      "mouseChildren": False, "buttonMode": True}
    s["star_appe4_02_197"] = {"frames": 16, "look": look("☆☆☆", (150, 44)),
                              "frameLooks": {"2-7": {"emoji": "⭐☆☆"}, "8-12": {"emoji": "⭐⭐☆"},
                                             "13-16": {"emoji": "⭐⭐⭐"}}, "mouseEnabled": False}
    s["Mc_BabynarmalLEVALAPANIMATION_186"] = {"frames": 18, "look": look("👧", (70, 70), "hooray!", 10),
                                              "frameLooks": {"2-18": {"emoji": "🤸‍♀️"}},
                                              "mouseEnabled": False}
    s["koPopupNuvi"] = {"frames": 3, "actions": stops(3), "look": look("👧", (70, 70)),
                        "frameLooks": {"2": {"emoji": ""}, "3": {"emoji": "🥳"}},
                        "children": [child("heroine", "Mc_BabynarmalLEVALAPANIMATION_186", at=2)],
                        "mouseEnabled": False, "mouseChildren": False}
    s["koScoreBox"] = {"children": [
        text("title", "Well done!", -150, -118, 300, 34, 24, "center", True),
        text("scoreLabel", "score", -150, -72, 120),
        text("levelScore", "0", -20, -72, 110, 24, 18, "right", True),
        text("bonusLabel", "time bonus", -150, -42, 120),
        text("happyScore", "0", -20, -42, 110, 24, 18, "right", True),
        child("stars", "star_appe4_02_197", 0, 10),
        child("nuvi", "koPopupNuvi", 126, -50)], "mouseEnabled": False, "mouseChildren": False}
    growth = {"2-5": {"box": [-130, -85, 260, 170]}, "6-10": {"box": [-150, -110, 300, 220]}}
    s["Levelup_183"] = {"frames": 17, "labels": {"end": 16},
                        "look": {"shape": "roundRect", "fill": "#fffaf2", "stroke": "#d08aa8",
                                 "box": [-200, -150, 400, 310]}, "frameLooks": growth,
                        "children": [child("scoreBox", "koScoreBox", 0, 0),
                                     child("btnNext", "koBtnNext", 0, 104, **{"from": 11}),
                                     child("btnReplay", "koBtnReplay", -122, 104, **{"from": 11}),
                                     child("btnHome", "koBtnHome", 122, 104, **{"from": 11})]}
    s["outingBubbleNuvi"] = bubble("koNoWishes", 4, "#fff6fb")
    s["koNoWishes"] = wishes(["none"], {})
    return s


def hud(level_number):
    """The frame's instances, drawn above the scene: bar, texts, pause, logo, cover, popup."""
    return [
        child("hud", "koHudBar"),
        child("gameBar", "koBar", 216, 23),
        text("scoreLabel", "score", 318, 11, 60, 22, 14),
        text("scoreText", "0", 370, 9, 80, 26, 18, "left", True),
        text("timeLabel", "time", 462, 11, 50, 22, 14),
        text("txtTime", "00:00", 504, 9, 80, 26, 18, "left", True),
        text("levelLabel", "level %d" % level_number, 600, 11, 80, 22, 14),
        child("circleLogo", "koLogo", 700, 23),
        child("soundPannel", "koPanel", 762, 23),
    ]


def top(bubbles, hand_symbol):
    """Bubbles, hint hand, popup and hand cursor: above everything else."""
    return bubbles + [child("hand1", hand_symbol, 0, 0), child("levelUp", "Levelup_183", 400, 250),
                      child("bigHand", "koHand", -300, 0)]


def level_symbol(background, scene, bubbles, hand_symbol, number, frames=1, extra_top=()):
    children = scene + hud(number) + list(extra_top) + top(bubbles, hand_symbol)
    out = {"look": {"shape": "rect", "fill": background, "box": [0, 0, 800, 480]}, "children": children}
    if frames > 1:
        out["frames"] = frames
        out["actions"] = stops(frames)
    return out


# Level 1: laptop, printer and card --------------------------------------------------------------------

RUFO1 = (210, 300)
NUVI1 = (650, 300)
BESIDE = (350, 310)
LAPTOP = (200, 400)
PRINTER = (520, 360)


def level1():
    s = {}
    # Rufo's acting poses (their last acting frame is their length) and Nuvi's.
    rufo_poses = {
        "rufo_Look_at_Dwncopy_130": pose(10),
        "rufo_Look_at_Nuvi_N_calling_her_0_132": pose(35, {"fr_loop": 12}),
        "rufo_shocked_141": pose(29),
        "rufo_Look_at_Nuvi_N_calling_her_126": pose(9),
        "rufo_Look_at_Sad__148": pose(10),
        "rufo_up_eye_134": pose(11),
        "rufo_up_think_135": pose(21),
        "rufo_Typing_On_Lapi_136": pose(39),
        "rufo_Look_at_Dwncopy2_131": pose(10),
        "rufo_normalcopy3_111": pose(10),
        "rufo_Look_at_P_149": pose(30, {"fr_loop": 12}),
        "rufo_normal_Wid_Cardcopy_113": pose(11),
        "rufo_Look_at_Nuvi_N_calling_her_03_152": pose(32, {"fr_loop": 10}),
        "rufo_wid_Nuvuu_144": pose(48),
    }
    nuvi_poses = {
        "Babysitt_Play_Wid_Mobail_45": pose(10),
        "Babysitt_Play_Wid_Mobail_02_52": pose(31),
        "Babysitt_Play_Wid_Mobail_03_59": pose(35),
        "Babysitt_Look_at_Ruufo_n_Play_56": pose(9),
        "Babysitting_Wid_Card_step01_90": pose(10),
    }
    s.update(rufo_poses)
    s.update(nuvi_poses)
    s["L1_rufo"] = figure([
        ("normal", "👶", None), ("normal2", "👶💌", None), ("tense", "😟", None), ("sobbing", "😢", None),
        ("tense2", "😟💌", None), ("sobbing2", "😢💌", None),  # "2": with the printed card in his hands
        ("lookDownAnim1", "😶", "rufo_Look_at_Dwncopy_130"),
        ("callAnim2", "📣", "rufo_Look_at_Nuvi_N_calling_her_0_132"),
        ("shockAnim", "😲", "rufo_shocked_141"), ("waitAnim", "⏳", "rufo_Look_at_Nuvi_N_calling_her_126"),
        ("thinkAnim", "😔", "rufo_Look_at_Sad__148"), ("thinkModeAnim", "🤔", "rufo_up_eye_134"),
        ("getIdeaAnim", "💡", "rufo_up_think_135"), ("pressAnim", "⌨️", "rufo_Typing_On_Lapi_136"),
        ("lookDownAnim2", "😶", "rufo_Look_at_Dwncopy2_131"), ("lookDownAnim", "👀", None),
        ("lookCardAnim", "👀", None), ("dontKnowAnim", "🤷", "rufo_normalcopy3_111"),
        ("pointCardAnim", "👉", "rufo_Look_at_P_149"), ("readAnim", "📄", "rufo_normal_Wid_Cardcopy_113"),
        ("callPaperAnim", "📣", "rufo_Look_at_Nuvi_N_calling_her_03_152"), ("lookNuvi", "👶", None),
        ("wishAnim", "🤗", "rufo_wid_Nuvuu_144"), ("laugh", "😆", None)], "👶")
    s["L1_nuvi"] = figure([
        ("normal", "👧", None), ("playAnim", "📱", "Babysitt_Play_Wid_Mobail_45"),
        (None, "😮", "Babysitt_Play_Wid_Mobail_02_52"), ("playAnim2", "😄", "Babysitt_Play_Wid_Mobail_03_59"),
        ("viewAnim", "👀", "Babysitt_Look_at_Ruufo_n_Play_56"), ("blank", "", None)], "👧")
    s["L1_nuvi1"] = figure([
        ("blank", "", None), ("lookRufo", "👧", None), ("readAnim", "💌", "Babysitting_Wid_Card_step01_90"),
        ("endLaugh", "😆", None)], "👧")
    # The laptop game and the printer.
    s["mc_printout_156"] = {"frames": 50, "labels": {"end": 50}, "look": look("🎮", (150, 90), "", 10),
                            "frameLooks": {"3-27": {"emoji": "🎈"}, "28-49": {"emoji": "😂"},
                                           "50": {"emoji": "🎮", "caption": "ready!"}},
                            "mouseEnabled": False}
    s["Mc_transition0_163"] = {"frames": 15, "look": look("✨", (150, 90), "closing", 10), "mouseEnabled": False}
    s["mc_laptopscreen_155"] = {"frames": 3,
                                "look": {"shape": "roundRect", "fill": "#203050", "stroke": "#8090b0",
                                         "box": [220, 130]},
                                "frameLooks": {"3": {"paint": False}},
                                "children": [child("mc", "mc_printout_156", 0, -6, at=1),
                                             child("", "Mc_transition0_163", 0, -6, at=2)]}
    s["L1_startButton"] = {"look": {"emoji": "▶️", "shape": "roundRect", "fill": "#8fe388", "stroke": "#ffffff",
                                    "box": [110, 44], "caption": "Start", "captionSize": 12},
                           "mouseChildren": False, "buttonMode": True}
    s["mc_printermachine_69"] = prop(13, "🖨️", (110, 90), "printer",
                                     {"2-11": {"caption": "printing…"},
                                      "12": {"emoji": "🖨️💌", "caption": "card in the tray"},
                                      "13": {"caption": "tray empty"}}, stop_all=False,
                                     actions={"1": "stop"})
    s["L1_laptop"] = {"look": look("💻", (120, 80), "laptop"), "mouseEnabled": False}
    s["L1_mobile"] = {"look": look("📱", (40, 40), "phone", 9), "mouseEnabled": False}
    s["L1_desk"] = {"look": {"shape": "roundRect", "fill": "#d9b48a", "box": [300, 40]}, "mouseEnabled": False}
    s["L1_sofa"] = {"look": {"shape": "roundRect", "fill": "#c8d8f0", "box": [190, 70]}, "mouseEnabled": False}
    s["L1_Dpaper"] = copy("💌", (60, 60), "card")
    s["L1_Dnuvi"] = copy("👧", (100, 100), "Nuvi")
    s["L1_wishes"] = wishes(["clickMe", "wantPaper", "wantNuvi", "giveCard"],
                            {"clickMe": "👆👶", "wantPaper": ("💌", "the card"), "wantNuvi": ("👧➡️", "Nuvi to the play mat"),
                             "giveCard": ("💌", "give Nuvi the card")}, box=(120, 56))
    s["step1_Rufo_169"] = bubble("L1_wishes", 4, "#f2f7ff")
    # Nuvi's place beside Rufo is shown from its right: she stands in it, and a finger above lay on her face.
    targets = {2: LAPTOP, 3: BESIDE + ("right",), 4: BESIDE + ("right",), 6: (PRINTER[0], PRINTER[1] - 40),
               7: RUFO1 + ("left",)}
    s["L1_hand1"] = pointer(targets, 7)
    scene = [
        child("", "L1_desk", 220, 440), child("", "L1_sofa", NUVI1[0], 360),
        child("laptop", "L1_laptop", *LAPTOP),
        child("hitLap", "koZone", *LAPTOP, scaleX=1.2, scaleY=0.8),
        child("lapScreen", "mc_laptopscreen_155", 400, 140),
        child("btnStart", "L1_startButton", 400, 232),
        child("printerMc", "mc_printermachine_69", *PRINTER),
        child("hitPaper", "koZone", PRINTER[0], PRINTER[1] - 30, scaleX=1.1, scaleY=0.8),
        child("mobile", "L1_mobile", NUVI1[0] - 50, 370),
        child("nuviMat", "koMat", BESIDE[0], BESIDE[1] + 48),
        child("hitPlace", "koZone", *BESIDE, scaleX=1.2, scaleY=1.4),
        child("rufo", "L1_rufo", *RUFO1),
        child("nuvi1", "L1_nuvi1", *BESIDE),
        child("nuvi", "L1_nuvi", *NUVI1),
        child("Dpaper", "L1_Dpaper", -300, 0), child("Dnuvi", "L1_Dnuvi", -300, 0),
    ]
    # Rufo's bubble over his left shoulder, its tail at his face: the laptop's screen and Nuvi are to his right.
    bubbles = [child("bubbleH", "outingBubbleNuvi", 640, 200), child("bubbleM", "step1_Rufo_169", 160, 250)]
    s["Step1_Kinouting"] = level_symbol("#eaf4ff", scene, bubbles, "L1_hand1", 1)
    return s


# Level 2: paper plane, gift and plays ------------------------------------------------------------------

NUVI_T = (150, 270)     # Nuvi at her table
SHEET = (180, 376)     # the sheet, the stack and the part stand above the table, their captions clear of it
PAPER = (56, 376)
PART = (290, 376)
GIFT_T = (290, 300)     # the box's place at the table
GIFT3 = (56, 290)
NUVI_P = (585, 300)     # Nuvi in the play area
RUFO_P = (720, 320)
GIFT_R = (650, 420)     # the box in front of Rufo
SEESAW = (430, 140)
CAR = (440, 300)
XYLO = (430, 430)
TOY = (520, 430)        # the bubble toy, its caption clear of the play mat's
BARS = {"red": (400, 140), "green": (400, 200), "pink": (400, 260), "blue": (400, 320)}
LOOSE = ["blue1", "pink1", "pink2", "green1", "green2", "green3", "red1", "red2", "red3", "red4"]
# No emoji is a pink square (🟪 is purple): the pink bars are drawn as pink tiles, the others as their squares.
BAR_EMOJI = {"red": "🟥", "green": "🟩", "pink": "", "blue": "🟦"}
PINK_BAR = {"shape": "roundRect", "fill": "#f062c8", "stroke": "#b03890", "strokeWidth": 2}
BAR_COUNT = {"red": 4, "green": 3, "pink": 2, "blue": 1}
SLOT_FILL = {"red": "#ffd9d9", "green": "#d9f2d9", "pink": "#fbdcf2", "blue": "#d9e6ff"}
ROW_WIDTH, BAR_STEP, BARS_X, WORD_X = 280, 43, 30, -105  # a row: its colour's word at its left, its bars right of it


def bar_look(colour, size, caption=""):
    """One bar of the colour: its square, or for pink a tile of its own a little inside the square's box."""
    if colour != "pink":
        return look(BAR_EMOJI[colour], (size, size), caption, 10)
    inner = round(size * 0.82)
    return dict(look("", (inner, inner), caption, 10), **PINK_BAR)


def loose_place(i):
    return (86 + i * 70, 420)


def level2():
    s = {}
    # Nuvi at her table.
    s["bodyBaby_Talk_To_User_274"] = pose(60)
    s["bodyBaby_Wid_Plane_Part_275"] = pose(26)
    s["bodyBaby_Wid_Plane_Part_04_280"] = pose(27)
    s["bodyBaby_Wid_Plane_Part_05_281"] = pose(25)
    s["bodyBabynormal1copy2_261"] = pose(11)
    s["Baby_3_4_Step02_Talk_TO_User_317"] = pose(55)
    s["Baby_3_4_Step02_Talk_TO_Rufo_320"] = pose(50)
    s["Baby_3_4_Step02_Wid_bubble_318"] = pose(43, {"fr_loop": 2})
    s["Baby_3_4_Step02_Look_at_Plan_328"] = pose(11)
    s["rufo_Blash_Bubble_332"] = pose(39)
    s["rufo_Look_at_Box_339"] = pose(11)
    s["rufo_throw_Plane_336"] = pose(37)
    nuvi1 = [("normal", "👧", None), ("surpriseDiag", "🗣️", "bodyBaby_Talk_To_User_274"),
             ("pressAnim", "✂️", "bodyBaby_Wid_Plane_Part_275"),
             ("pressAnim1", "✂️", "bodyBaby_Wid_Plane_Part_04_280"),
             ("pressAnim2", "✂️", "bodyBaby_Wid_Plane_Part_05_281"),
             ("lookSheet", "🧐", "bodyBabynormal1copy2_261"), ("clap", "👏", None), ("lookDown", "👀", None),
             ("laugh", "😆", None), ("watch", "😐", None), ("tense", "😟", None), ("sobbing", "😢", None),
             ("blank", "", None)]
    hit = child("hit", "koZone", 0, 0, scaleX=0.9, scaleY=1.0, to=len(nuvi1) - 1)
    s["L2_nuvi1"] = figure(nuvi1, "👧", extra=[hit])
    s["L2_nuvi1"]["mouseEnabled"] = False
    s["L2_nuvi1"]["mouseChildren"] = True
    s["L2_nuvi2"] = figure([
        ("blank", "", None), ("normal", "👧", None), ("rufoDiag", "📣", "Baby_3_4_Step02_Talk_TO_User_317"),
        ("surpriseDiag", "🗣️", "Baby_3_4_Step02_Talk_TO_Rufo_320"),
        ("bubbleAnim", "🫧", "Baby_3_4_Step02_Wid_bubble_318"), ("turnAnim", "👀", None),
        ("laugh1", "😆", None), ("laugh2", "😄", None), ("clap", "👏", None), ("lookRufo", "👀", None),
        ("lookPlane", "🤩", "Baby_3_4_Step02_Look_at_Plan_328"), ("endLaugh", "😆", None),
        ("watch", "😐", None), ("tense", "😟", None), ("sobbing", "😢", None)], "👧")
    s["L2_rufo2"] = figure([
        ("blank", "", None), ("normal", "👶", None), ("tense", "😟", None), ("sobbing", "😢", None),
        ("laugh", "😆", None), ("lookNuvi", "👀", None), ("bubbleAnim", "🫧", "rufo_Blash_Bubble_332"),
        ("lookBox", "🎁", "rufo_Look_at_Box_339"), ("planeAnim", "✈️", "rufo_throw_Plane_336")], "👶")
    s["crawlani_302"] = {"frames": 22, "look": look("🚼", (90, 90), "Rufo crawls in", 11),
                         "frameLooks": {"1": {"emoji": "", "caption": ""}}, "mouseEnabled": False}
    # He crawls in from just inside the stage's right edge, so no frame cuts him there.
    for f in range(2, 23):
        s["crawlani_302"]["frameLooks"][str(f)] = {"box": [round(-5 - (f - 2) * 2.9), -45, 90, 90]}
    # The plane.
    s["L2_paper"] = prop(6, "📄", (60, 60), "sheets",
                         {"%d" % f: {"caption": "%d sheet%s" % (6 - f, "s" if f < 5 else "")} for f in range(1, 6)} |
                         {"6": {"emoji": "", "caption": ""}})  # all used: nothing left to name
    s["L2_planePart"] = prop(5, "🔺", (56, 56), "part {frame}")
    s["L2_sheet"] = prop(7, "🗒️", (110, 56), "plane sheet",
                         {"2-5": {"caption": "parts laid: {frame}"}, "6": {"emoji": "✈️", "caption": "plane ready"},
                          "7": {"caption": "empty sheet"}})
    s["fronttable_277"] = {"look": {"shape": "roundRect", "fill": "#c9a27a", "box": [250, 34], "caption": "table",
                                    "captionSize": 9}}
    s["giftbox_Open_Animation_284"] = {"frames": 32, "look": look("", (70, 70)),
                                       "frameLooks": {"4-32": {"emoji": "✨"}}, "mouseEnabled": False}
    s["MC_Open_Box2_291"] = {"frames": 10, "look": look("✈️", (50, 50)), "mouseEnabled": False}
    s["L2_gift1"] = prop(2, "🎁", (80, 80), "box", {"2": {"emoji": "📦", "caption": "the plane goes in"}},
                         clips=[(1, "mc", "giftbox_Open_Animation_284", 0, -20),
                                (2, "", "MC_Open_Box2_291", 0, -30)])
    s["L2_gift3"] = {"look": look("🎁", (80, 80), "gift box")}
    s["gggyy_321"] = {"frames": 5, "look": look("✨", (40, 40)), "mouseEnabled": False}
    s["L2_gift2"] = prop(4, "🎁", (80, 80), "gift", {"2": {"caption": "opening"},
                                                    "3": {"emoji": "📦✈️", "caption": "plane inside"},
                                                    "4": {"emoji": "📦", "caption": "empty box"}},
                         clips=[(2, "", "gggyy_321", 0, -30)])
    s["MC_Plane_Drop_Air_342"] = {"frames": 16, "look": look("✈️", (60, 60)),
                                  "frameLooks": {str(f): {"box": [-180 + f * 20, -30 - (8 - abs(8 - f)) * 6, 60, 60]}
                                                 for f in range(1, 17)}, "mouseEnabled": False}
    s["L2_plane1"] = {"frames": 2, "actions": stops(2),
                      "children": [child("", "MC_Plane_Drop_Air_342", at=2)], "mouseEnabled": False}
    # The plays.
    s["mc_seasaw_247"] = {"frames": 15, "look": look("", (140, 80)), "mouseEnabled": False}
    # No emoji shows a seesaw (🎠 is a carousel): it is a drawn one, Nuvi and Rufo on its seats as they ride.
    s["L2_seasaw"] = {"frames": 3, "labels": {"blank": 3}, "actions": stops(3),
                      "look": look(drawn("seesaw"), (140, 80), "seesaw"),
                      "frameLooks": {"2": {"emoji": drawn("seesaw"), "caption": "riding"}},
                      "children": [child("", "mc_seasaw_247", at=2), child("", "L2_riderNuvi", -30, -22, at=2),
                                   child("", "L2_riderRufo", 30, -40, at=2)], "mouseEnabled": False}
    s["L2_riderNuvi"] = {"look": look("👧", (40, 40)), "mouseEnabled": False}
    s["L2_riderRufo"] = {"look": look("👶", (36, 36)), "mouseEnabled": False}
    s["L2_toy"] = {"look": look("🫧", (70, 70), "bubble toy")}
    s["L2_pop"] = {"frames": 6, "actions": {"1": "stop", "6": "stop"}, "look": look("", (44, 44)),
                   "frameLooks": {"2-5": {"emoji": "💥"}}, "mouseEnabled": False}
    s["mc_bubble__Up_Dwn_346"] = {"look": look("🫧", (44, 44)), "children": [child("mc", "L2_pop")]}
    bubs = [child("bub%d" % (i + 1), "mc_bubble__Up_Dwn_346", -120 + 34 * i, (-30 if i % 2 else 30))
            for i in range(8)]
    s["Mc_All_Babuule_345"] = {"frames": 39, "children": bubs}
    s["L2_bubbleCloud"] = {"frames": 2, "actions": stops(2),
                           "children": [child("", "Mc_All_Babuule_345", at=2)]}
    s["fghgfdd_252"] = {"frames": 14, "look": look("💨", (40, 40)), "mouseEnabled": False}
    s["L2_car"] = prop(2, "🚗", (100, 70), "toy car", {"2": {"caption": "Rufo rides"}},
                       clips=[(2, "", "fghgfdd_252", -60, 0)])
    s["L2_xylo"] = prop(2, "🎹", (100, 60), "xylophone", {"2": {"caption": "xylophone ✔"}})
    s["MC_D_333"] = {"frames": 6, "look": look("🧸", (60, 60), "toy shelf", 9)}
    # The xylophone's close-up (the level's frame 2).
    s["fghgf_368"] = {"frames": 5, "look": look("", (50, 40)), "frameLooks": {"2-5": {"emoji": "✨"}},
                      "mouseEnabled": False}
    s["ggd_372"] = {"frames": 6, "look": look("", (50, 40)), "frameLooks": {"2-6": {"emoji": "✨"}},
                    "mouseEnabled": False}
    lights = {"red": "fghgf_368", "green": "ggd_372", "pink": "fghgf_368", "blue": "ggd_372"}
    slate = []
    for colour, (x, y) in BARS.items():
        n = BAR_COUNT[colour]
        # Each row is a slot of its colour, its word at its left; a bar shows in its place once laid, from
        # the frame that shows that many, and the light plays on the frame after the full one.
        s["L2_%sBar" % colour] = {"look": bar_look(colour, 44), "mouseEnabled": False}
        s["L2_%sWord" % colour] = {"look": look("", (60, 1), colour, 10), "mouseEnabled": False}
        bars = [child("", "L2_%sBar" % colour, BARS_X + (k - (n - 1) / 2) * BAR_STEP, 0, at="%d-%d" % (k + 2, n + 2))
                for k in range(n)]
        slot = look("", (ROW_WIDTH, 44), "", 10, shape="roundRect", fill=SLOT_FILL[colour])
        s["L2_%sBars" % colour] = {"frames": n + 2, "actions": stops(n + 2), "look": slot,
                                   "children": [child("", "L2_%sWord" % colour, WORD_X, -13)] + bars +
                                               [child("mc", lights[colour], ROW_WIDTH / 2 + 10, 0, at=n + 2)]}
        slate.append(child(colour + "Mc", "L2_%sBars" % colour, x - 400, y - 230))
    s["mc_slatecopy2_360"] = {"look": {"shape": "roundRect", "fill": "#f7e7c6", "stroke": "#b08850",
                                       "box": [ROW_WIDTH + 60, 260]}, "children": slate}
    s["L2_closeUp"] = {"look": {"shape": "rect", "fill": "#fffaf0", "box": [0, 46, 800, 434]}}
    for colour in BAR_EMOJI:
        s["L2_loose_" + colour] = {"look": bar_look(colour, 56, colour)}
    pink = {k: v for k, v in bar_look("pink", 56).items() if k not in ("caption", "captionSize")}
    s["L2_DxyloPart"] = copy(BAR_EMOJI["blue"], (56, 56), "{label}", frames=4,
                          labels=["blue", "red", "green", "pink"],
                          frame_looks={"2": BAR_EMOJI["red"], "3": BAR_EMOJI["green"], "4": pink})
    # Drag copies.
    s["L2_Dpaper"] = copy("📄", (60, 60), "sheet {frame}", frames=5)
    s["L2_Dpart"] = copy("🔺", (56, 56), "part {frame}", frames=5)
    s["L2_Dbox"] = copy("🎁", (70, 70), "gift box")
    s["L2_Dplane"] = copy("✈️", (70, 70), "plane")
    s["L2_Drufo"] = copy("👶", (90, 90), "Rufo")
    # The bubbles and the hint hand.
    nuvi_wishes = ["wantPaper%d" % n for n in range(1, 6)] + ["wantPart%d" % n for n in range(1, 6)] + \
        ["wantBox", "openBox", "wantPlane", "pickMe", "wantGift"]
    faces = {("wantPaper%d" % n): "📄" for n in range(1, 6)}
    faces.update({("wantPart%d" % n): "🔺" for n in range(1, 6)})
    faces.update({"wantBox": "🎁", "openBox": "👐🎁", "wantPlane": "✈️", "pickMe": ("👧➡️", "Nuvi to the play mat"), "wantGift": "🎁"})
    s["L2_wishesNuvi"] = wishes(nuvi_wishes, faces)
    s["L2_wishesRufo"] = wishes(["fr_seaSaw", "fr_bubble", "fr_xylo", "fr_car", "openGift", "wantPlane"],
                                {"fr_seaSaw": drawn("seesaw"), "fr_bubble": "🫧", "fr_xylo": "🎹", "fr_car": "👶🚗",
                                 "openGift": "🎁", "wantPlane": "✈️"})
    s["step2_nuvi_347"] = bubble("L2_wishesNuvi", 4, "#fff6fb")
    s["step2_rufo_349"] = bubble("L2_wishesRufo", 3, "#f2f7ff")
    targets = {2: SHEET, 3: GIFT_T, 4: GIFT_T, 5: GIFT_T, 6: NUVI_P, 7: GIFT_R, 8: GIFT_R, 9: TOY + ("nextTo",),
               10: loose_place(0), 11: BARS["blue"], 12: RUFO_P + ("below",), 13: CAR}
    s["L2_hand1"] = pointer(targets, 13)
    room = [
        child("", "MC_D_333", 60, 130),
        child("table1", "fronttable_277", 180, 446),
        child("paper", "L2_paper", *PAPER),
        child("sheet", "L2_sheet", *SHEET),
        child("hitPaper", "koZone", *SHEET, scaleX=1.1, scaleY=0.7),
        child("planePart", "L2_planePart", *PART),
        child("gift3", "L2_gift3", *GIFT3),
        child("gift1", "L2_gift1", *GIFT_T),
        child("hitGift", "koZone", *GIFT_T),
        child("seasawMc", "L2_seasaw", *SEESAW),
        child("hitSeasaw", "koZone", *SEESAW, scaleX=1.4, scaleY=0.8),
        child("car", "L2_car", *CAR),
        child("hitCar", "koZone", *CAR),
        child("xylo", "L2_xylo", *XYLO),
        child("bubbleMc1", "L2_toy", *TOY),
        child("bubbleMc", "L2_bubbleCloud", 640, 170),
        child("plane1", "L2_plane1", 560, 140),  # flying above the seesaw's caption
        child("playMat", "koMat", NUVI_P[0] + 10, NUVI_P[1] + 48),
        child("hitPlace", "koZone", *NUVI_P, scaleX=1.1, scaleY=1.3),
        child("gift2", "L2_gift2", *GIFT_R),
        child("hitGift1", "koZone", *GIFT_R),
        child("nuvi1", "L2_nuvi1", *NUVI_T),
        child("nuvi2", "L2_nuvi2", *NUVI_P),
        child("rufo2", "L2_rufo2", *RUFO_P),
        child("rufo1", "crawlani_302", RUFO_P[0], RUFO_P[1]),
    ]
    close_up = [child("", "L2_closeUp", 0, 0, at=2), child("xyloMc", "mc_slatecopy2_360", 400, 230, at=2)]
    close_up += [child("hit" + colour, "koZone", x, y, scaleX=2.4, scaleY=0.5) for colour, (x, y) in BARS.items()]
    close_up += [child(name, "L2_loose_" + name[:-1], *loose_place(i), at=2) for i, name in enumerate(LOOSE)]
    copies = [child(name, "L2_" + name, -300, 0) for name in ("Dpaper", "Dpart", "Dbox", "Dplane", "Dnuvi", "Drufo",
                                                      "DxyloPart")]
    s["L2_Dnuvi"] = copy("👧", (100, 100), "Nuvi")
    # Nuvi's bubble over her right shoulder, turned, at her table and in the play area alike.
    bubbles = [child("bubbleH", "step2_nuvi_347", 205, 222, scaleX=-1), child("bubbleM", "step2_rufo_349", 764, 258)]
    s["Step2_Kinouting"] = level_symbol("#f4fff0", room + close_up + copies, bubbles, "L2_hand1", 2, frames=2)
    return s


# Level 3: a meal in the kitchen -------------------------------------------------------------------------

FRIDGE = (80, 270)
TABLE3 = (300, 425)
PLATE = (280, 388)
SPOON = (350, 395)
NUVI3 = (455, 315)
RUFO3 = (655, 300)
TRAY = (RUFO3[0], RUFO3[1] + 88)
MIXER_AT = (230, 130)
MIXER1 = (355, 130)
LID = (MIXER1[0] + 60, MIXER1[1] + 20)  # the lid's place while it is off the jar
BOWL_AT = (540, 130)
BOWL_PLACE = (460, 135)
SHELF = {"bib": (200, 215), "milk": (200, 285), "pudding": (200, 355)}


def level3():
    s = {}
    nuvi_poses = {
        "bodyBaby_Talk_To_Unkw_Look_At_Rufo_460": pose(23, {"fr_loop": 8, "fr_end": 16}),
        "bodyBaby_Keep_Dwn_Mobail_461": pose(21),
        "bodyBaby_Talk_To_Rufo_02_462": pose(51),
        "bodyBaby_Talk_To_Rufo_03copy_463": pose(50),
        "bodyBaby_Talk_To_Rufo_457": pose(52),
        "bodyBabyletmefinish_456": pose(59),
        "bodyBaby_Eating_Graps_451": pose(51),
        "bodyBaby_Eating_Apple_455": pose(64),
    }
    rufo_poses = {
        "rufo_Play_Wid_Ball_440": pose(12),
        "rufo_Play_Wid_Ball_02__444": pose(16),
        "rufo_Play_Wid_Ball_02_Look_At_Nuvuu_445": pose(15, {"fr_loop": 2}),
        "rufo_tryingtoopen_446": pose(17, {"fr_loop": 2, "fr_go": 11}),
        "rufo_Drinking_Milk_422": pose(34),
        "rufo_Play_wid_Spoon_426": pose(42, {"fr_loop": 3, "fr_cnt": 36}),
        "rufo_Look_at_Bowl_429": pose(27),
        "rufo_Pull_Plate_431": pose(18, {"fr_loop": 2}),
        "rufo_Angry_n_thumping_432": pose(21, {"fr_loop": 2}),
        "rufo_Eating_03_434": pose(11),
    }
    s.update(nuvi_poses)
    s.update(rufo_poses)
    nuvi = [("callAnim", "📞", None), ("lookAnim", "👀", None), ("phoneDropAnim", "📴", "bodyBaby_Keep_Dwn_Mobail_461"),
            ("diag1Anim", "🗣️", "bodyBaby_Talk_To_Rufo_02_462"), ("diag2Anim", "🙅", "bodyBaby_Talk_To_Rufo_03copy_463"),
            ("eatAnim", "🍇", "bodyBaby_Eating_Graps_451"), ("eatAnim1", "🍎", "bodyBaby_Eating_Apple_455"),
            ("eatDiag", "🗣️", "bodyBaby_Talk_To_Rufo_457"), ("yummyDiag", "😋", "bodyBabyletmefinish_456"),
            ("lookRufo", "👀", None), ("normal", "👧", None), ("laugh", "😆", None), ("endLaugh", "😆", None),
            ("watch", "😐", None), ("tense", "😟", None), ("sobbing", "😢", None)]
    look_at = child("innerNuvi", "bodyBaby_Talk_To_Unkw_Look_At_Rufo_460", at=2)
    s["L3_nuvi"] = figure(nuvi, "👧", extra=[look_at], taps=False)
    rufo = [("ballPlayAnim", "⚽", "rufo_Play_Wid_Ball_440"), ("ballPlayAnim1", "⚽", None),
            ("ballPlayAnim2", "⚽", "rufo_Play_Wid_Ball_02__444"),
            ("ballPlayAnim3", "👀", "rufo_Play_Wid_Ball_02_Look_At_Nuvuu_445"), ("fr_viewNuvi", "👀", None),
            ("normal", "👶", None), ("normal1", "👶", None), ("normal2", "👶", None), ("milkTryAnim", "🍼", None),
            ("milkAnim", "🍼", "rufo_Drinking_Milk_422"), ("playAnim", "🥄", None),
            ("sadAnim", "😮", "rufo_Look_at_Bowl_429"), ("saeAnim", "🤲", "rufo_Pull_Plate_431"),
            ("lookNuvi", "👀", None), ("angryAnim", "😡", "rufo_Angry_n_thumping_432"),
            ("eatAnim", "😋", "rufo_Eating_03_434"), ("laugh1", "😆", None), ("laugh2", "😄", None),
            ("tense", "😟", None), ("sobbing", "😢", None), ("tense1", "😟", None), ("sobbing1", "😢", None)]
    s["L3_tray_pudding"] = {"look": look("🍮", (40, 40)), "mouseEnabled": False}
    s["MC_MMghjh_436"] = pose(8)
    s["MC_MMghjhcopy_438"] = pose(8)
    s["MC_MMghjhcopy2_439"] = pose(8)
    s["L3_tray_bowl"] = prop(4, "🥣", (44, 44), "", {"2-4": {"emoji": "🥣🥄"}},
                             clips=[(2, "", "MC_MMghjh_436", 0, 0), (3, "", "MC_MMghjhcopy_438", 0, 0),
                                    (4, "", "MC_MMghjhcopy2_439", 0, 0)], mouseEnabled=False)
    # The bowl stands on his tray in the pose that shows it there ("normal2"), where it is scooped from.
    extra = [child("innerRufo", "rufo_tryingtoopen_446", at=9), child("innerRufo", "rufo_Play_wid_Spoon_426", at=11),
             child("hit", "koZone", 0, 0, scaleX=0.9, scaleY=1.0),
             child("pudding", "L3_tray_pudding", TRAY[0] - 35 - RUFO3[0], TRAY[1] - RUFO3[1]),
             child("bowl1", "L3_tray_bowl", TRAY[0] + 35 - RUFO3[0], TRAY[1] - RUFO3[1], at=8)]
    s["L3_rufo"] = figure(rufo, "👶", extra=extra, taps=False)
    # Props.
    s["L3_door"] = prop(3, "🧊", (110, 200), "fridge", {"2": {"emoji": "🍱", "caption": "fridge open"},
                                                       "3": {"emoji": "🥶", "caption": "fridge open"}})
    s["L3_door"]["look"].update({"shape": "roundRect", "fill": "#e8f4ff", "stroke": "#99aabb"})
    s["L3_plate"] = prop(4, "🍇", (90, 60), "fruit plate",
                         {"2": {"emoji": "🍇"}, "3": {"emoji": "🍏", "caption": "plate"},
                          "4": {"emoji": "🍽️", "caption": "empty plate"}},
                         clips=[(1, "hit1", "koZone", 0, 0)])
    s["L3_plate"]["children"][0]["scaleX"] = 0.8
    s["L3_plate"]["children"][0]["scaleY"] = 0.5
    s["L3_table"] = {"look": {"shape": "roundRect", "fill": "#d9b48a", "box": [220, 30], "caption": "table",
                              "captionSize": 9}, "mouseEnabled": False}
    s["L3_counter"] = {"look": {"shape": "roundRect", "fill": "#e6d3b8", "box": [420, 26]}, "mouseEnabled": False}
    s["L3_shelf"] = {"look": {"shape": "roundRect", "fill": "#efe2cf", "box": [90, 230]}, "mouseEnabled": False}
    # The shelf's three, small enough that each caption lies clear of the one below.
    s["L3_bib"] = {"look": look("🧣", (48, 48), "bib", 10)}
    s["L3_milk"] = prop(2, "🍼", (48, 48), "milk", {"2": {"caption": "empty bottle"}})
    s["L3_pudding"] = {"look": look("🍮", (48, 48), "pudding", 10)}
    s["L3_spoon"] = prop(2, "🥄", (56, 44), "spoon", {"2": {"emoji": "", "caption": ""}})
    s["L3_mixer"] = {"look": look("🫙", (60, 60), "mixer", 10)}
    s["L3_bowl"] = {"look": look("🥣", (56, 56), "bowl", 10)}
    s["L3_bowl1"] = prop(2, "🥣", (56, 56), "bowl", {"2": {"emoji": "🥣", "caption": "fruit drink"}})
    s["L3_piece"] = {"look": look("", (10, 10)), "mouseEnabled": False}
    # The mixer's switch: a tap zone that shows, since it moves to a place of its own for "offMixer".
    s["L3_switch"] = {"look": {"emoji": "🔘", "shape": "roundRect", "fill": "#ffffff80", "box": [44, 30],
                               "caption": "switch", "captionSize": 8}}
    s["Mc_Mixin_Ani_472"] = {"frames": 22, "labels": {"fr_loop": 2, "fr_loop1": 17}, "look": look("", (60, 40)),
                             "frameLooks": {"2-22": {"emoji": "🌀"}}, "mouseEnabled": False}
    s["Drop_Apple_L_482"] = {"frames": 14, "look": look("💧", (40, 40), "pouring", 9), "mouseEnabled": False}
    s["Mc_Mixersscopy_377"] = prop(10, "🫙", (70, 80), "mixer",
                                   {"2": {"caption": "lid off"}, "3": {"caption": "fruit inside"},
                                    "4": {"caption": "lid in hand"}, "5": {"caption": "closed"},
                                    "6": {"caption": "mixing"}, "7": {"caption": "drink made"},
                                    "8": {"caption": "lid off"}, "9": {"emoji": "", "caption": ""},
                                    "10": {"emoji": "", "caption": ""}},  # the jug is in hand: nothing stands here
                                   clips=[(6, "", "Mc_Mixin_Ani_472", 0, -50), (10, "", "Drop_Apple_L_482", 90, -10)])
    # The lid, off the jar: it lies beside it, where it is picked up to be put back on.
    s["L3_lid"] = {"look": look("⭕", (40, 40), "lid", 10), "mouseEnabled": False}
    s["Mc_Mixersscopy_377"]["children"] += [child("lidOff", "L3_lid", LID[0] - MIXER1[0], LID[1] - MIXER1[1], at="2-3")]
    s["Mc_Mixersscopy_377"]["children"] += [child("hitBowl", "L3_piece"), child("lid", "L3_piece"),
                                            child("mixer", "L3_piece")]
    s["Mc_Mixersscopy2_509"] = {"look": look("🫙", (60, 60), "mixer", 10),
                                "children": [child(n, "L3_piece") for n in ("hitBowl", "lid", "offBtn", "onBtn")]}
    s["L3_spoonPiece"] = {"look": look("", (10, 10)), "mouseEnabled": False}
    s["MC_P_504"] = {"frames": 2, "look": look("🥄", (50, 50), "spoon", 9),
                     "frameLooks": {"2": {"caption": "spoon with food"}},
                     "children": [child("spoon", "L3_spoonPiece")]}
    s["Mc_Pop_Up_Stepdfgfd_493"] = {"frames": 16, "look": {"shape": "roundRect", "fill": "#fff3d6",
                                                           "stroke": "#e0a040", "box": [300, 150],
                                                           "emoji": "🍽️", "caption": "Lunch time!",
                                                           "captionSize": 18},
                                    "frameLooks": {"1-3": {"box": [150, 80]}, "13-16": {"box": [150, 80]}},
                                    "mouseEnabled": False}
    s["L3_popMc"] = {"frames": 2, "actions": stops(2), "children": [child("mc", "Mc_Pop_Up_Stepdfgfd_493", at=2)],
                     "mouseEnabled": False, "mouseChildren": False}
    for name, emoji, caption in (("Dbib", "🧣", "bib"), ("Dmilk", "🍼", "milk"), ("Dpudding", "🍮", "pudding"),
                                 ("Dbowl", "🥣", "bowl"), ("Dbowl1", "🥣", "fruit drink"), ("Dplate", "🍱", "plate"),
                                 ("Dfruits", "🍏", "fruit"), ("Dcap", "⭕", "lid"), ("Dcup", "🫗", "jug")):
        s["L3_" + name] = copy(emoji, (60, 60), caption)
    nuvi_wishes = ["wantBib", "openDoor", "wantPlate", "giveMilk", "givePudding", "clickMe", "wantMixer", "removeCap",
                   "fr_1", "putFruits", "putCap", "onMixer", "offMixer", "wantBowl", "pourJuice", "takeBowlSide",
                   "keepBowl", "wantSpoon"]
    faces = {"wantBib": "🧣", "openDoor": "🧊", "wantPlate": "🍱", "giveMilk": "🍼", "givePudding": "🍮",
             "clickMe": "🍇", "wantMixer": "🫙", "removeCap": "✋🫙", "fr_1": "⭕", "putFruits": "🍏", "putCap": ("⭕", "put the lid on"),
             "onMixer": "🔛🔘", "offMixer": "📴🔘", "wantBowl": "🥣", "pourJuice": "🫗", "takeBowlSide": "🍮",
             "keepBowl": "🥣", "wantSpoon": "🥄"}
    s["L3_wishesNuvi"] = wishes(nuvi_wishes, faces)
    s["L3_wishesRufo"] = wishes(["wantSpoon"], {"wantSpoon": "🥄"})
    s["step3_nuvi_487"] = bubble("L3_wishesNuvi", 2, "#fff6fb")
    s["step3_rufo_489"] = bubble("L3_wishesRufo", 2, "#f2f7ff")
    # The tray at Rufo's chin is shown from its right side, off his face; Rufo from his left, the tip at his
    # lips where the spoon goes.
    targets = {2: FRIDGE, 3: PLATE, 4: TRAY + ("nextTo",), 5: PLATE, 6: (RUFO3[0] + 12, RUFO3[1], "left"), 7: MIXER1, 8: (MIXER1[0], MIXER1[1] - 30),
               9: BOWL_PLACE, 10: BOWL_PLACE, 11: SHELF["pudding"] + ("nextTo",), 12: (TRAY[0] + 35, TRAY[1])}
    s["L3_hand1"] = pointer(targets, 12)
    scene = [
        child("", "L3_counter", 380, 168), child("", "L3_shelf", 200, 285), child("table1", "L3_table", *TABLE3),
        child("door", "L3_door", *FRIDGE),
        child("hitDoor", "koZone", *FRIDGE, scaleX=1.1, scaleY=2.0),
        child("hitPlate", "koZone", FRIDGE[0], FRIDGE[1] - 10, scaleX=0.8, scaleY=0.7),
        child("bib", "L3_bib", *SHELF["bib"]), child("milk", "L3_milk", *SHELF["milk"]),
        child("pudding", "L3_pudding", *SHELF["pudding"]),
        child("hitPudding1", "koZone", *SHELF["pudding"], scaleX=0.7, scaleY=0.7),
        child("plate", "L3_plate", *PLATE),
        child("hitPlace", "koZone", *PLATE, scaleX=0.9, scaleY=0.6),
        child("hitFruit", "koZone", *PLATE, scaleX=0.9, scaleY=0.6),
        child("spoon", "L3_spoon", *SPOON),
        child("mixer", "L3_mixer", *MIXER_AT),
        child("mixer1", "Mc_Mixersscopy_377", *MIXER1),
        child("hitMixer", "koZone", *MIXER1, scaleX=0.8, scaleY=0.9),
        child("hitCup", "koZone", *MIXER1, scaleX=0.6, scaleY=0.5),
        child("hitCap", "koZone", MIXER1[0], MIXER1[1] - 30, scaleX=0.6, scaleY=0.35),
        child("hitCap1", "koZone", *LID, scaleX=0.4, scaleY=0.4),
        child("hitButton", "L3_switch", MIXER1[0] - 65, MIXER1[1] + 10),  # beside the jar, clear of its caption
        child("bowl", "L3_bowl", *BOWL_AT),
        child("bowl1", "L3_bowl1", *BOWL_PLACE),
        child("hitBowl", "koZone", *BOWL_PLACE, scaleX=0.6, scaleY=0.6),
        child("hitPlace2", "koZone", *BOWL_PLACE, scaleX=0.6, scaleY=0.6),
        child("nuvi", "L3_nuvi", *NUVI3),
        child("rufo", "L3_rufo", *RUFO3),
        child("hitPlace1", "koZone", *TRAY, scaleX=1.3, scaleY=0.45),
        child("hitPudding", "koZone", TRAY[0] - 35, TRAY[1], scaleX=0.45, scaleY=0.45),
        child("hitJuice", "koZone", TRAY[0] + 35, TRAY[1], scaleX=0.45, scaleY=0.45),
        child("hitLips", "koZone", RUFO3[0], RUFO3[1] - 15, scaleX=0.5, scaleY=0.4),
    ]
    copies = [child(n, "L3_" + n, -700, 0) for n in ("Dbib", "Dmilk", "Dpudding", "Dbowl", "Dbowl1", "Dplate",
                                                     "Dfruits", "Dcap", "Dcup")]
    copies += [child("Dmixer", "Mc_Mixersscopy2_509", -700, 0), child("Dspoon", "MC_P_504", -700, 0)]
    bubbles = [child("bubbleH", "step3_nuvi_487", 398, 300), child("bubbleM", "step3_rufo_489", 704, 246)]
    top_layer = [child("popMc", "L3_popMc", 400, 150)]  # over the counter, clear of the children's faces
    s["Step3_Kinouting"] = level_symbol("#fff8ee", scene + copies, bubbles, "L3_hand1", 3, extra_top=top_layer)
    return s


# Level 4: the face strip -------------------------------------------------------------------------------

FACE = {1: "😜", 2: "😠", 3: "😝", 4: "😂", 5: "😨", 6: "😉"}
WINDOWS = [(8, 10, 2), (13, 17, 3), (21, 24, 4), (29, 32, 5), (36, 40, 6), (44, 49, 1), (51, 53, 2)]
NUVI4 = (230, 310)
CRIB = (600, 310)
STRIP = (400, 235)
STOP = (400, 410)


def faces_clip(size, caption=False):
    labels = ["fr_%d" % n for n in range(1, 7)]
    looks = {str(n): {"emoji": FACE[n]} for n in range(1, 7)}
    out = {"labels": labels, "actions": stops(6), "look": look(FACE[1], size, "{label}" if caption else "", 10),
           "frameLooks": looks, "mouseEnabled": False, "mouseChildren": False}
    return out


def level4():
    s = {}
    talks = {"Baby_3_4_Step04_Talk_TO_User_518": pose(27), "Baby_3_4_Step04_Thnku_529": pose(44),
             "Baby_3_4_Step04_say_530": pose(34)}
    s.update(talks)
    face_clips = [("Baby_3_4_Step04_531", 26, {"fr_loop": 2, "fr_loop1": 13, "fr_go": 26}),
                  ("Baby_3_4_Step04_Angry_528", 27, {"fr_loop": 2, "fr_loop1": 13, "fr_go": 18}),
                  ("Baby_3_4_Step04_Happy_02_526", 30, {"fr_loop1": 18, "fr_go": 24}),
                  ("Baby_3_4_Step04_Happy_525", 30, {"fr_loop": 2, "fr_loop1": 17, "fr_go": 23}),
                  ("Baby_3_4_Step04_Wid_Book_522", 38, {"fr_loop": 2, "fr_loop1": 18, "fr_go": 31}),
                  ("Baby_3_4_Step04_bLINK_535", 43, {"fr_loop1": 24, "fr_go": 32})]
    for name, frames, labels in face_clips:
        s[name] = pose(frames, labels)
    poses = [("normal", "👧", None), ("normal1", "👧", None), ("diag1Anim", "🗣️", "Baby_3_4_Step04_Talk_TO_User_518"),
             ("diag2Anim", "🙏", "Baby_3_4_Step04_Thnku_529"), ("diag3Anim", "🗣️", "Baby_3_4_Step04_say_530"),
             ("clap", "👏", None), ("blank", "", None)]
    first_face = len(poses) + 1
    for n in range(1, 7):
        poses.append(("fr_%dAnim" % n, FACE[n], None))
    inner = [child("innerNuvi", face_clips[n - 1][0], at=first_face + n - 1) for n in range(1, 7)]
    s["L4_nuvi"] = figure(poses, "👧", extra=inner, taps=False)
    s["L4_innerRufo"] = figure([("normal", "👶", None), ("tense", "😟", None), ("sobbing", "😢", None),
                                ("laugh", "😆", None), ("crying", "😭", None)], "👶", caption="Rufo: {label}",
                               taps=False)
    s["L4_rufoHolder"] = {"children": [child("innerRufo", "L4_innerRufo")], "mouseEnabled": False,
                          "mouseChildren": False}
    s["L4_crib1"] = {"look": {"shape": "roundRect", "fill": "#f0e6ff", "stroke": "#a890c8", "box": [-80, 10, 160, 60],
                              "caption": "crib", "captionSize": 9},
                     "children": [child("rufo", "L4_rufoHolder")], "mouseEnabled": False, "mouseChildren": False}
    s["L4_rockingRufo"] = {"look": look("😆", (100, 100)), "mouseEnabled": False}
    s["crib_rocking_Crib_557"] = {"frames": 15, "look": {"shape": "roundRect", "fill": "#f0e6ff", "stroke": "#a890c8",
                                                         "box": [-80, 10, 160, 60], "caption": "rocking…",
                                                         "captionSize": 9},
                                  "frameLooks": {str(f): {"box": [-80 + (8 - abs(8 - f)) * 2 - 8, 10, 160, 60]}
                                                 for f in range(1, 16)},
                                  "children": [child("rufo", "L4_rockingRufo")], "mouseEnabled": False,
                                  "mouseChildren": False}
    s["L4_crib"] = {"frames": 2, "actions": stops(2),
                    "children": [child("crib1", "L4_crib1", at=1), child("", "crib_rocking_Crib_557", at=2)],
                    "mouseEnabled": False, "mouseChildren": False}
    # The text popup, the box and the strip.
    s["Mc_Pop_Up_Step04_579"] = {"frames": 15, "labels": {"fr_cnt": 8},
                                 "look": {"shape": "roundRect", "fill": "#fff3d6", "stroke": "#e0a040",
                                          "box": [360, 140], "emoji": "🙂", "caption": "Make the face Rufo asks for!",
                                          "captionSize": 16},
                                 "frameLooks": {"1-3": {"box": [180, 70]}, "12-15": {"box": [180, 70]}},
                                 "mouseEnabled": False}
    s["L4_popMc"] = {"frames": 2, "actions": stops(2), "children": [child("mc", "Mc_Pop_Up_Step04_579", at=2)],
                     "mouseEnabled": False, "mouseChildren": False}
    # At rest it shows the strip's faces, so the face Rufo asks for is on the stage while he asks.
    # Uncaptioned: the text popup and the right-face tick open over it, and its faces say what it is.
    s["mc_popup_559"] = {"frames": 11, "look": look("".join(FACE[n] for n in range(1, 7)), (230, 40)),
                         "frameLooks": {"2-11": {"emoji": "📦", "box": [120, 100], "caption": "faces coming",
                                                 "captionSize": 10}},
                         "mouseEnabled": False}
    spin = {}
    for f in range(1, 59):
        spin[str(f)] = {"emoji": "〰️"}
    for f in range(1, 8):
        spin[str(f)] = {"emoji": "🎡", "box": [-60 - f * 20, -60, 120 + f * 40, 120]}
    for a, b, n in WINDOWS:
        for f in range(a, b + 1):
            spin[str(f)] = {"emoji": FACE[n]}
    for f in range(54, 59):
        spin[str(f)] = {"emoji": "", "caption": "stopped"}
    s["L4_smileMc"] = faces_clip((44, 44))
    s["L4_smileMc"]["look"].update({"caption": "wanted", "captionSize": 9})
    s["L4_slot"] = faces_clip((70, 70))
    s["L4_arrow"] = {"look": look("⬇️", (40, 40)), "mouseEnabled": False}
    s["L4_stoppedStrip"] = {"children": [child("mc1", "L4_slot", -100, 0), child("mc2", "L4_slot", 0, 0),
                                         child("mc3", "L4_slot", 100, 0)], "mouseEnabled": False,
                            "mouseChildren": False}
    s["mc_wxpreesiinschartpopup_562"] = {
        "frames": 58, "labels": {"fr_loop": 11, "fr_cnt": 54},
        "look": {"shape": "roundRect", "fill": "#ffffff", "stroke": "#8a7aa8", "box": [340, 130], "emoji": "〰️",
                 "caption": "", "captionSize": 10},
        "frameLooks": spin,
        "children": [child("smileMc", "L4_smileMc", -152, -40), child("arrowMc", "L4_arrow", 0, -86),
                     child("mc", "L4_stoppedStrip", 0, 0, at="54-58")],
        "mouseEnabled": False, "mouseChildren": False}
    s["L4_optMc"] = {"frames": 2, "actions": stops(2),
                     "children": [child("mc", "mc_popup_559", at=1), child("mc", "mc_wxpreesiinschartpopup_562", at=2)],
                     "mouseEnabled": False, "mouseChildren": False}
    s["L4_stop"] = {"look": {"shape": "roundRect", "fill": "#ff9a9a", "stroke": "#c04040", "box": [150, 64],
                             "emoji": "⏹️", "caption": "STOP", "captionSize": 14}, "mouseChildren": False,
                    "buttonMode": True}
    s["L4_tutorial"] = {"frames": 4, "actions": stops(4), "look": look("", (420, 40)),
                        "frameLooks": {"2": {"emoji": "👀", "caption": "Look at the face Rufo wants", "captionSize": 14},
                                       "3": {"emoji": "👆⏹️", "caption": "Now tap STOP!", "captionSize": 14},
                                       "4": {"emoji": "🎉", "caption": "That's the way!", "captionSize": 14}},
                        "mouseEnabled": False}
    s["L4_right"] = {"look": look("✅", (110, 110)), "mouseEnabled": False}
    s["L4_wrong"] = {"look": look("❌", (110, 110)), "mouseEnabled": False}
    # Rufo asks for a face: stop the strip on it.
    s["L4_wishes"] = wishes(["fr_%d" % n for n in range(1, 7)],
                            {("fr_%d" % n): ("⏹️" + FACE[n], "STOP at this face") for n in range(1, 7)}, box=(120, 56))
    s["step4_rufo_573"] = bubble("L4_wishes", 4, "#f2f7ff")
    s["L4_hand1"] = pointer({}, 1)
    scene = [
        child("nuvi", "L4_nuvi", *NUVI4),
        child("crib", "L4_crib", *CRIB),
        child("hitBtn", "L4_stop", *STOP),
        child("tutorialMc", "L4_tutorial", 400, 80),
        child("rightMc", "L4_right", -500, 250), child("wrongMc", "L4_wrong", -500, 250),
    ]
    top_layer = [child("popMc", "L4_popMc", 400, 240), child("optMc", "L4_optMc", *STRIP)]
    # Rufo's bubble over his right shoulder, turned, clear of the strip of faces.
    bubbles = [child("bubbleM", "step4_rufo_573", 654, 250, scaleX=-1)]
    s["Step4_Kinouting"] = level_symbol("#fdf2ff", scene, bubbles, "L4_hand1", 4, extra_top=top_layer)
    return s


# Writing ---------------------------------------------------------------------------------------------

def dump(path, header, data):
    plainwords.readable(data["symbols"], library_file=path)
    lines = [header + NOTE, "{\n"]
    for key in ("module", "include"):
        if key in data:
            lines.append('  %s: %s,\n' % (json.dumps(key), json.dumps(data[key], ensure_ascii=False)))
    lines.append('  "symbols": {\n')
    symbols = data["symbols"]
    for i, name in enumerate(symbols):
        comma = "," if i + 1 < len(symbols) else ""
        lines.append("    %s: %s%s\n" % (json.dumps(name, ensure_ascii=False),
                                         json.dumps(symbols[name], ensure_ascii=False), comma))
    lines.append("  }\n}\n")
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(lines)


def main():
    levels = [level1, level2, level3, level4]
    os.makedirs(os.path.join(OUT, "levels"), exist_ok=True)
    includes = []
    for i, make in enumerate(levels, start=1):
        name = "levels/level%d.json" % i
        includes.append(name)
        dump(os.path.join(OUT, name), "// Level %d of the day-out episode.\n" % i, {"symbols": make()})
    dump(os.path.join(OUT, "levels.json"),
         "// The day-out levels: the HUD, level-up popup and bubbles they share, then each level's file.\n",
         {"include": includes, "symbols": shared_symbols()})
    return 0


if __name__ == "__main__":
    sys.exit(main())
