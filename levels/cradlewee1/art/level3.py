"""Level 3: the brother's room, with the lotion close-up and the zoom on his hands."""

from common import bubble, character, drawn, hint_hand, hint_labels, hud, pose, prop, room, zone
from level1 import poses

NUVI = ["normal", "watch", "tense", "sobbing", "cheekAnim", "readyDiag", "thumbsUpAnim", "fr_viewDown1",
        "tickleAnim", "bigNailDiag", "nailDiag", "listenAnim", "holdCorrectNail", "thankDiag", "laugh",
        "fr_tenseDown", "fr_view1", "combDiag", "combAnim", "clap2", "wowCuteAnim", "hurrayAnim", "endLaugh"]
MOM1 = ["blank", "comeAnim", "normal", "tense"]
MOM2 = ["blank", "normal", "normal1", "tense", "tense1", "nailDiag", "niceDiag", "brushDiag", "laugh", "laugh1",
        "milkAnim"]
RUFO = ["normal", "normal1", "normal2", "normal3", "normal4", "normal5", "normal6", "normal7", "normal8",
        "normal10", "normal9", "wrapAnim", "cry", "blank"]
RUFO_LOOKS = {"normal": "🌯", "normal1": "", "normal2": "🩲", "normal3": "🩲👖", "normal4": "🩲👗",
              "normal5": "👕", "normal6": "👕🧢", "normal7": "👕🧤", "normal8": "👕🧢🧤", "normal10": "👕🧢🧤🧦",
              "normal9": "🌯🧢", "wrapAnim": "🌯", "cry": "😭"}

NUVI_POSES = {
    "cheekAnim": ("bodyBaby_Shewilltouchhischeekcopy3_649", 23, "touches his cheek", "🥰", {"fr_loop": 6}),
    "readyDiag": ("bodyBaby_Talk_To_User_651", 44, "let's get him ready", "🗨️"),
    "thumbsUpAnim": ("bodyBaby_Thumbsup_652", 17, "thumbs up", "👍"),
    "fr_viewDown1": ("bodyBabynormal_Look_At_Rufocopy2_669", 13, "looks at Rufo", "👀"),
    "tickleAnim": ("bodyBaby_do_tickling_659", 57, "tickles Rufo", "🤭"),
    "bigNailDiag": ("bodyBaby_Shockingexpression_660", 70, "his nails are long!", "😱"),
    "nailDiag": ("bodyBaby_cutting_nails__661", 22, "cut them?", "✂️"),
    "holdCorrectNail": ("bodyBabynormal_Look_at_Momcopy_663", 13, "holds the cutter", "✂️"),
    "thankDiag": ("bodyBaby_mom_n_say_Thankyou_666", 20, "thank you, Mom", "🙏"),
    "combDiag": ("bodyBaby_Look_at_rufo_wid_cobe_676", 41, "combs Rufo", "🪮"),
    "combAnim": ("bodyBabynormalcomb_644", 32, "Mom combs her hair", "🪮"),
    "wowCuteAnim": ("bodyBaby_Rufoislookingsocute_678", 30, "he looks so cute", "🥰"),
    "hurrayAnim": ("bodyBabyhurray_640", 28, "hurray!", "🎉"),
}
MOM_POSES = {
    "nailDiag": ("mom_setting_Pose_No_Animation_612", 59, "not that one", "🙅‍♀️"),
    "niceDiag": ("mom_setting_Pose_nice_613", 22, "nice!", "👏"),
    "brushDiag": ("mom_setting_Pose_nicecopy3_615", 28, "your hair too", "💬"),
    "milkAnim": ("mom_settingrufocopy_618", 11, "feeds Rufo", "🍼"),
    "laugh": ("momcomelaughing_Sitting_laf_609", 11, "laughs", "😄"),
}
RUFO_POSES = {"wrapAnim": ("bro_wid_DRess_cloth_wraping_ani_702", 8, "being wrapped", "🌯")}

NAIL_X = [-180, -140, -100, -60, -20, 20, 60, 100, 140, 180]
PATCH_AT = [(-140, -70), (0, -80), (140, -70), (-150, 0), (0, 0), (150, 0), (-140, 70), (0, 80), (140, 70)]
# Rufo, Nuvi and Mother are shown from their right side, at the body, clear of the face.
RUFO_SIDE = (432, 320, "left")
HINT = {2: (700, 420), 4: (454, 345, "left"), 5: (250, 300), 6: (585, 335, "left"), 7: RUFO_SIDE, 8: (400, 250),
        9: RUFO_SIDE, 10: RUFO_SIDE, 11: RUFO_SIDE, 12: RUFO_SIDE, 13: RUFO_SIDE, 14: (725, 305, "left")}
