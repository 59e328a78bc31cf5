#!/usr/bin/env python3
"""Writes the stand-in library of the five Playnook levels: assets/Playnook/levels.json (the head-up clips
they share, including the level files) and assets/Playnook/levels/level1.json ...

    python3 levels/playnook/art/make_library.py
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import Library  # noqa: E402
from hud import add_hud  # noqa: E402
from level1 import add_level1  # noqa: E402
from level2 import add_level2  # noqa: E402
from level3 import add_level3  # noqa: E402
from level4 import add_level4  # noqa: E402
from level5 import add_level5  # noqa: E402
from room import add_room  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets", "Playnook")

LEVELS = [
    ("level1.json", "L1", add_level1, "Level 1: the garden, with the swing, the stroller and the zoomed ball game."),
    ("level2.json", "L2", add_level2, "Level 2: at home, the wardrobe, the cupboard and Rufo's clothes."),
    ("level4.json", "L4", add_level4, "Level 4: the hall, lunch and the play room of a nursery afternoon."),
    ("level5.json", "L5", add_level5, "Level 5: the missing-toy game, the octopus prize and the mother."),
    ("level3.json", "L3", add_level3, "Level 3: the car to the nursery, the hand-over, the play corners, the castle."),
]


def main():
    os.makedirs(os.path.join(ASSETS, "levels"), exist_ok=True)
    shared = Library()
    add_hud(shared)
    add_room(shared)
    shared.write(os.path.join(ASSETS, "levels.json"),
                 "The five Playnook levels: the head-up clips they share, then each level's own symbols.",
                 include=["levels/" + name for name, _, _, _ in LEVELS])
    for name, prefix, add, comment in LEVELS:
        lib = Library(prefix)
        add(lib)
        lib.write(os.path.join(ASSETS, "levels", name), comment)


if __name__ == "__main__":
    main()
