"""Level 2: the bathroom, with the close-up of the tub on the level's frames 2 to 10."""

from common import bubble, character, drawn, hint_hand, hint_labels, hud, prop, room, zone
from level1 import poses

NUVI = ["normal", "watch", "tense", "sobbing", "blank", "fr_viewMom", "thanksDiag", "fr_viewDown", "hNapkinDiag",
        "hNapkinHold", "napkinDropAnim", "fr_tenseDown", "fingerClapAnim", "mirrorDiag", "sorryAnim", "cameraAnim",
        "yesDiag", "clap1", "endLaugh"]
NUVI1 = ["blank", "openAnim", "holdLoopAnim", "closeTapAnim", "showerAnim"]
MOM1 = ["normal", "normal1", "normal2", "normal3", "normal4", "normal5", "tense", "tense1", "tense2", "tense3",
        "tense4", "blank", "fr_view1", "fr_view3", "goodDiag", "sNapkinDiag", "noAnim", "coldDiag", "okAnim", "laugh",
        "wrapAnim", "smileAnim", "readyDiag", "fr_viewNuvi", "endLaugh"]

NUVI_POSES = {
    "thanksDiag": ("bodyBaby_mom_n_say_okcopy_466", 19, "thanks, Mom", "🙏"),
    "hNapkinDiag": ("bodyBaby_take_hard_napkin__471", 27, "this napkin?", "🧻"),
    "napkinDropAnim": ("bodyBaby_take_hard_napkin__okmom_474", 16, "OK, Mom", "👌"),
    "fr_tenseDown": ("bodyBabywatchtense_Dwncopy_476", 12, "he cries...", "😟"),
    "fingerClapAnim": ("bodyBabythinkinganimation__468", 12, "snaps her fingers", "🫰"),
    "mirrorDiag": ("bodyBaby_Take_mirror_477", 22, "shows the mirror", "🪞", {"fr_loop": 9}),
    "sorryAnim": ("bodyBaby_mom_n_sorry_484", 17, "sorry!", "🙇‍♀️"),
    "cameraAnim": ("bodyBaby_wid_camera_479", 35, "takes a photo", "📷"),
    "yesDiag": ("bodyBaby_mom_n_say_yes_481", 16, "sure!", "👍"),
}
NUVI1_POSES = {
    "openAnim": ("bodyBaby_Hold_Tab_449", 13, "opens the tap", "🚰"),
    "holdLoopAnim": ("bodyBaby_Hold_Tab_Loop_453", 9, "holds the tap", "🚰"),
    "closeTapAnim": ("bodyBaby_Leave_Tab_454", 9, "closes the tap", "🚰"),
    "showerAnim": ("bodyBaby_Take_Tap_455", 37, "the shower", "🚿", {"fr_loop": 17, "fr_go": 23}),
}
MOM_POSES = {
    "goodDiag": ("mom_talk_to_nuvuucopy2_421", 17, "good girl", "💬"),
    "sNapkinDiag": ("momcomenonuvi_430", 41, "the soft one!", "🙅‍♀️"),
    "noAnim": ("momcome_say_copy_432", 17, "no, not the shower!", "🙅‍♀️"),
    "coldDiag": ("momcome_say__433", 45, "it's cold for him", "🥶"),
    "okAnim": ("momcomeok_447", 26, "it's OK", "👌"),
    "wrapAnim": ("mom_Wid_Rufo_cloth_drop_434", 30, "wraps Rufo", "🌯"),
    "smileAnim": ("mom_Wid_Rufo_simle_442", 17, "smiles for the photo", "😁"),
    "readyDiag": ("mom_say__443", 41, "ready!", "💬"),
}

SPOT_AT = [(-150, -60), (-50, -90), (50, -90), (150, -60), (-120, 20), (0, 30), (120, 20)]
DROP_AT = [(-120, -40), (0, -60), (120, -40), (-120, 40), (0, 60), (120, 40)]
CLOSE = (400, 250)   # the close-up's centre on the stage
DRY = (400, 240)     # the drying close-up's centre on the stage
RUFO2 = (690, 420)   # where the towel is spread
HEATER = (720, 180)
HINT = {3: RUFO2, 5: (400, 390), 15: (400, 262)}


