"""Level 3: the play mat with the block tower, the sofa, the bathroom, Rufo's table, the fish tank and
the toy car."""

from scene import Scene

NUVI, NANNY, RUFO = "👧", "👩", "👶"
MOODS = ["normal", "watch", "tense", "sob"]

POSES = {
    "baby3_4sitting_blocktoy1copy3_892": (18, None), "baby3_4sitting_bskin_888": (12, None),
    "baby3_4sitting_bskinplace_890": (17, None), "baby3_4sitting_bsket_think_L3_887": (7, None),
    "baby3_4sitting_bsketlookrufo3_L3_896": (7, None),
    "baby3_4sitting_bsketnormalmouthlickinganimatiom_897": (14, None),
    "baby3_4sitting_littlepush_885": (35, {"startAgian": 3}), "baby3_4sitting_tongue_891": (12, None),
    "baby3_4sitting_littlepushcopy_925": (12, None), "baby3_4sitting_back_926": (13, None),
    "baby3_4sitting_littlepushcopy2_930": (16, None), "baby3_4sitting_bsketnormalbiscopy_932": (13, None),
    "rufo_normalblock_907": (13, None), "rufo_normalwbabybiscuitcopy_911": (14, None),
    "crawlanicopy_921": (21, None), "crawlanicopy6_944": (20, None), "crawlanicopy3_955": (25, None),
    "babycrawlnormalcopy_753": (13, None), "crawlani_755": (18, None),
    "nanny_sit_normal_thinkonsofa_802": (9, None), "nanny_sit_Shockedface2_812": (25, None),
    "nanny_side_babybiscuit_861": (12, None), "sleptdown_865": (15, None), "bathroomcome_823": (9, None),
    "nanny_side_shock_824": (11, None), "inbathroom_822": (10, None), "nanny_side_Oh_No_982": (40, None),
    "nanny_side_papercopy_988": (10, None), "nanny_side_No_989": (19, None), "ewer3_990": (14, None),
    "caranimation_829": (20, None),
}

PICTURES = {
    "H": ["h_baby1", "h_DBtoy4", "h_DBtoy5", "h_DBtoy6", "h_DBtoy1", "h_DBtoy2", "h_DBtoy3", "h_Dskin", "h_baby2",
          "h_Dbiscuit", "h_baby3", "h_baby4", "h1_DBtoy4", "h1_DBtoy5", "h1_DBtoy6", "h1_DBtoy1", "h1_DBtoy2",
          "h1_DBtoy3", "h_baby7", "h_Dpaper", "h_baby8", "think1", "think2"],
    "N": ["n_Dpencil", "n_Dmirror", "n_nanny1", "n_rufo1", "n_Dbiscuit", "n_rufo2", "n_nanny2", "click_nanny2",
          "n_bath1", "n_nanny3", "n_seperate", "n_nanny4", "n_Dmobile", "n_nanny6", "n_paper", "n_nanny7",
          "n_dustbin", "n_rufo3", "think1"],
    "M": ["m_Dtele", "m_tele1", "m_tele2", "m_rufo1", "m_rufo2", "m_rufo3", "m_rufo4", "m_Dtoy1", "click_toy1",
          "m_Dbook", "m_fish", "m_rufo5"],
}

BUBBLES = [("hintH", "hintnuviste01_481"), ("hintN", "hintnannyste01copy_496"), ("hintM", "hintrufoste01_795")]
BUBBLE_START = {"hintH": (120, 221), "hintN": (445, 71), "hintM": (588, 276)}  # over their askers
SHELF_Y = 434  # the shelf row along the bottom
BLOCKS = ["DBtoy4", "DBtoy5", "DBtoy6", "DBtoy1", "DBtoy2", "DBtoy3"]  # in the order Nuvi asks for them
# Each block its own colour, so that the one Nuvi asks for is told from the others on the floor and in the
# heap; the tower is built red first and purple last.
COLOURS = dict(zip(BLOCKS, [("🟥", "red"), ("🟧", "orange"), ("🟨", "yellow"), ("🟩", "green"), ("🟦", "blue"),
                            ("🟪", "purple")]))
