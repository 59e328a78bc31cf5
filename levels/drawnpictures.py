"""Pictures of things no emoji shows (a towel, a dummy, a cloth, a bed sheet, a swing, a seesaw, a party
trolley, an emptied bowl, a low table, a baby's hairbrush), drawn as small PNG files for the stand-in art.

An art generator writes `drawn("towel")` where a look's emoji would go, in a prop, its carried copy and
the wish that asks for it alike, so that the bubble shows the same picture as the stage. `place`, the
last step before a library file is written, draws each named picture once into its module's pictures/
folder and turns the looks that name it into PNG looks (`pngFrames`, named relative to the file).
"""

import os
import struct
import zlib

PREFIX = "drawn:"
SIZE = 96    # pixels a side: sharp up to about twice a prop's box
SAMPLES = 4  # sub-samples a pixel side, for smooth edges


def drawn(name):
    """The stand-in for a look's emoji that names a drawn picture."""
    if name not in PICTURES:
        raise ValueError("no drawn picture " + repr(name))
    return PREFIX + name


def named(emoji):
    """The drawn picture an emoji field names, or None."""
    if not isinstance(emoji, str) or PREFIX not in emoji:
        return None
    if not emoji.startswith(PREFIX) or not emoji[len(PREFIX):] in PICTURES:
        raise ValueError("a drawn picture stands alone in its look: " + repr(emoji))
    return emoji[len(PREFIX):]


# Shapes: each says whether a point (in picture pixels) lies inside it.

def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def ring(cx, cy, outer, inner):
    return lambda x, y: inner ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= outer ** 2


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


INK = (70, 56, 72, 255)


def towel():
    """A striped bath towel hanging over its rail, the fold at the top and a fringe at the bottom."""
    blue, fold, stripe, rail = (95, 184, 240, 255), (150, 214, 250, 255), (255, 255, 255, 255), (150, 150, 160, 255)
    layers = []
    for grow, colour in ((2.5, INK), (0, None)):
        layers.append((rounded(8 - grow, 10 - grow, 88 + grow, 20 + grow, 5 + grow), colour or rail))
    for grow, colour in ((2.5, INK), (0, None)):
        layers.append((rounded(20 - grow, 12 - grow, 76 + grow, 84 + grow, 7 + grow), colour or blue))
    layers.append((rounded(20, 12, 76, 30, 7), fold))
    layers.append((lambda x, y: 20 <= x <= 76 and 29 <= y <= 31.5, INK))
    for top in (58, 68):
        layers.append((lambda x, y, top=top: 20 <= x <= 76 and top <= y <= top + 5, stripe))
    for i in range(8):
        x = 24 + i * 7
        layers.append((rounded(x - 1.4, 83, x + 1.4, 91, 1.4), INK))
    return layers


def dummy():
    """A baby's dummy: the teat at the top, the pink shield with its air holes, and the ring to hold it."""
    pink, light, teat, ring_colour = (255, 122, 168, 255), (255, 186, 210, 255), (246, 200, 128, 255), (236, 84, 140, 255)
    layers = []
    for grow, colour in ((2.5, INK), (0, teat)):
        layers.append((ellipse(48, 22, 12 + grow, 15 + grow), colour))
        layers.append((rounded(41 - grow, 26, 55 + grow, 44, 3), colour))
    for grow, colour in ((2.5, INK), (0, ring_colour)):
        layers.append((ring(48, 70, 17 + grow, 10 - grow), colour))
    for grow, colour in ((2.5, INK), (0, pink)):
        layers.append((ellipse(48, 48, 38 + grow, 15 + grow), colour))
    for cx in (24, 72):
        layers.append((ellipse(cx, 48, 6, 4.5), INK))
    for grow, colour in ((2, INK), (0, light)):
        layers.append((ellipse(48, 49, 10 + grow, 9 + grow), colour))
    return layers