def level():
    s = {}
    s["c2Nuvi"] = character("Nuvi", NUVI, poses(NUVI_POSES, s), children=[["hit", "c2ZoneNuvi", 0, 0]])
    s["c2Nuvi1"] = character("Nuvi", NUVI1, poses(NUVI1_POSES, s), names={"showerAnim": "innerNuvi"})
    s["c2Mom1"] = character("Mom", MOM1, poses(MOM_POSES, s), box=(104, 130), names={"smileAnim": "innerMom"},
                            children=[["hit1", "c2ZoneMom", 0, 0]])
    s["c2Mom3"] = character("Mom", ["blank", "dropAnim"],
                            poses({"dropAnim": ("mom_drop_rufo__425", 21, "puts Rufo in the tub", "🛁")}, s),
                            box=(104, 130))
    s["c2Mom2"] = character("Mom", ["blank"], box=(104, 130))
    s["c2ZoneNuvi"] = zone(90, 110)
    s["c2ZoneMom"] = zone(100, 130)
    tub_looks = {"1": {"emoji": "🛁"}, "2": {"emoji": "🛁💧", "caption": "filling"}, "3": {"emoji": "🛁🌊", "caption": "full"},
                 "4": {"emoji": "🛁👶", "caption": "Rufo in the tub"}, "5": {"emoji": "🛁😄", "caption": "Rufo laughs"},
                 "7": {"emoji": "🛁😭", "caption": "Rufo cries"}, "11": {"emoji": "🛁😢", "caption": "cold water"},
                 "12": {"emoji": "🛁👶", "caption": "Rufo in the tub"}}
    s["MC_Rufo_wid_Bathtub_490"] = {"frames": 12, "look": {"emoji": "🛁", "box": [170, 100], "caption": "bathtub",
                                                           "captionSize": 11},
                                    "frameLooks": tub_looks, "children": [["outFoam", "c2Foam", 50, -40],
                                                                          ["", "rufo_normal_wid_Water_P_563", -50, -40,
                                                                           {"at": 4}]]}
    s["c2Foam"] = prop("🫧", "", box=(30, 30), stop=False, mouseEnabled=False)
    s["rufo_normal_wid_Water_P_563"] = prop("💦", "", box=(26, 26), stop=False)
    s["Mc_Heaterzoom_in_out_527"] = {"frames": 8, "labels": {"end": 4},
                                     "look": {"emoji": "♨️", "box": [70, 70], "caption": "heater", "captionSize": 11},
                                     "frameLooks": {"2-8": {"shape": "roundRect", "fill": "#fff3e0", "stroke": "#c08040",
                                                            "emoji": "♨️", "caption": "warm heater",
                                                            "box": [400 - HEATER[0] - 150, 250 - HEATER[1] - 110, 300, 220]}},
                                     "children": [["mc", "c2HeaterPanel", 400 - HEATER[0], 262 - HEATER[1], {"from": 2}]]}
    s["c2HeaterPanel"] = {"children": [["btn1", "c2HeaterSwitch", 0, 0]]}
    s["c2HeaterSwitch"] = prop("🔘", "switch", box=(60, 60), stop=False)
    s["c2Tap"] = prop("🚰", "tap", box=(60, 60), mouseEnabled=False)
    s["c2Shower"] = prop("🚿", "shower", box=(60, 60), mouseEnabled=False)
    s["c2Towel"] = prop(drawn("towel"), "towel", box=(56, 56), mouseChildren=False)
    s["c2Wrap"] = prop("🧣", "wrap cloth", box=(56, 56), mouseChildren=False)
    s["c2HardNapkin"] = prop("🧻", "napkin", box=(50, 50), mouseChildren=False)
    s["c2Mirror"] = prop("🪞", "mirror", box=(50, 50), mouseChildren=False)
    s["c2Camera"] = prop("📷", "camera", box=(50, 50), mouseChildren=False)
    s["c2Shampoo"] = prop("🧴", "shampoo", box=(50, 50), mouseChildren=False)
    s["c2DryCloth"] = prop(drawn("cloth"), "drying cloth", box=(56, 44), mouseChildren=False)
    s["c2Washcloth"] = prop("🧽", "washcloth", box=(50, 50), mouseChildren=False)
    s["washcloth_Pcopy_569"] = {"children": [["sNapkin", "c2WashclothArt"]]}
    s["c2WashclothArt"] = prop("🧽", "washcloth", box=(50, 50), stop=False)
    s["c2WetWashcloth"] = prop("🧽💧", "wet washcloth", box=(60, 50), stop=False, mouseEnabled=False)
    s["c2Baby"] = prop("👶", "Rufo", box=(60, 60), frames=2, mouseEnabled=False, frame_looks={"2": {"emoji": "👶🧣"}})
    s["c2Dustbin"] = prop("🗑️", "dustbin", box=(56, 56), mouseEnabled=False)
    s["Chaddi_Pcopy_565"] = {"children": [["Ddiper", "c2DiaperArt"]]}
    s["c2DiaperArt"] = prop("🩲", "nappy", box=(36, 36), stop=False)
    s["c2TowelSpread"] = {"frames": 5, "labels": {"blank": 5}, "actions": {"1": "stop"},
                          "look": {"emoji": "🟦", "box": [120, 60], "caption": "towel", "captionSize": 11},
                          "frameLooks": {"2": {"emoji": "🟦👶", "caption": "Rufo on the towel"},
                                         "3": {"emoji": "🟦😄", "caption": "Rufo dry"},
                                         "4": {"emoji": "🟦👶", "caption": "drying"}, "5": {"emoji": "", "caption": ""}},
                          "children": [["mc", "MC_Zoom_in_zoom_out_547", DRY[0] - RUFO2[0], DRY[1] - RUFO2[1], {"at": 4}]]}
    s["c2Drop"] = {"frames": 9, "labels": {"end": 9}, "actions": {"1": "stop"}, "mouseEnabled": False,
                   "look": {"emoji": "💧", "box": [40, 40]}, "frameLooks": {"5-8": {"emoji": "💦"}, "9": {"emoji": "✨"}}}
    s["c2DryPatch"] = {"children": [["w" + str(i + 1), "c2Drop", x, y] for i, (x, y) in enumerate(DROP_AT)]}
    s["c2DryArea"] = {"children": [["mc11", "c2DryPatch"]]}
    s["MC_Zoom_in_zoom_out_547"] = {"frames": 5, "mouseEnabled": False, "mouseChildren": False,
                                    "look": {"shape": "roundRect", "fill": "#eef7ff", "stroke": "#80a0c0",
                                             "box": [420, 240]},
                                    "children": [["", "c2CloseBaby"], ["mc1", "c2DryArea"]]}
    # The close-up of the tub.
    s["c2Spot"] = {"frames": 3, "actions": {"1": "stop"}, "mouseEnabled": False,
                   "look": {"shape": "ellipse", "fill": "#ffe8d8", "box": [40, 40]},
                   "children": [["", "Mc_Lotion_03copy2_587", 0, 0, {"at": 2}], ["mc", "c2Rub", 0, 0, {"at": 3}]]}
    s["Mc_Lotion_03copy2_587"] = prop("🧴", "", box=(28, 28), frames=12, stop=False, mouseEnabled=False)
    s["c2Rub"] = {"frames": 9, "actions": {"1": "stop"}, "mouseEnabled": False,
                  "look": {"emoji": "⚪", "box": [30, 30]}, "frameLooks": {"5-8": {"emoji": "🫧"}, "9": {"emoji": "🫧🫧"}}}
    s["c2FoamSpot"] = {"frames": 9, "labels": {"end": 9}, "actions": {"1": "stop"}, "mouseEnabled": False,
                       "look": {"emoji": "", "box": [30, 30], "caption": ""},
                       "frameLooks": {"5-8": {"emoji": "🫧"}, "9": {"emoji": "✨"}}}
    s["clothdip_580"] = {"frames": 11, "mouseEnabled": False, "children": [["sNapkin", "c2WashclothArt", 0, 0]],
                         "look": {"emoji": "💧", "box": [-20, -70, 40, 30]}}
    s["c2Napkin"] = {"frames": 2, "actions": {"1": "stop"}, "mouseEnabled": False,
                     "children": [["", "clothdip_580", 0, 0, {"at": 2}]]}
    s["c2CloseBaby"] = prop("👶", "", box=(150, 150), stop=False, mouseEnabled=False)
    s["c2TubWater"] = {"look": {"shape": "roundRect", "fill": "#9fd4f0", "box": [340, 60], "emoji": "🌊",
                                "caption": "tub water", "captionSize": 11}, "mouseEnabled": False}
    s["hghghgfer_581"] = prop("💦", "", box=(60, 40), frames=10, stop=False, mouseEnabled=False)
    spots = [["W" + str((i + 1) * 11), "c2Spot", x, y, {"from": 3}] for i, (x, y) in enumerate(SPOT_AT)]
    foam = [["FW" + str((i + 1) * 11), "c2FoamSpot", x, y, {"from": 1, "to": 5}] for i, (x, y) in enumerate(SPOT_AT)]
    foam2 = [["FW" + str((i + 1) * 11), "c2FoamSpot2", x, y, {"from": 6}] for i, (x, y) in enumerate(SPOT_AT)]
    s["c2FoamSpot2"] = {"frames": 9, "labels": {"end": 9}, "actions": {"1": "stop"}, "mouseEnabled": False,
                        "look": {"emoji": "🫧", "box": [30, 30]}, "frameLooks": {"5-8": {"emoji": "💧"}, "9": {"emoji": "✨"}}}
    s["MC_Rufo_wid_Bathtubzoom_577"] = {
        "frames": 6,
        "look": {"shape": "roundRect", "fill": "#e4f4ff", "stroke": "#7ab0d8", "box": [720, 400],
                 "caption": "close-up of the tub", "captionSize": 13},
        "children": [["", "c2CloseBaby", 0, -20], ["", "c2TubWater", 0, 140],
                     ["", "hghghgfer_581", 0, -120, {"at": 2}],
                     ["napkin", "c2Napkin", 0, 140],
                     ["sNapkin", "c2WashclothArt", -280, -100],
                     ["shampoo", "c2Shampoo", 280, -100]] + spots + foam + foam2}
    s["c2Wishes2H"] = hint_labels(["openTap", "wantNapkinH", "wantMirror", "wantShower", "wantTowel", "wantCamera"],
                                  {"openTap": ("👆👧", "open the tap"), "wantShower": ("👆👧", "to the shower")})
    s["c2Wishes2M"] = hint_labels(["clickHeater", "dropRufo", "wantNapkin", "wantRufo", "wantCloth", "wantWrap",
                                   "wantRufo1"], {"dropRufo": ("👆👩", "put down Rufo"), "wantNapkin": ("🧽", "the washcloth"),
                                                   "wantCloth": (drawn("cloth"), "the drying cloth")})
    s["MC_Fedin_out_step2_556"] = bubble("c2Wishes2H")
    s["MC_Fedin_out_step2copy_560"] = bubble("c2Wishes2M")
    # Each of Rufo's wishes with a picture of what to do: the wet washcloth to wipe him with, the shampoo,
    # the hand rubbing the foam, the washcloth to take up and dip.
    s["c2BabyWishes"] = {"frames": 5, "actions": {"1": "stop"}, "mouseEnabled": False,
                         "look": {"emoji": "🧽💧", "box": [-75, -36, 150, 34], "caption": "clean me!",
                                  "captionSize": 13, "captionColor": "#3a2a5a"},
                         "frameLooks": {"2": {"emoji": "🧴", "caption": "shampoo, please"},
                                        "3": {"emoji": "🤚🫧", "caption": "rub it in"},
                                        "4": {"emoji": "🧽", "caption": "wash it off"},
                                        "5": {"emoji": "🧽💧", "caption": "clean me again"}}}
    # Rufo's bubble, its tail down at him, whole on every frame its wish shows.
    s["MC_rufo01_592"] = {"frames": 4, "labels": {"canAct": 4}, "mouseEnabled": False, "mouseChildren": False,
                          "frameLooks": {"2-4": {"shape": "roundRect", "fill": "#fffdf2", "stroke": "#b49ad0",
                                                 "box": [170, 80], "tail": [0, 62]}},
                          "children": [["hint", "c2BabyWishes", 0, 0]]}
    s["c2Hand1"] = hint_hand(HINT)
    zones = {"hitHeater": (HEATER[0], HEATER[1], 70, 70), "hitButton": (400, 262, 70, 70), "hitRufo": (RUFO2[0], RUFO2[1], 120, 60),
             "hitTub": (CLOSE[0], CLOSE[1] + 140, 320, 60), "hitTubRufo": (CLOSE[0], CLOSE[1] - 30, 130, 120),
             "hitShampoo": (CLOSE[0] + 280, CLOSE[1] - 100, 60, 60), "hitTowel": (CLOSE[0] - 280, CLOSE[1] - 100, 60, 60),
             "hitDiper": (60, 200, 50, 50), "hitDustbin": (60, 200, 60, 60)}
    for i, (x, y) in enumerate(SPOT_AT):
        zones["hitW" + str((i + 1) * 11)] = (CLOSE[0] + x, CLOSE[1] + y, 44, 44)
    for i, (x, y) in enumerate(DROP_AT):
        zones["hitW" + str(i + 1)] = (DRY[0] + x, DRY[1] + y, 44, 44)
    for name, (_, _, w, h) in zones.items():
        s["c2Zone_" + name] = zone(w, h)
    z = lambda n: [n, "c2Zone_" + n, zones[n][0], zones[n][1]]  # noqa: E731
    s["c2Room"] = room("#e8f6fb")
    s["c2CloseBack"] = {"look": {"shape": "rect", "fill": "#cfe9f5", "box": [0, 0, 800, 480]}}
    copies = [["Dcloth", "c2Towel"], ["Dcloth1", "c2Wrap"], ["DhNapkin", "c2HardNapkin"], ["Dmirror", "c2Mirror"],
              ["Dcamera", "c2Camera"], ["Dshampoo", "c2Shampoo"], ["DsNapkin", "washcloth_Pcopy_569"],
              ["Dwnapkin", "c2WetWashcloth"], ["Dcloth2", "c2DryCloth"], ["Drufo", "c2Baby"]]
    s["Step2_Cradlewee1"] = {"frames": 10, "children": [
        ["", "c2Room"], ["", "c1Floor"],
        ["", "c2Dustbin", 60, 200], ["", "Chaddi_Pcopy_565", 60, 125],
        ["heater", "Mc_Heaterzoom_in_out_527", HEATER[0], HEATER[1]],
        ["shower", "c2Shower", 330, 180],
        ["tap", "c2Tap", 470, 290],
        ["rufo1", "MC_Rufo_wid_Bathtub_490", 400, 380],
        # The things at the front edge are drawn smaller, so that their words fit under them.
        ["cloth", "c2Towel", 60, 300], ["cloth1", "c2Wrap", 60, 370],
        ["hNapkin", "c2HardNapkin", 140, 440, {"scale": 0.72}],
        ["mirror", "c2Mirror", 200, 440, {"scale": 0.72}], ["camera", "c2Camera", 760, 300],
        ["shampoo", "c2Shampoo", 60, 440, {"scale": 0.72}],
        ["cloth2", "c2DryCloth", 760, 370], ["sNapkin", "c2Washcloth", 140, 300],
        ["mom2", "c2Mom2", 620, 300], ["mom3", "c2Mom3", 470, 310],
        ["mom1", "c2Mom1", 560, 300],
        ["nuvi1", "c2Nuvi1", 300, 330],
        ["nuvi", "c2Nuvi", 240, 330],
        ["rufo2", "c2TowelSpread", RUFO2[0], RUFO2[1], {"at": 1}],
        ["", "c2CloseBack", 0, 0, {"from": 2}],
        ["rufo2", "MC_Rufo_wid_Bathtubzoom_577", CLOSE[0], CLOSE[1], {"from": 2}],
    ] + [z(n) for n in zones] + [
        ["bubbleH", "MC_Fedin_out_step2_556", 240, 200],
        ["bubbleM", "MC_Fedin_out_step2copy_560", 560, 190],
        ["bubbleRufo", "MC_rufo01_592", 400, 100],
    ] + hud(panel=False) + [[name, symbol, -300, 0] for name, symbol in copies] + [
        ["hand1", "c2Hand1", 0, 0],
        ["levelUp", "Levelup_381", 400, 240],
        ["bigHand", "c1HandCursor", -300, 0],
    ]}
    return s
