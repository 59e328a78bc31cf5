"""Level 1, the garden: the heroine, Rufo in his stroller and on the swing, the mother at the garden
door, the pip-pop toys, and the zoomed ball-into-basket game."""

import os
import sys

from artlib import action, child, look, on, pose_clip, text, zone, zone_on
from hud import add_bubble, add_copy, add_hand, from_left, hud_children

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from drawnpictures import drawn  # noqa: E402

# Each wish shows what is carried or tapped; Rufo's goes beside the swing he is carried to.
WISHES = {"h_swing": ("👶", "Rufo to the swing"), "h_pippop": "🎾", "h_askzoom": ("👆👧", "play the pip-pop game"),
          "h_stroller": "👶🛒", "h_askrufo": ("👧←", "Nuvi to Rufo"), "h_askball1": ("👆👧", "Nuvi throws the ball"),
          "h_clickmom": "👩"}
BESIDE = {"h_swing": drawn("swing")}
SWING = drawn("swing")

NUVI1 = {"normal": 1, "blank": 2, "laugh": 3, "watch": 4, "tense": 5, "sobbing": 6, "fingerclap": 7, "hurray": 8}
NUVI2 = {"normal": 1, "blank": 2, "watch": 3, "tense": 4, "sobbing": 5, "launchball": 6, "thumbsup": 7,
         "catchtalk": 8, "laugh": 9, "lookmom": 10, "sayno": 11, "sadface": 12, "sure": 13, "happy": 14}
ZOOMED = {"normal": 1, "talk": 2, "lookball": 3, "sayno": 4, "thumbsup": 5, "tense": 6, "watch": 7, "sobbing": 8}
RUFO1 = {"normalrufo": 1, "tenserufo": 2, "sobbingrufo": 3, "cryrufo": 4, "blank": 5, "catchball": 6,
         "lookmom": 7, "balllaugh": 8, "playball": 9}
RUFO2 = {"blank": 1, "swing": 2, "clap": 3, "looknuvi": 4, "normalrufo": 5, "tenserufo": 6, "sobbingrufo": 7,
         "cryrufo": 8}
MOM = {"blank": 1, "comein": 2, "outtalk": 3, "looknuvi": 4, "pamper": 5, "gifttalk": 6, "normal": 7,
       "laugh": 8, "tense": 9}
ASKING = ["normal", "watch", "tense", "sobbing"]

# Where things stand on the stage.
AT = {"nuvi1": (470, 370), "nuvi2": (370, 380), "rufo1": (250, 370), "rufo2": (640, 280), "mom": (480, 300),
      "door": (745, 240), "drag_pip": (700, 420), "pip1": (555, 425), "pip2": (440, 440)}


def at(name, span):
    """A one-shot placed on a pose."""
    return child("", name, 0, 0, at=span)


