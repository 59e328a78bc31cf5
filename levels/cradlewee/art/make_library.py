#!/usr/bin/env python3
"""Writes the stand-in library of the four Cradlewee levels: assets/Cradlewee/levels.json (what the levels
share, including the four level files) and assets/Cradlewee/levels/level1.json .. level4.json.

    python3 levels/cradlewee/art/make_library.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import Library  # noqa: E402
from level1 import add_level1  # noqa: E402
from level2 import add_level2  # noqa: E402
from level3 import add_level3  # noqa: E402
from level4 import add_level4  # noqa: E402
from shared import add_shared  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets", "Cradlewee")

LEVELS = [
    ("level1.json", add_level1, "Level 1: the living room where Nuvi waits for her mother and the baby."),
    ("level2.json", add_level2, "Level 2: the nursery where Nuvi prepares the crib for her brother."),
    ("level3.json", add_level3, "Level 3: the nursery where Nuvi and her mother care for the infant Quillo."),
    ("level4.json", add_level4, "Level 4: the nursery at the infant's bedtime."),
]


def main():
    os.makedirs(os.path.join(ASSETS, "levels"), exist_ok=True)
    shared = Library()
    add_shared(shared)
    shared.write(os.path.join(ASSETS, "levels.json"),
                 "The four Cradlewee levels: the HUD, popup, bubbles and zones they share, then each level's\n"
                 "own symbols.", include=["levels/" + name for name, _, _ in LEVELS])
    for name, add, comment in LEVELS:
        lib = Library()
        add(lib)
        lib.write(os.path.join(ASSETS, "levels", name), comment)


if __name__ == "__main__":
    main()