def cloth():
    """A soft square cloth with little dots, its top corner folded over."""
    yellow, flap, dot = (255, 224, 130, 255), (255, 243, 204, 255), (236, 128, 96, 255)
    layers = [(polygon([(9.5, 9.5), (51, 9.5), (86.5, 45), (86.5, 86.5), (9.5, 86.5)]), INK),
              (polygon([(12, 12), (50, 12), (84, 46), (84, 84), (12, 84)]), yellow)]
    on_flap = polygon([(48, 10), (86, 48), (48, 48)])
    for row in range(5):
        for col in range(5):
            x, y = 22 + col * 13, 24 + row * 13
            if not on_flap(x, y):
                layers.append((ellipse(x, y, 2.8, 2.8), dot))
    layers.append((polygon([(47.5, 9.5), (88, 48.5), (47.5, 48.5)]), INK))
    layers.append((polygon([(50, 15.5), (82, 46), (50, 46)]), flap))
    return layers


def sheet():
    """A folded bed sheet: a white stack of folds with a blue hem at its edge."""
    white, shade, hem = (255, 255, 255, 255), (226, 234, 246, 255), (110, 160, 230, 255)
    layers = []
    for top in (58, 36, 14):  # the lowest fold first
        layers.append((rounded(8, top - 2.5, 88, top + 26.5, 6.5), INK))
        layers.append((rounded(10.5, top, 85.5, top + 24, 4), white))
        layers.append((lambda x, y, top=top: 10.5 <= x <= 85.5 and top + 17 <= y <= top + 24, shade))
        layers.append((lambda x, y, top=top: 72 <= x <= 78 and top <= y <= top + 24, hem))
    return layers


def masher():
    """A potato masher: a round wooden handle at the top, a steel stem, and the flat grid that mashes."""
    wood, steel, dark = (214, 150, 92, 255), (196, 204, 214, 255), (90, 96, 110, 255)
    layers = []
    for grow, colour in ((2.5, INK), (0, wood)):
        layers.append((rounded(30 - grow, 8 - grow, 66 + grow, 30 + grow, 10 + grow), colour))
    for grow, colour in ((2.5, INK), (0, steel)):
        layers.append((rounded(44 - grow, 30, 52 + grow, 70, 2), colour))
        layers.append((polygon([(20 - grow, 68 - grow), (76 + grow, 68 - grow), (82 + grow, 88 + grow),
                                (14 - grow, 88 + grow)]), colour))
    for x in (24, 36, 48, 60):
        layers.append((rounded(x - 1, 73, x + 9, 83, 2.5), dark))
    return layers


def pillow():
    """A small soft pillow: a puffy blue cushion with its corners pulled out and a stitched seam."""
    blue, light, seam = (140, 190, 250, 255), (196, 224, 255, 255), (90, 140, 210, 255)
    puff = lambda grow: polygon([(10 - grow, 24 - grow), (30, 30 - grow), (48, 28 - grow), (66, 30 - grow),
                                 (86 + grow, 24 - grow), (80 + grow, 48), (86 + grow, 72 + grow), (66, 66 + grow),
                                 (48, 68 + grow), (30, 66 + grow), (10 - grow, 72 + grow), (16 - grow, 48)])
    layers = [(puff(2.5), INK), (puff(0), blue), (ellipse(48, 44, 24, 12), light)]
    for i in range(9):
        x = 22 + i * 6.5
        layers.append((rounded(x - 1.6, 58, x + 1.6, 60.5, 1.2), seam))
    return layers


def glass():
    """An empty drinking glass: clear sides a little wider at the rim, a thick base and a shine."""
    clear, rim, shine = (214, 236, 250, 255), (176, 212, 236, 255), (255, 255, 255, 255)
    side = lambda grow: polygon([(22 - grow, 10 - grow), (74 + grow, 10 - grow), (66 + grow, 88 + grow),
                                 (30 - grow, 88 + grow)])
    return [(side(2.5), INK), (side(0), clear), (ellipse(48, 12, 26, 4), rim),
            (polygon([(30.5, 76), (65.5, 76), (66, 88), (30, 88)]), rim),
            (polygon([(30, 20), (36, 20), (38, 66), (33, 66)]), shine)]