WISH_PICTURES = {prefix + b: (emoji, "the %s block" % word) for b, (emoji, word) in COLOURS.items()
                 for prefix in ("h_", "h1_")}
# A block's place in the tower, in rows of three from the bottom: above the hint finger that points down
# at the heap under it, and above Nuvi's bubble by the car.
TOWER_AT = [(-18, -8), (0, -8), (18, -8), (-18, -26), (0, -26), (18, -26)]
HEAP_AT = [(-19, 9), (0, 11), (19, 8), (-10, -9), (10, -8), (0, 1)]  # where the fallen blocks lie


def block_symbol(s, block):
    """The little block a tower or the heap draws, of the block's colour."""
    name = "KM3_block_" + COLOURS[block][1]
    if name not in s.syms:
        s.sym(name, look={"emoji": COLOURS[block][0], "box": [18, 18]}, mouseEnabled=False)
    return name


def tower(s, name, blocks, frames=None, **fields):
    """A tower symbol on its grey board: with `frames`, block i stands from the frame labelled after it on;
    without, the first `blocks` stand always."""
    children = [["", block_symbol(s, b), x, y] + ([{"from": b}] if frames else [])
                for b, (x, y) in zip(BLOCKS[:blocks], TOWER_AT)]
    look = {"shape": "rect", "fill": "#a89f96", "box": [-28, 1, 56, 4]}
    return s.sym(name, frames=frames, look=look, children=children, mouseEnabled=False, **fields)


