"""Writes the stand-in art of the Kinmuddle levels: assets/Kinmuddle/levels.json (the include list),
levels/shared.json (bubbles, popup, HUD pieces) and levels/level<N>.json. Run from anywhere:

    python3 levels/kinmuddle/art/make_levels.py
"""

import json
import sys

sys.dont_write_bytecode = True
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import level1  # noqa: E402
import level2  # noqa: E402
import level3  # noqa: E402
import level4  # noqa: E402
import scene  # noqa: E402

LEVELS = [level1, level2, level3, level4]
ASSETS = os.path.join(HERE, "..", "..", "..", "assets", "Kinmuddle")


def main():
    out = os.path.join(ASSETS, "levels")
    os.makedirs(out, exist_ok=True)
    pictures = {"H": set(), "N": set(), "M": set()}
    own = {}  # the pictures levels give their own labels
    names = []
    for module in LEVELS:
        for bubble, labels in module.PICTURES.items():
            pictures[bubble].update(labels)
        own.update(getattr(module, "WISH_PICTURES", {}))
        s = module.build()
        symbols = s.symbols(scene.hud(module.BUBBLES, module.BUBBLE_START))
        name = "level%d.json" % s.level
        scene.write(os.path.join(out, name), "Kinmuddle level %d: its scene, places, poses and props." % s.level,
                    symbols)
        names.append("levels/" + name)
    scene.write(os.path.join(out, "shared.json"), "Kinmuddle levels: bubbles, level-up popup and HUD pieces.",
                scene.shared_symbols(pictures, own))
    with open(os.path.join(ASSETS, "levels.json"), "w", encoding="utf-8") as f:
        f.write("// The Kinmuddle levels' stand-in art, one file a level (levels/kinmuddle/art/make_levels.py).\n")
        f.write(json.dumps({"include": ["levels/shared.json"] + names}, indent=2) + "\n")


if __name__ == "__main__":
    main()
