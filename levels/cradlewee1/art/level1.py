"""Level 1: the nursery at sunrise."""

from common import bubble, character, drawn, hint_hand, hint_labels, hud, pose, prop, room, zone

NUVI = ["blank", "comeAnim", "normal", "watch", "tense", "sobbing", "view1", "view2", "view3", "view4",
        "laugh", "laugh1", "endLaugh", "morningDiag", "wakeUpDiag", "thinkAnim", "rattleAnim", "sorryDiag",
        "callMomAnim", "lookRufo"]
MOM = ["blank", "comeAnim", "normal", "normal1", "normal2", "normal3", "tense", "tense1", "tense2", "tense3",
       "view1", "loveAnim", "removeClothAnim", "readyDiag", "endLaugh"]
RUFO = ["sleep", "blank", "mom", "cry", "sob"]

NUVI_POSES = {
    "comeAnim": ("bodyBaby_Zip_pan_275", 4, "walks in", "🚶‍♀️"),
    "view4": ("bodyBabylookonlittlebaby_277", 55, "talks to the baby", "🗨️"),
    "morningDiag": ("bodyBabygivelollypop_278", 28, "good morning!", "🌞"),
    "wakeUpDiag": ("bodyBaby_Clap_Ani_289", 65, "claps: wake up!", "👏"),
    "thinkAnim": ("bodyBabythinks_290", 13, "thinks", "💭"),
    "rattleAnim": ("bodyBaby_Playrattle_294", 25, "shakes the rattle", "🪇"),
    "view1": ("bodyBaby_Look_at_rufo_295", 12, "looks at Rufo", "👀"),
    "view2": ("bodyBaby_Look_at_rufocopy4_297", 11, "looks at Rufo", "👀"),
    "sorryDiag": ("bodyBaby_Holdinearswithher_302", 19, "holds her ears", "🙉"),
    "callMomAnim": ("bodyBabynuvipreparedbrotherbed_303", 22, "calls Mom", "📣"),
}
MOM_POSES = {
    "comeAnim": ("MC_Mom_zippan_225", 5, "walks in", "🚶‍♀️"),
    "loveAnim": ("mom_Wid_Rufo_228", 23, "cuddles Rufo", "🤗", {"fr_loop": 5}),
    "removeClothAnim": ("mom_Wid_Rufo_cloth_Rremoving_235", 26, "takes the towel off", drawn("towel")),
    "readyDiag": ("mom_wid_rufo_n_say_248", 57, "all ready!", "💬"),
}
RUFO_POSES = {"sleep": ("bro_side_babynormalsleep_333", 21, "asleep", "💤")}


def poses(table, symbols):
    placed = {}
    for label, entry in table.items():
        name, frames, caption, emoji = entry[:4]
        labels = entry[4] if len(entry) > 4 else None
        children = entry[5] if len(entry) > 5 else None
        symbols[name] = pose(frames, caption, emoji, labels=labels, children=children)
        placed[label] = name
    return placed


DRESSED_RUFO_Y = 48  # Rufo in his mother's arms, below her own place


