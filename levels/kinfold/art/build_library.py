#!/usr/bin/env python3
"""Writes the stand-in library of the four Kinfold levels: assets/Kinfold/levels.json (the HUD, popup and
hands they share, including the level files) and assets/Kinfold/levels/room1.json ...

    python3 levels/kinfold/art/build_library.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kfart import Library, add_shared, write_library  # noqa: E402
from room1 import add_room1  # noqa: E402
from room2 import add_room2  # noqa: E402
from room3 import add_room3  # noqa: E402
from room4 import add_room4  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "Kinfold")

# Each file with what goes into it; the first includes the others.
FILES = [
    ("levels.json", add_shared, "The Kinfold levels: the HUD, the level-end popup and the hands they share."),
    ("levels/room1.json", add_room1, "Kinfold level 1: the play room."),
    ("levels/room2.json", add_room2, "Kinfold level 2: the kitchen, feeding the baby brother."),
    ("levels/room3.json", add_room3, "Kinfold level 3: the living room, the walker and the sick brother."),
    ("levels/room4.json", add_room4, "Kinfold level 4: the bedroom at bedtime."),
]


def main():
    os.makedirs(os.path.join(ASSETS, "levels"), exist_ok=True)
    for index, (name, fill, comment) in enumerate(FILES):
        symbols = Library()
        fill(symbols)
        others = [other for other, _, _ in FILES[1:]] if index == 0 else []
        write_library(os.path.join(ASSETS, name), symbols, comment, others)


if __name__ == "__main__":
    main()
