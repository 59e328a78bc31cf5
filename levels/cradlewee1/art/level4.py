"""Level 4: the doctor's surgery."""

from common import bubble, character, hint_hand, hint_labels, hud, pose, prop, room, text, zone
from level1 import poses

NUVI = ["normal", "watch", "tense", "sobbing", "fr_viewDoctor", "fineDiag", "laugh", "laugh2", "laugh4",
        "endLaugh", "fr_viewPuppet", "touchAnim", "fr_viewMachine", "fr_viewRufo", "shockAnim", "noDiag",
        "agreeAnim", "fr_sad", "puppetAnim", "fr_viewMom", "fr_viewDoctorMedi", "noMedi", "tenseMedi",
        "fr_viewMomMedi", "niceDiag", "thankDiag", "cuteAnim", "thinkAnim"]
MOM = ["normal", "normal1", "tense", "tense1", "fr_viewDoctor", "fr_viewMachine", "fr_view1", "impDiag", "laugh",
       "laugh1", "laugh2", "pamperAnim", "okDiag", "fr_viewNuvi", "nextMonthDiag"]
DOCTOR = ["normal", "normal1", "normal2", "tense", "tense1", "tense2", "helloDiag", "fr_view1", "fr_view2",
          "laugh", "laugh1", "loveAnim", "fillAnim", "dropsAnim", "medicineDiag", "yourDiag", "likeDiag"]
RUFO = ["blank", "normal", "fr_open", "fr_diper", "injectAnim", "injectCry", "injectSob", "bandage", "fr_sob",
        "fr_cry1", "fr_laugh"]

NUVI_POSES = {
    "fineDiag": ("bodyBaby_say_Doc_788", 29, "I'm fine!", "🗨️"),
    "fr_viewPuppet": ("bodyBabynorma_Step4copy2_784", 11, "looks at the puppet", "👀"),
    "niceDiag": ("bodyBaby_say_Doc_Nic_P_789", 33, "nice puppet!", "🤩"),
    "thankDiag": ("bodyBaby_say_Doc_Thankyou_790", 22, "thank you!", "🙏"),
    "touchAnim": ("bodyBabynorma_Step4touch_809", 13, "touches the puppet", "🤲"),
    "cuteAnim": ("bodyBaby_itcute_810", 25, "so cute!", "🥰"),
    "shockAnim": ("bodyBaby_Shocked_791", 12, "shocked", "😱"),
    "thinkAnim": ("bodyBabythinks_Step04_793", 9, "thinks", "💭"),
    "noDiag": ("bodyBaby_No_Animation_798", 41, "no injection!", "🙅‍♀️"),
    "puppetAnim": ("bodyBaby_Show_799", 8, "puppet show", "🧸", {"fr_loop": 4}),
    "noMedi": ("bodyBaby_Wid_Step4_No_Ani_803", 11, "no medicine!", "🙅‍♀️"),
}
MOM_POSES = {
    "impDiag": ("mom_Wid_Nuvuucopy_811", 46, "it's important", "💬"),
    "pamperAnim": ("mom_wid_rufo_widout_dress_Step_02copy5_817", 13, "pampers Rufo", "🤗"),
    "okDiag": ("mom_say_ok_Step_04_824", 14, "OK, doctor", "👌"),
    "nextMonthDiag": ("mom_say_Step_04_826", 33, "see you next month", "📅"),
}
DOCTOR_POSES = {
    "helloDiag": ("doc_say_Hi_853", 65, "hello!", "👋"),
    "likeDiag": ("doc_say_You_Lik_It_858", 44, "you like it?", "🧸"),
    "loveAnim": ("doc_check_Rufo_857", 22, "checks Rufo", "🩺"),
    "fillAnim": ("doc_Injectionwithbottle_859", 17, "fills the syringe", "💉",
                 None, [["bottle1", "c4Bottle", 30, -20]]),
    "dropsAnim": ("doc_Give_drop_864", 20, "gives the drops", "💧"),
    "medicineDiag": ("doc_say_mom_868", 50, "advice for Mom", "💬"),
    "yourDiag": ("doc_say_Nuvuuuuu_869", 32, "your turn, Nuvi", "💬"),
}
RUFO_POSES = {"injectAnim": ("bro_wid_DRess_cloth_Opencopy5_834", 14, "the injection", "💉")}

# Rufo and Nuvi are shown from their right side, at the body, clear of the face.
RUFO_SIDE = (470, 390, "left")
HINT = {2: (60, 330), 3: RUFO_SIDE, 4: (740, 400), 5: (315, 335, "left"), 11: (360, 455), 12: RUFO_SIDE,
        13: (548, 330), 14: RUFO_SIDE}


