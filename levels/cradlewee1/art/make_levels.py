#!/usr/bin/env python3
"""Writes the Cradlewee1 stand-in level art: assets/Cradlewee1/levels.json (what the levels share) and
assets/Cradlewee1/levels/level<n>.json. Run it after a change; the output is committed."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import common  # noqa: E402
import level1  # noqa: E402
import level2  # noqa: E402
import level3  # noqa: E402
import level4  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import plainwords  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "Cradlewee1"))
LEVELS = [("level1", level1), ("level2", level2), ("level3", level3), ("level4", level4)]
NOTE = "// Written by levels/cradlewee1/art/make_levels.py: edit that, not this file.\n"


def dump(path, data, head):
    plainwords.readable(data["symbols"], library_file=path)
    with open(path, "w", encoding="utf-8") as f:
        f.write(head + NOTE)
        f.write("{\n")
        if "include" in data:
            f.write('  "include": ' + json.dumps(data["include"]) + ",\n")
        f.write('  "symbols": {\n')
        rows = [f"    {json.dumps(k)}: {json.dumps(v, ensure_ascii=False)}" for k, v in data["symbols"].items()]
        f.write(",\n".join(rows) + "\n  }\n}\n")


def main():
    os.makedirs(os.path.join(ASSETS, "levels"), exist_ok=True)
    includes = []
    for name, module in LEVELS:
        dump(os.path.join(ASSETS, "levels", name + ".json"), {"symbols": module.level()},
             f"// {module.__doc__.strip()}\n")
        includes.append(f"levels/{name}.json")
    dump(os.path.join(ASSETS, "levels.json"), {"include": includes, "symbols": common.common_symbols()},
         "// The Cradlewee1 levels: the HUD, the level-end popup and the pieces they share.\n")


if __name__ == "__main__":
    main()