def swing():
    """A garden swing: a wooden frame on splayed legs, two ropes and a red seat hanging between them."""
    wood, rope, seat = (186, 124, 78, 255), (130, 104, 84, 255), (232, 84, 84, 255)
    layers = []
    for grow, colour in ((2.5, INK), (0, None)):
        for x0, x1 in ((12, 4), (20, 28), (76, 68), (84, 92)):  # the legs, from the beam down
            layers.append((polygon([(x0 - 3 - grow, 12), (x0 + 3 + grow, 12), (x1 + 3 + grow, 90 + grow),
                                    (x1 - 3 - grow, 90 + grow)]), colour or wood))
        layers.append((rounded(6 - grow, 8 - grow, 90 + grow, 18 + grow, 3 + grow), colour or wood))
    for x in (34, 62):  # the ropes
        layers.append((lambda px, py, x=x: x - 1.5 <= px <= x + 1.5 and 18 <= py <= 66, rope))
    for grow, colour in ((2.5, INK), (0, seat)):
        layers.append((rounded(26 - grow, 62 - grow, 70 + grow, 72 + grow, 3 + grow), colour))
    return layers


def seesaw():
    """A playground seesaw: a red plank tilted across a yellow pivot, a handle and a seat at each end."""
    plank, pivot, grip = (232, 84, 84, 255), (246, 196, 64, 255), (120, 120, 132, 255)
    # The plank runs from (8, 60) low on the left to (88, 36) high on the right, 8 px thick.
    tilt = lambda x: 60 - (x - 8) * 24 / 80
    layers = []
    for grow, colour in ((2.5, INK), (0, None)):
        layers.append((polygon([(48 - 16 - grow, 86 + grow), (48 + 16 + grow, 86 + grow), (48, 44 - grow)]),
                       colour or pivot))
        for hx in (20, 76):  # the handles, standing up from the plank
            layers.append((rounded(hx - 2 - grow, tilt(hx) - 18 - grow, hx + 2 + grow, tilt(hx) + grow, 2),
                           colour or grip))
        layers.append((polygon([(8 - grow, 60 - 4 - grow), (88 + grow, 36 - 4 - grow), (88 + grow, 36 + 4 + grow),
                                (8 - grow, 60 + 4 + grow)]), colour or plank))
    for sx in (12, 84):  # the seats
        for grow, colour in ((2, INK), (0, (250, 236, 220, 255))):
            layers.append((rounded(sx - 8 - grow, tilt(sx) - 9 - grow, sx + 8 + grow, tilt(sx) - 3 + grow, 2),
                           colour))
    return layers


def trolley():
    """A party trolley that wheels the cake in: a pink-clothed top with a frill, a lower shelf, four legs on
    wheels and a handle at the right (the emoji trolley is a shop's cart)."""
    metal, cloth, frill, wheel = (176, 176, 190, 255), (248, 170, 200, 255), (255, 255, 255, 255), (90, 90, 104, 255)
    layers = []
    for grow, colour in ((2.5, INK), (0, None)):
        for x in (16, 70):  # the legs
            layers.append((rounded(x - 2 - grow, 40, x + 2 + grow, 80 + grow, 2), colour or metal))
        layers.append((rounded(12 - grow, 64 - grow, 74 + grow, 70 + grow, 2), colour or metal))  # the shelf
        layers.append((polygon([(72 - grow, 44), (90 + grow, 22 - grow), (93 + grow, 26 + grow), (76 + grow, 46)]),
                       colour or metal))  # the handle
        layers.append((rounded(6 - grow, 34 - grow, 80 + grow, 46 + grow, 3), colour or cloth))  # the top
    for x in range(9, 79, 10):  # the frill along the cloth's hem
        layers.append((ellipse(x + 3, 46, 4, 3), frill))
    for x in (16, 70):
        for grow, colour in ((2.5, INK), (0, wheel)):
            layers.append((ellipse(x, 84, 6 + grow, 6 + grow), colour))
    return layers