def add_characters(lib):
    # The heroine in the garden and beside the stroller.
    action(lib, "bodyBaby3_4laugh_185", 11)
    action(lib, "bodyBaby3_42fingerclappingcopy_214", 15)
    action(lib, "bodyBaby3_4yeecopy_212", 20)
    pose_clip(lib, "Mc_Babystanding3_4_01_182", "Nuvi", "👧", NUVI1, extra=[
        at("bodyBaby3_4laugh_185", "laugh"), at("bodyBaby3_42fingerclappingcopy_214", "fingerclap"),
        at("bodyBaby3_4yeecopy_212", "hurray"), *zone_on(lib, "nuvihit", 84, 116, on(NUVI1, ASKING))],
        looks={"fingerclap": "👧🫰", "hurray": "👧🙌"})
    lib.add("L1_thrownBall", frames=7, labels={"rufo": 2}, look=look("⚾", (22, 22)),
            frameLooks={"1": {"emoji": ""}}, mouseEnabled=False)
    action(lib, "balla1copy_210", 7, labels={"rufo": 2},
           children=[child("", "L1_thrownBall", 30 + 20 * f, -40 - 12 * f, at=f) for f in range(2, 8)])
    action(lib, "bodyBaby3_4launchballcopy_239", 23, children=[child("ball", "balla1copy_210", 0, 0)])
    action(lib, "bodyBaby3_42thumbsup_241", 18)
    action(lib, "bodyBaby3_4catchtalk_242", 31)
    action(lib, "bodyBaby3_4laughcopy_234", 11)
    action(lib, "bodyBaby3_4no1_247", 13)
    action(lib, "bodyBaby3_4Let_splay_249", 29, labels={"continuetalk": 8})
    pose_clip(lib, "Mc_Babystanding3_4_Rcopy2_230", "Nuvi", "👧", NUVI2, extra=[
        at("bodyBaby3_4launchballcopy_239", "launchball"), at("bodyBaby3_42thumbsup_241", "thumbsup"),
        at("bodyBaby3_4catchtalk_242", "catchtalk"), at("bodyBaby3_4laughcopy_234", "laugh"),
        at("bodyBaby3_4no1_247", "sayno"), at("bodyBaby3_4Let_splay_249", "sure"),
        *zone_on(lib, "nuvihit", 84, 116, on(NUVI2, ASKING))],
        looks={"launchball": "👧⚾", "catchtalk": "👧💬", "sure": "👧🤗", "sadface": "😞"})

    # Rufo in the stroller, with his catch; the swing, with him on it.
    action(lib, "rufocatch_257", 15)
    pose_clip(lib, "bro_side_baby_253", "Rufo", "👶", RUFO1, box=(110, 120), fill="#e3f2fd", extra=[
        *zone_on(lib, "mhit", 96, 110, on(RUFO1, ["normalrufo", "tenserufo", "sobbingrufo", "cryrufo"])),
        child("rufoIn", "rufocatch_257", 0, 0, at="catchball")],
        looks={"normalrufo": "👶", "catchball": "👶🙌", "balllaugh": "😆", "playball": "👶⚾", "lookmom": "👶👀"})
    lib.symbols["bro_side_baby_253"]["frameLooks"][str(RUFO1["blank"])] = {"emoji": "🛒", "caption": "stroller"}
    action(lib, "gggrani_157", 40, children=[child("mhit", zone(lib, 96, 120), 0, 0)])
    # The swing is drawn on every frame; Rufo sits on its seat from the frame he is put on it.
    on_swing = {"swing": "👶", "clap": "👶👏", "looknuvi": "👶👀", "normalrufo": "👶", "tenserufo": "😟",
                "sobbingrufo": "😭", "cryrufo": "😭"}
    for label, face in on_swing.items():
        lib.add("L1_swingRufo_" + label, look=look(face, (56, 44)), mouseEnabled=False)
    lib.add("swingani_147", frames=max(RUFO2.values()), labels=RUFO2,
            look=look(SWING, (120, 130), caption="swing", size=11),
            frameLooks={str(f): {"emoji": SWING, "caption": ""} for f in range(2, max(RUFO2.values()) + 1)},
            children=[at("gggrani_157", "swing"),
                      *zone_on(lib, "mhit", 96, 120, on(RUFO2, ["clap", "looknuvi", "normalrufo", "tenserufo",
                                                               "sobbingrufo", "cryrufo"])),
                      *[child("", "L1_swingRufo_" + label, 0, -2, at=label) for label in on_swing]])

    # The mother at the garden door.
    action(lib, "tyyhjhj_223", 7)
    action(lib, "talk1copy_226", 47, labels={"continuetalk": 5})
    action(lib, "mommovehand_227", 21)
    action(lib, "talk1_224", 36, labels={"continuetalk": 4})
    action(lib, "talk1copy2_228", 44)
    action(lib, "talk1yes_229", 40)
    pose_clip(lib, "L1_mom", "Mom", "👩", MOM, box=(110, 190), stops=True, extra=[
        at("tyyhjhj_223", "comein"), at("talk1copy_226", "outtalk"), at("mommovehand_227", "pamper"),
        at("talk1_224", "gifttalk"), *zone_on(lib, "momhit", 100, 180, on(MOM, ["looknuvi", "normal", "tense"]))],
        looks={"comein": "👩🚪", "pamper": "👩🤗", "gifttalk": "👩🎁"})