CUPBOARD = {"socks": (73, 232), "mittons": (122, 229), "cap": (62, 264), "pant": (95, 264), "dress": (132, 266),
            "diper": (76, 297), "wCloth": (124, 299)}
ITEM_LOOK = {"socks": "🧦", "mittons": "🧤", "cap": "🧢", "pant": "👖", "dress": "👗", "diper": "🩲", "wCloth": drawn("cloth")}
CUPBOARD_AT = (100, 265)


def level():
    s = {}
    s["c3Nuvi"] = character("Nuvi", NUVI, poses(NUVI_POSES, s), children=[["hit", "c3ZoneNuvi", 0, 0]])
    s["c3Mom1"] = character("Mom", MOM1, poses({"comeAnim": ("MC_Mom_zippan_step3_638", 5, "walks in", "🚶‍♀️")}, s),
                            box=(100, 130))
    s["c3Mom2"] = character("Mom", MOM2, poses(MOM_POSES, s), box=(100, 120))
    rufo = character("Rufo", RUFO, poses(RUFO_POSES, s), box=(90, 60))
    for i, label in enumerate(RUFO, start=1):
        if label in RUFO_LOOKS:
            rufo["frameLooks"][str(i)] = {"emoji": "👶" + RUFO_LOOKS[label]}
    s["c3Rufo"] = rufo
    s["c3ZoneNuvi"] = zone(90, 110)
    # Expression poses that no step of the chain asks for by name; their end runs expDone all the same.
    s["bodyBabylaughcopy2_657"] = pose(11, "laughs", "😄")
    s["bodyBabylaughcopy3_658"] = pose(11, "claps", "👏")
    s["bodyBaby_Flankiss_656"] = pose(16, "blows a kiss", "😘")
    # The cupboard: items at their shelves' points, doors over them while it is shut.
    items = [[name, "c3Item_" + name, x - CUPBOARD_AT[0], y - CUPBOARD_AT[1]] for name, (x, y) in CUPBOARD.items()]
    s["Mc_Cubbord_625"] = {"frames": 2, "look": {"shape": "rect", "fill": "#c8a07a", "stroke": "#7a5a3a",
                                                  "box": [120, 120], "caption": "cupboard", "captionSize": 11},
                           "children": items + [["", "c3Doors", 0, 0, {"at": 1}]]}
    s["c3Doors"] = {"look": {"shape": "rect", "fill": "#b08860", "stroke": "#7a5a3a", "box": [116, 116],
                             "emoji": "🚪"}, "mouseEnabled": False}
    for name, emoji in ITEM_LOOK.items():
        s["c3Item_" + name] = prop(emoji, "", box=(30, 30), stop=False, mouseEnabled=False)
        copy = "D" + name
        if name == "diper":
            s["Ddiper_763"] = prop(emoji, "nappy", box=(50, 50), stop=False)
        else:
            s["c3Copy_" + name] = prop(emoji, "", box=(50, 50), stop=False, mouseEnabled=False)
    s["crib_02step3__679"] = {"look": {"shape": "roundRect", "fill": "#e9c9a0", "stroke": "#a07850",
                                       "box": [200, 90], "caption": "crib", "captionSize": 11},
                              "children": [["innerRufo", "c3CribToy", -80, -30], ["innnerRufo", "c3CribToy", 80, -30]]}
    s["c3CloseBaby"] = prop("👶", "", box=(220, 220), stop=False, mouseEnabled=False)
    s["c3CloseBack"] = {"look": {"shape": "rect", "fill": "#f7e8ef", "box": [0, 0, 800, 480]}}
    # Nuvi in the close-up, beside the face, under the tail of her bubble: the close-up covers her place.
    s["c3NuviClose"] = {"look": {"emoji": "👧", "box": [96, 110]}, "mouseEnabled": False}
    s["c3CribToy"] = prop("🧸", "", box=(26, 26), stop=False)
    s["c3Table"] = prop("", "table", box=(80, 30), mouseEnabled=False)
    s["c3Table"]["look"].update({"shape": "roundRect", "fill": "#c89a68", "stroke": "#8a6a48"})
    s["c3Basket"] = prop("🧺", "basket", box=(70, 60), frames=2, mouseEnabled=False,
                         frame_looks={"2": {"emoji": "🧺🌯", "caption": "basket: cloth"}})
    s["Mc_Feedingbottle_152"] = prop("🍼", "milk", box=(56, 56), frames=2, stop=False,
                                     frame_looks={"2": {"caption": "empty bottle"}})
    s["c3Comb"] = prop("🪮", "Nuvi's comb", box=(50, 50), mouseChildren=False)
    # the baby's own soft brush, drawn apart from Nuvi's comb: the one her bubble shows is the one she wants
    s["c3BabyComb"] = prop(drawn("babybrush"), "baby brush", box=(44, 44), mouseChildren=False)
    s["c3Cutter"] = prop("✂️", "cutter", box=(50, 50), mouseChildren=False)
    s["c3SmallCutter"] = prop("💅✂️", "small cutter", box=(56, 32), mouseChildren=False)
    s["c3Lotion"] = prop("🧴", "lotion", box=(50, 50), mouseChildren=False, frames=2,
                         frame_looks={"2": {"caption": "used lotion"}})
    s["c3Cloth"] = prop("🌯", "wrap cloth", box=(56, 56), stop=False, mouseEnabled=False)
    s["c3Mom"] = prop("👩", "Mom", box=(64, 64), stop=False, mouseEnabled=False)
    s["c3Baby"] = prop("👶", "Rufo", box=(60, 60), frames=2, mouseEnabled=False)
    s["c3Powder"] = prop("🧂", "powder", box=(50, 50), stop=False, mouseEnabled=False)
    s["c3Puff"] = prop("🧽", "puff", box=(50, 50), stop=False, mouseEnabled=False)
    s["c3Milk"] = prop("🍼", "milk", box=(50, 50), stop=False, mouseEnabled=False)
    # The powder and the puff as they are used on the close-up face: the words stay above it, on their clip.
    s["c3PowderShaken"] = prop("🧂", "", box=(50, 50), stop=False, mouseEnabled=False)
    s["c3PuffDabbed"] = prop("🧽", "", box=(50, 50), stop=False, mouseEnabled=False)
    # The lotion close-up.
    s["c3Rub"] = {"frames": 9, "labels": {"end": 7}, "actions": {"1": "stop"}, "mouseEnabled": False,
                  "look": {"emoji": "⚪", "box": [36, 36], "caption": "rub", "captionSize": 9},
                  "frameLooks": {"4-6": {"emoji": "🫧"}, "7-9": {"emoji": "✨", "caption": "done"}}}
    s["Mc_Lotion_03_687"] = prop("💧", "", box=(30, 30), frames=8, stop=False, mouseEnabled=False)
    s["c3Patch"] = {"frames": 3, "actions": {"1": "stop"}, "mouseEnabled": False, "mouseChildren": False,
                    "look": {"shape": "ellipse", "fill": "#ffe4d0", "stroke": "#e0a080", "box": [44, 44]},
                    "children": [["", "Mc_Lotion_03_687", 0, 0, {"at": 2}], ["mc", "c3Rub", 0, 0, {"at": 3}]]}
    s["fgfghh_768"] = {"frames": 18, "mouseEnabled": False,
                       "look": {"emoji": "", "box": [-40, -150, 80, 30], "caption": "powder", "captionSize": 11},
                       "children": [["Dpowder", "c3PowderShaken", 0, -100],
                                    ["", "Mc_Powder_03_692", 0, -60, {"to": 17}]]}
    s["Mc_Powder_03_692"] = prop("☁️", "", box=(40, 40), frames=29, stop=False, mouseEnabled=False)
    s["gfgfgf_770"] = {"frames": 16, "mouseEnabled": False,
                       "look": {"emoji": "", "box": [-40, -150, 80, 30], "caption": "puff", "captionSize": 11},
                       "children": [["sponge", "c3PuffDabbed", 0, -100]]}
    patches = [["W" + str(i + 1), "c3Patch", x, y] for i, (x, y) in enumerate(PATCH_AT)]
    s["MC_Rufostep3_764"] = {"frames": 4, "look": {"shape": "roundRect", "fill": "#fff1f6", "stroke": "#d8a0b8",
                                                   "box": [700, 380], "caption": "close-up of Rufo", "captionSize": 13},
                             "children": [["", "c3CloseBaby"], ["nuvi", "c3NuviClose", 200, 80]] + patches + [
                                 ["lotion", "c3Lotion", -280, -140],
                                 ["powder", "c3Powder", -280, 130, {"from": 2}],
                                 ["sponge", "c3Puff", 280, 130, {"from": 2}],
                                 ["", "fgfghh_768", 0, 0, {"at": 3}],
                                 ["", "gfgfgf_770", 0, 0, {"at": 4}]]}
    # The zoom on the brother's hands.
    s["middlenailcutleftcopy_729"] = {"frames": 12, "look": {"emoji": "💅", "box": [36, 50]},
                                      "frameLooks": {"2-11": {"emoji": "✂️"}, "12": {"emoji": "✨"}}}
    s["c3SmallNail"] = {"frames": 12, "actions": {"1": "stop"}, "mouseEnabled": False,
                        "look": {"emoji": "💅", "box": [18, 18]}, "frameLooks": {"12": {"emoji": "✨"}}}
    s["middlenail_734"] = {"look": {"caption": "overview", "captionSize": 9, "box": [220, 24]},
                           "children": [["nail" + str(i + 1), "c3SmallNail", x / 2, 0] for i, x in enumerate(NAIL_X)]}
    s["Mc_nailshand2_716"] = {"frames": 10, "look": {"shape": "roundRect", "fill": "#fff6e8", "stroke": "#c0a080",
                                                     "box": [480, 220], "caption": "Rufo's hands", "captionSize": 12},
                              "children": [["lHand", "c3Hand", -120, -40], ["rHand", "c3Hand", 120, -40],
                                           ["leftbraclet", "c3Bracelet", -120, -80],
                                           ["rightbraclet", "c3Bracelet", 120, -80],
                                           ["cuttingAnim2", "c3Bracelet", 0, -80, {"visible": False}]]
                              + [["nail" + str(i + 1), "middlenailcutleftcopy_729", x, 30] for i, x in enumerate(NAIL_X)]
                              + [["nailMc", "middlenail_734", 0, 90, {"from": 6}]]}
    s["c3Hand"] = prop("🤲", "", box=(60, 50), stop=False, mouseEnabled=False)
    s["c3Bracelet"] = prop("📿", "", box=(26, 26), stop=False, mouseEnabled=False)
    s["Symbol12_715"] = {"frames": 2, "children": [["nailZoom", "Mc_nailshand2_716", 0, 0, {"at": 2}]]}
    s["Symbol13copy2_767"] = prop("🖼️", "picture", box=(60, 50), stop=False)
    s["Symbol46_752"] = prop("🪟", "window", box=(80, 70), stop=False)
    s["c3Wishes3H"] = hint_labels(["clickMe", "removeWrap", "wantLotion", "applyLotion", "wantPowder", "wantSponge",
                                   "openCupboard", "wantDiper", "wantDress", "wantPant", "tickleRufo", "seeNail",
                                   "wantNailCutter", "wantComb", "wantMittons", "wantCap", "wantSocks", "wantWcloth"],
                                  {"clickMe": "👆👧", "removeWrap": "✋🌯", "seeNail": ("👆👶", "look at the nails"),
                                   "tickleRufo": ("👆👧", "tickle Rufo"), "wantPant": "👖", "wantWcloth": drawn("cloth"),
                                   "applyLotion": ("🤚🧴", "put on the lotion"), "wantPowder": "🧂",
                                   "wantComb": (drawn("babybrush"), "the baby brush")})
    # the mother asks for the small cutter for the nails, drawn apart from the big one Nuvi brought
    s["c3Wishes3M"] = hint_labels(["pickMe", "wantNailCutter", "wantRufo", "wantMilk", "dropRufo", "wantComb"],
                                  {"wantNailCutter": ("💅✂️", "the small cutter"), "wantComb": ("🪮", "Nuvi's comb")})
    # Nuvi's bubble stands up to her right, clear of the close-up's lotion patches, and points down at her.
    s["MC_Fedin_out_step3nuvu_735"] = bubble("c3Wishes3H", tail=(-65, 97))
    s["MC_Fedin_out_step3mom_740"] = bubble("c3Wishes3M")
    s["c3Hand1"] = hint_hand(HINT)
    zones = {"hitBasket": (700, 420, 80, 70), "hitCupboard": (100, 265, 130, 130), "hitS1": (98, 231, 110, 30),
             "hitS2": (98, 265, 110, 32), "hitS3": (100, 298, 110, 30), "hitHand": (430, 340, 44, 36),
             "hitMom": (250, 300, 110, 130), "hitMom1": (250, 300, 100, 120), "hitRufo": (400, 250, 160, 160),
             "hitSponge": (680, 380, 60, 60), "hitPowder": (120, 380, 60, 60), "hitRufo1": (400, 325, 130, 70),
             "hitMomRufo": (262, 320, 60, 44)}
    for i, (x, y) in enumerate(PATCH_AT):
        zones["hitW" + str(i + 1)] = (400 + x, 250 + y, 48, 48)
    for name, (_, _, w, h) in zones.items():
        s["c3Zone_" + name] = zone(w, h)
    z = lambda n: [n, "c3Zone_" + n, zones[n][0], zones[n][1]]  # noqa: E731
    order = ["hitCupboard", "hitS1", "hitS2", "hitS3", "hitBasket", "hitMom", "hitMom1", "hitMomRufo", "hitRufo1",
             "hitHand", "hitRufo", "hitPowder", "hitSponge"] + ["hitW" + str(i) for i in range(1, 10)]
    s["c3Room"] = room("#f3eefc")
    copies = [["Dcloth", "c3Cloth"], ["Dlotion", "c3Lotion"], ["Dpowder", "c3Powder"], ["Dsponge", "c3Puff"],
              ["Ddiper", "Ddiper_763"], ["Ddress", "c3Copy_dress"], ["Dpant", "c3Copy_pant"], ["Dcap", "c3Copy_cap"],
              ["Dmittons", "c3Copy_mittons"], ["Dsocks", "c3Copy_socks"], ["DwCloth", "c3Copy_wCloth"],
              ["Dmom", "c3Mom"], ["Drufo", "c3Baby"], ["DnailCutter", "c3Cutter"], ["DnailCutter1", "c3SmallCutter"],
              ["Dmilk", "c3Milk"], ["Dcomb", "c3Comb"], ["DbComb", "c3BabyComb"]]
    s["Step3_Cradlewee1"] = {"frames": 10, "actions": {"1": "stop", "10": "stop"}, "children": [
        ["", "c3Room"], ["", "c1Floor"],
        ["", "Symbol46_752", 560, 110], ["", "Symbol13copy2_767", 300, 110],
        ["cupboard", "Mc_Cubbord_625", CUPBOARD_AT[0], CUPBOARD_AT[1]],
        ["", "crib_02step3__679", 400, 345],
        ["rufo", "c3Rufo", 400, 318],
        ["table1", "c3Table", 310, 420],
        ["basket", "c3Basket", 700, 420],
        ["lotion", "c3Lotion", 225, 440],
        ["milk", "Mc_Feedingbottle_152", 640, 440],
        # the two combs side by side, each named under it, and the big cutter by the milk
        ["comb", "c3Comb", 140, 430],
        ["bComb", "c3BabyComb", 55, 430],
        ["nailCutter", "c3Cutter", 585, 425],
        ["nailCutter1", "c3SmallCutter", 768, 360],  # clear of the mother standing at the window
        ["mom2", "c3Mom2", 250, 300],
        ["mom1", "c3Mom1", 700, 300],
        ["nuvi", "c3Nuvi", 560, 330],
        ["", "c3CloseBack", 0, 0, {"from": 2}],
        ["rufo1", "MC_Rufostep3_764", 400, 250, {"from": 2}],
        ["zoomMc", "Symbol12_715", 400, 250],
    ] + [z(n) for n in order] + [
        ["bubbleH", "MC_Fedin_out_step3nuvu_735", 665, 185],
        ["bubbleM", "MC_Fedin_out_step3mom_740", 250, 165],
    ] + hud() + [[name, symbol, -700, 0] for name, symbol in copies] + [
        ["hand1", "c3Hand1", 0, 0],
        ["levelUp", "Levelup_381", 400, 240],
        ["bigHand", "c1HandCursor", -300, 0],
    ]}
    return s