def level():
    s = {}
    s["c4Nuvi"] = character("Nuvi", NUVI, poses(NUVI_POSES, s))
    s["c4Mom"] = character("Mom", MOM, poses(MOM_POSES, s), box=(104, 130),
                           children=[["hit1", "c4ZoneMom", 14, 0, {"mouseEnabled": False}]])
    s["c4Doctor"] = character("Doctor", DOCTOR, poses(DOCTOR_POSES, s), box=(104, 130),
                              children=[["hit", "c4ZoneDoctor", 0, 0, {"mouseEnabled": False}]])
    for i, label in enumerate(MOM, start=1):
        if label in ("normal1", "tense1"):
            s["c4Mom"]["frameLooks"][str(i)]["emoji"] += "👶"
    s["c4Rufo"] = character("Rufo", RUFO, poses(RUFO_POSES, s), box=(90, 60))
    s["c4ZoneMom"] = zone(100, 120)
    s["c4ZoneDoctor"] = zone(100, 130)
    s["c4Bottle"] = prop("🧴", "", box=(24, 24), stop=False, mouseEnabled=False)
    s["c4Bed"] = {"look": {"emoji": "🛏️", "shape": "roundRect", "fill": "#dfeefa", "stroke": "#7a9ab8",
                           "box": [170, 60],
                           "caption": "examination bed", "captionSize": 11}, "mouseEnabled": False}
    s["c4Machine"] = {"frames": 2, "actions": {"1": "stop"}, "mouseChildren": False,
                      "look": {"emoji": "⚖️", "box": [-40, -24, 80, 64], "caption": "weighing machine",
                               "captionSize": 11},
                      "frameLooks": {"2": {"emoji": "⚖️👶"}},
                      # the weight, written by the level, and its unit beside it on every frame (the display
                      # keeps the last weight once Rufo is off the machine)
                      "children": [text("txtWeight", "", -34, -62, w=60, h=22, size=15, align="right"),
                                   text("", "kg", 26, -62, w=34, h=22, size=15)]}
    s["c4Tray"] = prop("🧪💊", "tray", box=(90, 50), frames=3, mouseChildren=False,
                       frame_looks={"2": {"emoji": "💊"}, "3": {"emoji": "", "caption": ""}})
    s["c4Puppet"] = prop("🧸", "puppet", box=(60, 60), mouseChildren=False)
    s["c4Syringe"] = prop("💉", "syringe", box=(56, 56), frames=2, mouseChildren=False,
                          frame_looks={"2": {"caption": "filled syringe"}})
    s["c4Bandage"] = prop("🩹", "bandage", box=(56, 56), mouseChildren=False)
    s["c4Pant"] = prop("👖", "trousers", box=(56, 56), mouseChildren=False)
    s["c4Baby"] = prop("👶", "Rufo", box=(64, 64), frames=2, mouseEnabled=False,
                       frame_looks={"2": {"emoji": "👶🩹"}})
    s["c4Drops"] = prop("🧪", "drops", box=(50, 50), mouseEnabled=False)
    s["c4Medicines"] = prop("💊", "medicines", box=(50, 50), mouseEnabled=False)
    s["c4Shelf"] = prop("🪀", "toy shelf", box=(90, 50), mouseEnabled=False)
    s["c4Tick"] = {"frames": 2, "actions": {"1": "stop"}, "mouseEnabled": False,
                   "look": {"emoji": "⬜", "box": [22, 22]}, "frameLooks": {"2": {"emoji": "✅"}}}
    s["c4Notepad"] = {"mouseEnabled": False, "mouseChildren": False,
                      "look": {"shape": "rect", "fill": "#fffbe6", "stroke": "#8a7a50", "box": [60, 76],
                               "caption": "notepad", "captionSize": 10},
                      "children": [["tick1", "c4Tick", 0, -24], ["tick2", "c4Tick", 0, 0], ["tick3", "c4Tick", 0, 24]]}
    s["c4NotepadBig"] = {"mouseEnabled": False, "mouseChildren": False,
                         "look": {"shape": "rect", "fill": "#fffbe6", "stroke": "#8a7a50", "box": [200, 220],
                                  "caption": "weight · injection · drops", "captionSize": 12},
                         "children": [["tick1", "c4TickBig", 0, -60], ["tick2", "c4TickBig", 0, 0],
                                      ["tick3", "c4TickBig", 0, 60]]}
    s["c4TickBig"] = {"frames": 2, "actions": {"1": "stop"}, "mouseEnabled": False,
                      "look": {"emoji": "⬜", "box": [50, 50]}, "frameLooks": {"2": {"emoji": "✅"}}}
    s["Mc_Notpad_Zoom_in_Zoom_out_885"] = {"frames": 6, "mouseEnabled": False, "mouseChildren": False,
                                           "children": [["mc1", "c4NotepadBig"]]}
    s["c4ZoomNote"] = {"frames": 2, "actions": {"1": "stop"}, "mouseEnabled": False, "mouseChildren": False,
                       "children": [["mc1", "c4Notepad", 0, 0, {"at": 1}],
                                    ["mc", "Mc_Notpad_Zoom_in_Zoom_out_885", -340, 110, {"at": 2}]]}
    s["MC_SSS_P_896"] = prop("🗄️", "medicine cabinet", box=(80, 70), children=[["bottle1", "c4Bottle", 20, -10]])
    s["Symbol26_871"] = prop("🧴", "lotion", box=(40, 40), frames=2, children=[["bottle1", "c4Bottle", 12, 8]])
    s["c4Wishes4H"] = hint_labels(["wantPuppet", "clickMe", "wantPuppet1"], {"clickMe": "👆👧"})
    s["c4Wishes4M"] = hint_labels(["clickMe", "wantRufo", "consoleNuvi"], {"clickMe": "👆👩", "consoleNuvi": ("👆👩", "comfort Nuvi")})
    s["c4Wishes4D"] = hint_labels(["wantPuppet", "fr_weight", "fr_injection", "dropRufo", "openCloth",
                                   "removePant", "wantInjection", "giveInjection", "moveHand", "putBandage",
                                   "dropPant", "closeCloth", "giveDrops", "giveMedicines"],
                                  {"fr_weight": "👶⚖️", "fr_injection": ("👶🛏️", "Rufo on the bed"),
                                   "openCloth": ("👐👶", "open the clothes"), "moveHand": "✋👶",
                                   "closeCloth": ("🤏👶", "close the clothes"), "giveDrops": "🤲🧪",
                                   "removePant": "✋👖", "dropPant": "⬇️👖"})
    s["MC_Fedin_out_step4_887"] = bubble("c4Wishes4H")
    s["MC_Fedin_out_step4mom_889"] = bubble("c4Wishes4M")
    s["MC_Fedin_out_step4doc_891"] = bubble("c4Wishes4D")
    s["c4Hand"] = hint_hand(HINT)
    zones = {"hitPuppet": (548, 330, 60, 50), "hitPuppetPlace": (60, 330, 90, 60), "hitRufo": (180, 300, 70, 50),
             "hitMachine": (740, 400, 90, 80), "hitBed": (450, 395, 160, 60), "hitDrops": (605, 425, 44, 44),
             "hitPant": (360, 455, 70, 44), "hitInjection": (700, 330, 56, 56), "hitRufoFace": (450, 372, 60, 36)}
    for name, (_, _, w, h) in zones.items():
        s["c4Zone_" + name] = zone(w, h)
    s["c4Room"] = room("#eaf6f4")
    z = lambda n: [n, "c4Zone_" + n, zones[n][0], zones[n][1]]  # noqa: E731
    s["Step4_Cradlewee1"] = {"children": [
        ["", "c4Room"], ["", "c1Floor"],
        ["", "MC_SSS_P_896", 740, 230],
        ["", "Symbol26_871", 520, 250],
        ["", "c4Shelf", 60, 345],
        ["", "c4Bed", 450, 405],
        ["machine", "c4Machine", 740, 400],
        ["tray", "c4Tray", 620, 425],
        ["puppet1", "c4Puppet", 60, 320],
        ["pant", "c4Pant", 360, 452],
        # The puppet at the front edge and the syringe over the scales are drawn smaller, so that their
        # words fit under them.
        ["puppet", "c4Puppet", 80, 430, {"scale": 0.72}],
        ["injection", "c4Syringe", 700, 330, {"scale": 0.85}],
        ["bandage", "c4Bandage", 530, 455],
        ["rufo", "c4Rufo", 450, 378],
        ["mom", "c4Mom", 165, 290],
        ["nuvi", "c4Nuvi", 290, 330],
        ["doctor", "c4Doctor", 610, 290],
        ["zoomNote", "c4ZoomNote", 740, 120],
        z("hitPuppet"), z("hitPuppetPlace"), z("hitRufo"), z("hitMachine"), z("hitBed"), z("hitDrops"),
        z("hitPant"), z("hitInjection"), z("hitRufoFace"),
        ["bubbleH", "MC_Fedin_out_step4_887", 290, 200],
        ["bubbleM", "MC_Fedin_out_step4mom_889", 165, 150],
        ["bubbleD", "MC_Fedin_out_step4doc_891", 610, 150],
    ] + hud() + [
        ["Dpuppet", "c4Puppet", -700, 0],
        ["Dinjection", "c4Syringe", -700, 0],
        ["Dbandage", "c4Bandage", -700, 0],
        ["Dpant", "c4Pant", -700, 0],
        ["Drufo", "c4Baby", -700, 0],
        ["Ddrops", "c4Drops", -700, 0],
        ["Dmedicines", "c4Medicines", -700, 0],
        ["hand1", "c4Hand", 0, 0],
        ["levelUp", "Levelup_381", 400, 240],
        ["bigHand", "c1HandCursor", -300, 0],
    ]}
    return s