def _emptied_bowl(left):
    """A bowl seen from above its rim, bare inside but for a few smears of what was in it, with no spoon
    (the emoji bowl is a full one with its spoon)."""
    white, inside, shade = (252, 250, 246, 255), (226, 218, 206, 255), (214, 222, 232, 255)
    body = lambda grow: lambda x, y: (ellipse(48, 40, 42 + grow, 16 + grow)(x, y) or
                                      (y >= 40 and ellipse(48, 40, 42 + grow, 40 + grow)(x, y)))
    layers = [(rounded(30 - 2.5, 72, 66 + 2.5, 86 + 2.5, 5), INK), (rounded(30, 74, 66, 86, 4), white),
              (body(2.5), INK), (body(0), white),
              (lambda x, y: y >= 58 and ellipse(48, 40, 42, 40)(x, y) and not ellipse(48, 40, 36, 34)(x, y), shade),
              (ellipse(48, 40, 36, 11), inside)]
    for cx, cy, rx, ry in ((36, 41, 8, 3), (59, 38, 6, 2.5), (50, 45, 4, 2), (28, 37, 3, 1.5)):
        layers.append((ellipse(cx, cy, rx, ry), left))
    return layers


def usedbowl():
    """The bowl the strawberries were mashed in, emptied: pink smears inside."""
    return _emptied_bowl((232, 92, 124, 255))


def nearlyeaten():
    """A bowl of green food nearly eaten: a few green bits left inside."""
    return _emptied_bowl((96, 176, 72, 255))


def table():
    """A little low table seen from the front: a wooden top with its lit edge over four short legs."""
    wood, edge, leg = (200, 146, 92, 255), (226, 180, 126, 255), (168, 116, 70, 255)
    layers = []
    for x0 in (14, 28, 62, 76):  # the back legs between the front ones, all under the top
        for grow, colour in ((2.5, INK), (0, leg)):
            layers.append((rounded(x0 - grow, 44 - grow, x0 + 7 + grow, 82 + grow, 2 + grow), colour))
    for grow, colour in ((2.5, INK), (0, wood)):
        layers.append((rounded(6 - grow, 30 - grow, 90 + grow, 50 + grow, 5 + grow), colour))
    layers.append((rounded(6, 30, 90, 37, 4), edge))
    return layers


def babybrush():
    """A baby's soft hairbrush: a round pink head of soft white bristles on a short pink handle."""
    pink, light, bristle = (246, 140, 180, 255), (255, 206, 224, 255), (255, 255, 255, 255)
    layers = []
    for grow, colour in ((2.5, INK), (0, pink)):
        layers.append((rounded(42 - grow, 48 - grow, 56 + grow, 90 + grow, 6 + grow), colour))
        layers.append((ellipse(48, 32, 34 + grow, 24 + grow), colour))
    layers.append((ellipse(48, 32, 28, 18), light))
    for row in range(3):
        for col in range(5 - (row != 1)):
            x = 28 + col * 10 + (5 if row != 1 else 0)
            y = 22 + row * 10
            layers.append((ellipse(x, y, 3.2, 3.2), bristle))
    return layers


PICTURES = {"towel": towel, "dummy": dummy, "cloth": cloth, "sheet": sheet, "masher": masher, "pillow": pillow,
            "glass": glass, "swing": swing, "seesaw": seesaw, "trolley": trolley, "usedbowl": usedbowl,
            "nearlyeaten": nearlyeaten, "table": table, "babybrush": babybrush}