def add_zoom(lib):
    """The close-up of the ball game: frames 2-7 show it, 1 and 8 nothing."""
    action(lib, "bodyBaby3_4normaltalk_282", 37, labels={"continuetalk": 7})
    action(lib, "bodyBaby3_42thumbsupcopy_281", 23)
    action(lib, "bodyBaby3_4nocopy_284", 11)
    pose_clip(lib, "Mc_Babystanding3_4_Rcopy4_278", "Nuvi", "👧", ZOOMED, box=(130, 170), size=13, extra=[
        at("bodyBaby3_4normaltalk_282", "talk"), at("bodyBaby3_42thumbsupcopy_281", "thumbsup"),
        at("bodyBaby3_4nocopy_284", "sayno")], looks={"lookball": "👧👀", "thumbsup": "👧👍"})
    lib.add("L1_ballhit", look=look("🟡", (30, 30)), mouseEnabled=False)
    # The ball rises from the launcher to the basket's height in six frames, its last leap from below the
    # basket's caption into the basket, so that it never lies on the caption.
    rise = [-40, -75, -110, -145, -180, -260]
    action(lib, "balla1copy2_289", 6,
           children=[child("ballhit", "L1_ballhit", 0, dy, at=f) for f, dy in enumerate(rise, start=1)])
    lib.add("L1_launcher", frames=2, look=look("🔫", (70, 60), caption="launcher", size=10),
            actions={"1": "stop", "2": "stop"}, children=[child("ball", "balla1copy2_289", 0, 0, at=2)],
            mouseEnabled=False, mouseChildren=False)
    lib.add("L1_dropInBasket", frames=22, look=look("⚽", (26, 26)), mouseEnabled=False)
    action(lib, "gfgfqw_275", 22, children=[child("", "L1_dropInBasket", 0, 0)])
    lib.add("L1_inbasket", frames=2, look=look("🧺", (110, 70), caption="basket", size=10),
            actions={"1": "stop", "2": "stop"}, mouseEnabled=False, mouseChildren=False,
            children=[child("hitbasket", zone(lib, 110, 50), 0, 0), child("", "gfgfqw_275", 0, -10, at=2)])
    lib.add("L1_basket", frames=121, children=[child("inbasket", "L1_inbasket", -260, 0)], mouseEnabled=False)
    balls = {str(f): {"caption": "balls shot: %d of 5" % (f - 1)} for f in range(1, 7)}
    lib.add("L1_ballList", frames=6, look=look("⚾", (150, 40), shape="roundRect", fill="#ffffff", caption="",
                                               size=11),
            frameLooks=balls, actions={str(f): "stop" for f in range(1, 7)}, mouseEnabled=False)
    lib.add("L1_zoomPanel", look=look("", (740, 390), shape="roundRect", fill="#e1f5fe", stroke="#0277bd",
                                      caption="pip-pop game: aim under the basket and tap to shoot", size=13),
            mouseEnabled=False)
    span = "2-7"
    lib.add("popup_266", frames=8, labels={"blank": 1, "goback": 4}, children=[
        child("", "L1_zoomPanel", 400, 265, at=span),
        child("nuvi2", "Mc_Babystanding3_4_Rcopy4_278", 130, 320, at=span),
        child("pip2", "pip_262", 280, 400, at=span),
        child("basket", "L1_basket", 430, 150, at=span),
        child("pip3", "L1_launcher", 430, 410, at=span),
        child("ballList", "L1_ballList", 660, 110, at=span)])