def level():
    s = {}
    s["c1Nuvi1"] = character("Nuvi", NUVI, poses(NUVI_POSES, s), children=[["hit", "c1ZoneNuvi1", 0, 0]])
    # Rufo in her arms in his clothes, under her face, while she asks for them off: a tap there takes them
    s["c1Mom1"] = character("Mom", MOM, poses(MOM_POSES, s), box=(104, 130),
                            children=[["hit1", "c1ZoneMom1", 0, 0],
                                      ["", "c1DressedRufo", 0, DRESSED_RUFO_Y, {"at": "normal2"}],
                                      ["", "c1DressedRufo", 0, DRESSED_RUFO_Y, {"at": "tense2"}]])
    s["c1DressedRufo"] = prop("👶👕", "", box=(60, 30), stop=False, mouseEnabled=False)
    s["c1Rufo1"] = character("Rufo", RUFO, poses(RUFO_POSES, s), box=(90, 60))
    # carried to his mother, he is in her arms: the crib draws him no more, one Rufo at a time
    s["c1Rufo1"]["frameLooks"][str(RUFO.index("mom") + 1)] = {"emoji": "", "caption": ""}
    s["c1ZoneNuvi1"] = zone(90, 110)
    s["c1ZoneMom1"] = zone(100, 130)
    s["gfgfg_207"] = prop("🌙", "window", box=(120, 90), frames=18, stop=False,
                          frame_looks={"2-17": {"emoji": "🌅", "caption": "sunrise"}, "18": {"emoji": "☀️"}})
    s["c1LightMc"] = prop("🌑", "light off", box=(60, 50), frames=2, frame_looks={"2": {"emoji": "💡", "caption": "light on"}})
    s["c1Lamp"] = prop("💡", "lamp on", box=(56, 56), frames=2, frame_looks={"2": {"emoji": "🌙", "caption": "lamp off"}})
    s["c1Switch"] = prop("🔲", "switch", box=(56, 60), frames=3, mouseChildren=False,
                         frame_looks={"2": {"emoji": "🔳"}, "3": {"emoji": "🔲"}})
    s["c1HangingToy"] = prop("🎠", "toy", box=(60, 50), mouseEnabled=False)
    s["c1CribBed"] = {"look": {"shape": "roundRect", "fill": "#e9c9a0", "stroke": "#a07850", "box": [190, 90], "caption": "crib", "captionSize": 11}, "mouseEnabled": False}
    s["c1CribRail"] = {"look": {"shape": "rect", "fill": "#c9a27a", "box": [170, 8]}, "mouseEnabled": False}
    s["c1CribPost"] = {"look": {"shape": "rect", "fill": "#c9a27a", "box": [8, 80]}, "mouseEnabled": False}
    s["MC_Blanket_337"] = prop("🟦", "blanket", box=(130, 34), frames=10, stop=False, mouseEnabled=False,
                               frame_looks={"2-9": {"emoji": "🌊", "caption": "blanket comes off"},
                                            "10": {"emoji": "", "caption": ""}})
    s["c1Rattle"] = prop("🪇", "rattle", box=(60, 60), mouseChildren=False)
    s["c1Baby"] = prop("👶", "Rufo", box=(64, 64), mouseEnabled=False)
    s["c1Clothes"] = prop("👕", "clothes", box=(56, 56), mouseEnabled=False)
    s["c1Towel"] = prop(drawn("towel"), "towel", box=(56, 56), mouseEnabled=False)
    s["c1ClothPlace"] = prop("🧺", "put clothes here", box=(90, 60), mouseEnabled=False)
    s["c1Hand1"] = hint_hand({2: (60, 230), 3: (60, 230), 4: (180, 400), 5: (660, 365, "left")})
    s["c1Wishes1H"] = hint_labels(["switchOnLight", "switchOffLamp", "clickMe", "clickMe1", "wantRattle"],
                                  {"switchOnLight": "🔛🔲", "switchOffLamp": "📴🔳", "clickMe": "👆👧",
                                   "clickMe1": "👆👧"})
    s["c1Wishes1M"] = hint_labels(["moveHand", "removeBlanket", "wantRufo", "clickMe", "removeCloth"],
                                  {"moveHand": "✋👶", "clickMe": "👆👩"})
    s["MC_Fedin_out_368"] = bubble("c1Wishes1H")
    s["MC_Fedin_outcopy_370"] = bubble("c1Wishes1M")
    for name, (w, h) in {"hitRufo": (120, 60), "hitBlanket": (140, 44), "hitRufo1": (70, 50),
                         "hitCloth": (110, 70)}.items():
        s["c1Zone_" + name] = zone(w, h)
    s["Step1_Cradlewee1"] = {"children": [
        ["", "c1Room1"], ["", "c1Floor"],
        ["windowMc", "gfgfg_207", 400, 110],
        ["lightMc", "c1LightMc", 250, 80],
        ["lamp", "c1Lamp", 520, 240],
        ["button1", "c1Switch", 60, 230],
        ["hanging_toy", "c1HangingToy", 640, 180],
        ["cribP1", "c1CribBed", 640, 330],
        ["rufo", "c1Rufo1", 640, 316],
        ["cribP2", "MC_Blanket_337", 600, 352],
        ["cribP3", "c1CribRail", 640, 292],
        ["hitRufo", "c1Zone_hitRufo", 640, 316],
        ["hitBlanket", "c1Zone_hitBlanket", 640, 356],
        ["", "c1ClothPlace", 180, 400],
        ["cloth1", "c1Clothes", 180, 396],
        ["hitCloth", "c1Zone_hitCloth", 180, 400],
        ["rattle", "c1Rattle", 90, 420],
        ["towel", "c1Towel", 540, 400],
        ["mom", "c1Mom1", 470, 300],
        ["hitRufo1", "c1Zone_hitRufo1", 470, 300 + DRESSED_RUFO_Y],
        ["nuvi", "c1Nuvi1", 330, 330],
        ["bubbleH", "MC_Fedin_out_368", 330, 205],
        ["bubbleM", "MC_Fedin_outcopy_370", 480, 170],
    ] + hud() + [
        ["Drattle", "c1Rattle", -300, 0],
        ["Drufo", "c1Baby", -300, 0],
        ["Dcloth", "c1Clothes", -300, 0],
        ["hand1", "c1Hand1", 0, 0],
        ["levelUp", "Levelup_381", 400, 240],
        ["bigHand", "c1HandCursor", -300, 0],
    ]}
    s["c1Room1"] = room("#fdf1e4")
    return s