def build():
    s = Scene(3, "#f2ece6")
    for symbol, (frames, labels) in POSES.items():
        s.pose(symbol, frames, labels)
    s.sym("KM3_pieces", frames=8, look={"emoji": "📄", "box": [20, 20]}, mouseEnabled=False)
    s.pose("baby3_4sitting_paper1_947", 35, children=[["paperB", "KM3_pieces", 20, -10]])
    # Rufo tears the book: he holds the book, and only the pages he tore out lie on the floor.
    s.sym("KM3_tornBook", frames=8, look={"emoji": "📖", "box": [20, 20]}, mouseEnabled=False)
    s.pose("rufo_magazinetear_976", 18, children=[["paperM", "KM3_tornBook", 20, -10]])
    s.sym("caterpillarstoyani_970", frames=103, labels={"resting": 103},
          look={"emoji": "🐛", "box": [40, 30], "caption": "caterpillar", "captionSize": 8}, mouseChildren=False)
    s.sym("toywalk_937", frames=30, look={"emoji": "🤖", "box": [30, 30]}, mouseChildren=False)
    s.sym("MC_paperpieces123_953", frames=8, look={"emoji": "📃", "box": [44, 36], "caption": "{name} {frame}",
                                                   "captionSize": 8},
          frameLooks={"2-8": {"emoji": "📄"}})

    # Scenery and props.
    s.prop("bath", "🚪", 725, 165, box=(70, 150), frames=3, frame_emoji={2: "🛁", 3: "🚿"}, caption="bathroom {frame}")
    s.prop("Ftable", "", 720, 372, box=(90, 40), caption="", mouse=False)
    s.syms["KM3_prop_Ftable"]["look"].update({"shape": "rect", "fill": "#b08a64"})
    s.prop("fish", "🐠", 720, 325, box=(80, 56), caption="fish tank")
    s.sym("KM3_car", frames=5, labels={"nuvi": 2, "stop_car": 3, "nuvi_rufo": 4, "end_laugh": 5}, autoPlay=False,
          look={"emoji": "🚗", "box": [130, 56], "caption": "car · {label}", "captionSize": 9},
          frameLooks={"nuvi": {"emoji": "🚗👧"}, "stop_car": {"emoji": "🚗👧"}, "nuvi_rufo": {"emoji": "🚗👧👶"},
                      "end_laugh": {"emoji": "🚗🤩"}},
          children=[["", "caranimation_829", 0, 0, {"at": "nuvi"}]])
    s.put("car", "KM3_car", 610, 215)
    tower(s, "KM3_tower", len(BLOCKS), frames=7, labels={b: i + 2 for i, b in enumerate(BLOCKS)}, autoPlay=False)
    s.put("BlockToy", "KM3_tower", 470, 240)
    tower(s, "KM3_prop_BlockToy2", BLOCKS.index("DBtoy1") + 1)  # the tower of four, in the tower's place
    s.put("BlockToy2", "KM3_prop_BlockToy2", 470, 240)
    # The heap: each tap takes the block asked for, one frame on; block i lies there up to frame i + 1.
    s.sym("KM3_prop_BlockToy1", frames=7, actions={str(f): "stop" for f in range(1, 8)},
          look={"box": [56, 40]},
          children=[["", block_symbol(s, b), x, y, {"to": i + 1}]
                    for i, (b, (x, y)) in enumerate(zip(BLOCKS, HEAP_AT))],
          mouseChildren=False)
    s.put("BlockToy1", "KM3_prop_BlockToy1", 470, 292)
    s.put("paper", "MC_paperpieces123_953", 372, 402, visible=False)
    s.put("paper1", "MC_paperpieces123_953", 598, 360, visible=False)
    s.prop("skin1", "🍌", 262, 232, box=(34, 24), caption="skin", mouse=False)
    s.prop("toy123", "🎹", 612, 330, box=(40, 34), caption="musical toy", mouse=False)
    s.put("toy11", "caterpillarstoyani_970", 150, 402, visible=False)
    s.prop("tele", "🤖", 522, 395, box=(34, 34), caption="tele")
    s.prop("tele1", "🤖", 470, 422, box=(34, 34), caption="tele",
           children=[["t1", "toywalk_937", 0, 0]])
    s.syms["KM3_prop_tele1"]["mouseChildren"] = False  # the walking toy takes taps as one thing
    s.prop("mobile", "📱", 548, 108, box=(30, 40), frames=2, frame_emoji={2: "📳"}, caption="mobile {frame}")
    # The peel, the biscuit and the yo-yo first, where their captions stand clear of Rufo's places and the
    # walking robot.
    shelf = ["skin", "biscuit", "toy1", "Btoy1", "Btoy2", "Btoy3", "Btoy4", "Btoy5", "Btoy6", "pencil", "mirror",
             "book"]
    emoji = {"pencil": "✏️", "mirror": "🪞", "book": "📖", "skin": "🍌", "biscuit": "🍪", "toy1": "🪀"}
    CAPTIONS = {"skin": "peel", "toy1": "yo-yo"}
    # The row stands high enough that every caption stands under its thing, clear of the finger pointing
    # down at it from above.
    emoji.update({"Btoy" + b[5:]: e for b, (e, _) in COLOURS.items()})
    CAPTIONS.update({"Btoy" + b[5:]: word for b, (_, word) in COLOURS.items()})
    for i, name in enumerate(shelf):
        s.prop(name, emoji[name], 35 + 52 * i, SHELF_Y, box=(40, 40), caption=CAPTIONS.get(name, name))
    s.prop("dustbin", "🗑", 742, SHELF_Y, box=(50, 50), caption="bin")

    # Rufo's places.
    s.sym("KM3_heldTele", look={"emoji": "🤖", "box": [24, 24], "caption": "tele", "captionSize": 7},
          mouseChildren=False)
    s.sym("KM3_heldBiscuit", look={"emoji": "🍪", "box": [24, 24], "caption": "biscuit", "captionSize": 7},
          mouseChildren=False)
    s.sym("KM3_heldToy", look={"emoji": "🪀", "box": [24, 24], "caption": "yo-yo", "captionSize": 7},
          mouseChildren=False)
    rufo = dict(box=(56, 56), visible=False)
    s.character("rufo1", "Rufo", RUFO, ["toy123", "normal", "look_tele", "Dtele", "look_toy", "look_baby2"],
                named=[("tele", "KM3_heldTele", 26, 10, "Dtele", "Dtele")], x=560, y=335, box=(56, 56))
    s.character("rufo2", "Rufo", RUFO, ["normal", "crawl", "start_crawl"],
                poses={"crawl": "crawlani_755", "start_crawl": "babycrawlnormalcopy_753"},
                named=[("m2", "crawlanicopy_921", 0, 0, None, None)], x=500, y=385, **rufo)
    s.character("rufo3", "Rufo", RUFO, ["normal", "Dtele", "look_fish", "tear_book", "laugh"],
                poses={"tear_book": "rufo_magazinetear_976"}, x=430, y=402, **rufo)
    s.character("rufo4", "Rufo", RUFO, ["normal", "break_toy", "cry", "Dbiscuit", "eat_biscuit"],
                poses={"break_toy": "rufo_normalblock_907", "eat_biscuit": "rufo_normalwbabybiscuitcopy_911"},
                named=[("biscuit", "KM3_heldBiscuit", 26, 10, "Dbiscuit", "eat_biscuit")], x=250, y=350, **rufo)
    s.character("rufo5", "Rufo", RUFO, ["normal", "Dtoy1", "laugh", "tease"],
                named=[("toy1", "KM3_heldToy", 26, 10, "Dtoy1", "Dtoy1")], x=240, y=405, **rufo)
    s.character("rufo6", "Rufo", RUFO, ["normal"], named=[("m1", "crawlanicopy6_944", 0, 0, None, None)],
                x=330, y=412, **rufo)
    s.character("rufo7", "Rufo", RUFO, ["normal", "crawl", "move_tank1"],
                named=[("m1", "crawlanicopy3_955", 0, 0, None, None)], x=690, y=412, **rufo)

    # Nuvi's places.
    s.character("baby1", "Nuvi", NUVI, MOODS, x=120, y=300)
    s.character("baby2", "Nuvi", NUVI, MOODS + BLOCKS + ["Dskin", "throw_skin", "think1", "look_rufo3",
                                                         "licking_anim", "wat_u_done", "tease", "clap", "laugh"],
                poses=dict({b: "baby3_4sitting_blocktoy1copy3_892" for b in BLOCKS},
                           Dskin="baby3_4sitting_bskin_888", throw_skin="baby3_4sitting_bskinplace_890",
                           think1="baby3_4sitting_bsket_think_L3_887",
                           look_rufo3="baby3_4sitting_bsketlookrufo3_L3_896",
                           licking_anim="baby3_4sitting_bsketnormalmouthlickinganimatiom_897",
                           wat_u_done="baby3_4sitting_littlepush_885", tease="baby3_4sitting_tongue_891"),
                x=345, y=318, visible=False)
    s.character("baby3", "Nuvi", NUVI, MOODS + ["give_biscuit", "take_back", "take_biscuit", "angry", "normal_biscuit",
                                              "eat_biscuit", "fight1"],
                poses={"give_biscuit": "baby3_4sitting_littlepushcopy_925", "take_back": "baby3_4sitting_back_926",
                       "take_biscuit": "baby3_4sitting_littlepushcopy2_930",
                       "eat_biscuit": "baby3_4sitting_bsketnormalbiscopy_932"}, x=322, y=322, visible=False)
    s.character("baby4", "Nuvi", NUVI, MOODS + ["Dpaper", "laugh"], poses={"Dpaper": "baby3_4sitting_paper1_947"},
                x=515, y=355, visible=False)

    # The nanny's places.
    s.character("nanny1", "nanny", NANNY, ["normal", "tense", "normal_pencil", "tense_pencil", "think1",
                                           "pencil_mirror", "Dmobile", "shock", "sad"],
                poses={"think1": "nanny_sit_normal_thinkonsofa_802", "shock": "nanny_sit_Shockedface2_812"},
                x=470, y=150)
    s.sym("KM3_armsRufo", look={"emoji": RUFO, "box": [30, 30], "caption": "rufo", "captionSize": 7},
          mouseChildren=False)
    s.character("nanny2", "nanny", NANNY, ["normal", "tense", "cry_rufo", "pamper", "Dbiscuit", "normal_biscuit",
                                           "tense_biscuit", "go_back", "slipped", "tense1"],
                poses={"Dbiscuit": "nanny_side_babybiscuit_861", "go_back": "sleptdown_865"},
                named=[("rufo", "KM3_armsRufo", 26, 12, "cry_rufo", "tense_biscuit")], x=210, y=175, visible=False)
    s.character("nanny3", "nanny", NANNY, ["normal", "tense", "come_out", "shock"],
                poses={"come_out": "bathroomcome_823", "shock": "nanny_side_shock_824"}, x=640, y=165, visible=False)
    s.character("nanny4", "nanny", NANNY, ["normal", "tense", "normal_paper", "tense_paper", "oh_no"],
                poses={"oh_no": "nanny_side_Oh_No_982"}, x=330, y=230, visible=False)
    s.character("nanny5", "nanny", NANNY, ["normal", "tense", "normal_paper", "tense_paper", "drop_paper",
                                           "go_back", "say_no"],
                poses={"drop_paper": "nanny_side_papercopy_988", "go_back": "ewer3_990", "say_no": "nanny_side_No_989"},
                x=205, y=255, visible=False)

    # Zones.
    for name, at in [("hitBaby2", "baby2"), ("hitBaby3", "baby3"), ("hitBaby4", "baby4"), ("hitRufo1", "rufo1"),
                     ("hitRufo3", "rufo3"), ("hitRufo4", "rufo4"), ("hitRufo5", "rufo5"), ("hitNanny1", "nanny1"),
                     ("hitNanny2", "nanny2"), ("hitNanny3", "nanny3"), ("hitNanny4", "nanny4")]:
        s.zone(name, *s.positions[at])
    s.zone("hitCar", 610, 215, box=(130, 56))

    for name, e in [("Dtele", "🤖"), ("Dpencil", "✏️"), ("Dmirror", "🪞"), ("Dmobile", "📱"), ("Dskin", "🍌"),
                    ("Dbiscuit", "🍪"), ("Dtoy1", "🪀"), ("Dbook", "📖"), ("Dpaper1", "📄")]:
        s.copy(name, e)
    for b in BLOCKS:
        s.copy(b, COLOURS[b][0])
    s.copy("Dbaby", NUVI, box=(60, 80))
    s.copy("Dnanny", NANNY, frames=3, box=(60, 80))
    s.copy("Drufo", RUFO, frames=4, box=(50, 50))

    d = s.positions
    s.hint_hand([("baby1", "baby1"), ("baby4", "baby4"), ("toy1", "Btoy1"), ("toy4", "Btoy4"), ("toy5", "Btoy5"),
                 ("toy6", "Btoy6"), ("pencil", "pencil"), ("mirror", "mirror"),
                 ("pick_tele", (d["rufo1"][0] + 26, d["rufo1"][1] + 10)),
                 ("pick_rufo1", (d["nanny2"][0] + 26, d["nanny2"][1] + 12)),
                 ("click_biscuit", (d["rufo4"][0] + 26, d["rufo4"][1] + 10)), ("click_bath1", "bath"),
                 ("click_toy1", (d["rufo5"][0] + 26, d["rufo5"][1] + 10)), ("seperate_both", "baby3"),
                 ("fish", "fish")] +
                [("h1_" + b, "BlockToy1") for b in BLOCKS] +
                [("drop_baby2", "hitBaby2"), ("drop_baby3", "hitBaby3"), ("drop_baby4", "hitBaby4"),
                 ("drop_babyC", "hitCar"), ("drop_nanny1", "hitNanny1"), ("drop_nanny2", "hitNanny2"),
                 ("drop_nanny3", "hitNanny3"), ("drop_nanny4", "hitNanny4"), ("drop_nanny5", "hitNanny2"),
                 ("drop_rufo1", "hitRufo1"), ("drop_rufo3", "hitRufo3"), ("drop_rufo4", "hitRufo4"),
                 ("drop_rufo5", "hitRufo5"), ("drop_rufoC", "hitCar")])
    return s