def add_props(lib):
    lib.add("pip_262", look=look("🎾", (60, 60), caption="pip-pop", size=10))
    lib.add("Picnpoptoy_215", frames=2, look=look("🎾", (80, 80), shape="ellipse", fill="#fff9c4",
                                                  caption="pip-pop toy", size=10),
            frameLooks={"2": {"emoji": "", "caption": "", "fill": "#fff9c400"}})
    lib.add("L1_door", frames=2, look=look("🚪", (80, 140), shape="rect", fill="#8d6e63", caption="garden door",
                                            size=10),
            frameLooks={"2": {"fill": "#d7ccc8", "caption": "door open", "emoji": "🌤️"}},
            actions={"1": "stop", "2": "stop"}, mouseEnabled=False)
    add_bubble(lib, "hintnuviste01_295", WISHES, beside=BESIDE)
    rufo_side = from_left(AT["rufo1"][0] - 50, AT["rufo1"][1])  # the left edge of his pushchair's box
    add_hand(lib, "L1_hand", {2: AT["pip1"], 3: rufo_side, 4: AT["rufo2"], 5: rufo_side, 6: rufo_side,
                              7: (280, 400)})
    lib.add("L1_zoomArea", look={"paint": False, "box": [30, 70, 740, 390]})
    lib.add("L1_tree", look=look("🌳", (90, 110)), mouseEnabled=False)
    lib.add("L1_flowers", look=look("🌷🌼🌷", (120, 40)), mouseEnabled=False)


def add_level1(lib):
    add_characters(lib)
    add_zoom(lib)
    add_props(lib)
    copies = [
        add_copy(lib, "Dobject", "L1_Dobject", "🎾", "pip-pop", labels=["drag_pip"]),
        add_copy(lib, "Drufo", "L1_Drufo", "👶", "Rufo", box=(80, 90)),
        add_copy(lib, "Dbaby", "L1_Dbaby", "", "", box=(80, 100), frames=2,
                 frame_looks={"2": {"emoji": "👧", "caption": "Nuvi"}}),
    ]
    scene = [
        child("", "L1_tree", 60, 140), child("", "L1_tree", 330, 130), child("", "L1_flowers", 600, 455),
        child("door", "L1_door", *AT["door"]),
        child("rufo2", "swingani_147", *AT["rufo2"]),
        child("rufo1", "bro_side_baby_253", *AT["rufo1"]),
        child("nuvi2", "Mc_Babystanding3_4_Rcopy2_230", *AT["nuvi2"]),
        child("nuvi1", "Mc_Babystanding3_4_01_182", *AT["nuvi1"]),
        child("mom", "L1_mom", *AT["mom"]),
        child("drag_pip", "Picnpoptoy_215", *AT["drag_pip"]),
        child("pip1", "pip_262", *AT["pip1"]),
        child("pip2", "pip_262", *AT["pip2"]),
        child("droppip", zone(lib, 90, 80), *AT["pip1"]),
        child("droprufo2", zone(lib, 120, 150), *AT["rufo2"]),
        child("droprufo1", zone(lib, 110, 130), *AT["rufo1"]),
        child("dropnuvi2", zone(lib, 120, 130), *AT["rufo1"]),  # Nuvi is brought to Rufo, all of him
        child("zoomScreen", "popup_266", 0, 0),
        child("hitZoom1", "L1_zoomArea", 0, 0),
        child("hitZoom2", "L1_zoomArea", 0, 0),
        *copies,
    ]
    bubbles = [child("mhint", "hintnuviste01_295", 205, 275, visible=False),
               child("hint", "hintnuviste01_295", 340, 270, visible=False),
               child("momhint", "hintnuviste01_295", 480, 150, visible=False)]
    lib.add("Step1_Playnook", look=look(box=(0, 0, 800, 480), shape="rect", fill="#dcedc8"),
            children=scene + hud_children("L1_hand", bubbles))