def render(layers):
    """RGBA rows of the layers painted bottom first, each pixel covered by its share of sub-samples."""
    rows = []
    step = 1 / SAMPLES
    offsets = [(i + 0.5) * step for i in range(SAMPLES)]
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            r = g = b = a = 0.0
            for shape, (cr, cg, cb, ca) in layers:
                hits = sum(1 for oy in offsets for ox in offsets if shape(px + ox, py + oy))
                if not hits:
                    continue
                k = hits / (SAMPLES * SAMPLES) * ca / 255
                r, g, b = (cr * k + r * (1 - k), cg * k + g * (1 - k), cb * k + b * (1 - k))
                a = k * 255 + a * (1 - k)
            if a > 0:  # the colour stored unpremultiplied, as PNG keeps it
                scale = 255 / a
                r, g, b = r * scale, g * scale, b * scale
            row += bytes((min(255, round(r)), min(255, round(g)), min(255, round(b)), round(a)))
        rows.append(bytes(row))
    return rows


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def _looks(symbols):
    for sym in symbols.values():
        if isinstance(sym.get("look"), dict):
            yield sym["look"]
        for fl in (sym.get("frameLooks") or {}).values():
            if isinstance(fl, dict):
                yield fl


def module_folder(library_file):
    """The module's folder (assets/<Module>) a library file lies in."""
    folder = os.path.dirname(os.path.abspath(library_file))
    while os.path.basename(os.path.dirname(folder)) != "assets":
        parent = os.path.dirname(folder)
        if parent == folder:
            raise ValueError(library_file + " is not inside assets/<Module>/")
        folder = parent
    return folder


_drawn = {}  # name -> PNG bytes, drawn once a run


def names_any(symbols):
    """Whether any look of the symbols names a drawn picture."""
    return any(named(look.get("emoji")) for look in _looks(symbols)) or any(
        named(fl) for sym in symbols.values() for fl in (sym.get("frameLooks") or {}).values())


def place(symbols, library_file):
    """Draws the pictures the symbols name into the module's pictures/ folder and makes their looks PNG
    looks. A frame look that names one is a look of its own (a string becomes an object). A frame look
    inherits its symbol's PNG, so a symbol whose own look is drawn has no frame looks that are not."""
    for name, sym in symbols.items():
        frame_looks = sym.get("frameLooks") or {}
        for key, fl in list(frame_looks.items()):
            if named(fl):
                frame_looks[key] = {"emoji": fl}
        own = sym.get("look") if isinstance(sym.get("look"), dict) else {}
        if named(own.get("emoji")) and any(not (isinstance(fl, dict) and named(fl.get("emoji")))
                                           for fl in frame_looks.values()):
            raise ValueError(name + ": its frame looks would keep the drawn picture of its own look")
    base = os.path.dirname(os.path.abspath(library_file))
    for look in _looks(symbols):
        name = named(look.get("emoji"))
        if not name:
            continue
        target = os.path.join(module_folder(library_file), "pictures", name + ".png")
        if name not in _drawn:
            _drawn[name] = png(render(PICTURES[name]()))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if not os.path.exists(target) or open(target, "rb").read() != _drawn[name]:
            with open(target, "wb") as out:
                out.write(_drawn[name])
        look["emoji"] = ""
        look["pngFrames"] = os.path.relpath(target, base).replace(os.sep, "/")
    return symbols


if __name__ == "__main__":  # for a hand-written library: python3 levels/drawnpictures.py masher assets/Cookaroo/pictures
    import sys
    if len(sys.argv) != 3 or sys.argv[1] not in PICTURES:
        sys.exit("usage: drawnpictures.py NAME FOLDER, NAME one of " + ", ".join(sorted(PICTURES)))
    os.makedirs(sys.argv[2], exist_ok=True)
    with open(os.path.join(sys.argv[2], sys.argv[1] + ".png"), "wb") as out:
        out.write(png(render(PICTURES[sys.argv[1]]())))
