#!/usr/bin/env python3
"""Writes the desert, snow and fire tiles and backdrops as text pixel art.

Most theme tiles are the meadow's shapes in the theme's colours (a bush becomes a snowy bush or a
crimson fungus), so the themes keep one hand; block textures and the backdrops are drawn from a
seeded noise so that writing them again gives the same files. Usage:

    tilegen.py --sprites assets/sprites
"""

import argparse
import math
import os
import random

SIZE = 16

# Meadow sprite -> (new sprite, colour swaps, comment), colour characters of palette.txt.
SWAPS = [
    ("bush", "snow_bush", "GW lW gw RC", "Snow decoration: a bush under a cap of snow."),
    ("rock", "snow_rock", "GW lW", "Snow decoration: a boulder with snow at its foot."),
    ("grass_tuft", "snow_tuft", "Gw gS lW", "Snow decoration: frosted grass poking through the snow."),
    ("leaves", "pine", "Gg lW gD", "Snow tree crown, middle: dark needles under snow."),
    ("leaves_left", "pine_left", "Gg lW gD", "Snow tree crown, left edge."),
    ("leaves_right", "pine_right", "Gg lW gD", "Snow tree crown, right edge."),
    ("leaves_top", "pine_top", "Gg lW gD", "Snow tree crown, snowy top."),
    ("rock", "sand_rock", "LY Ss Dd Gd ls", "Desert decoration: a wind-worn sandstone boulder."),
    ("grass_tuft", "dry_tuft", "Gd gN ls", "Desert decoration: a tuft of dry grass."),
    ("flowers", "dry_flowers", "GdgNls", "Desert decoration: dry stalks with seed heads."),
    ("bush", "fire_fungus", "Gm lM gr RF", "Fire decoration: a crimson fungus with glowing spots."),
    ("rock", "magma_rock", "LA SE DK GM lF", "Fire decoration: a cooling rock with magma at its foot."),
    ("grass_tuft", "flame_tuft", "GM gm lF", "Fire decoration: a lick of flame from a crack."),
    ("mushroom", "fire_mushroom", "RM WF", "Fire decoration: a glowing mushroom."),
    ("trunk", "charred_trunk", "NE TA tM nK", "Fire tree trunk, drawn behind the level: charred wood."),
    ("leaves", "crimson", "Gm lM gr", "Fire tree crown, middle: crimson leaves."),
    ("leaves_left", "crimson_left", "Gm lM gr", "Fire tree crown, left edge."),
    ("leaves_right", "crimson_right", "Gm lM gr", "Fire tree crown, right edge."),
    ("leaves_top", "crimson_top", "Gm lM gr", "Fire tree crown, top."),
]

# Block textures: (name, comment, base, [(colour, share)], mortar colour or None).
BLOCKS = [
    ("sandstone", "Desert stone block for walls and platforms: layered sandstone.", "s",
     [("d", 0.18), ("Y", 0.10)], "d"),
    ("sand_back", "Dark sand behind the level: the back wall of desert hollows.", "d",
     [("N", 0.15), ("T", 0.10)], None),
    ("ice", "Snow stone block for walls and platforms: packed ice.", "c",
     [("C", 0.22), ("W", 0.12)], "C"),
    ("snow_back", "Dark frozen stone behind the level: the back wall of snow caves.", "D",
     [("b", 0.18), ("S", 0.08)], None),
    ("basalt", "Fire stone block for walls and platforms: black basalt with ember seams.", "E",
     [("A", 0.18), ("K", 0.12), ("m", 0.04)], "K"),
    ("fire_back", "Dark ash behind the level: the back wall of fire caves.", "r",
     [("E", 0.25), ("m", 0.06)], None),
]

# Hand-drawn desert shapes.
CACTUS = """\
................
................
................
.......KK.......
......KGGK......
......KGlK......
..KK..KGGK......
.KGGK.KGlK..KK..
.KGlK.KGGK.KGGK.
.KGGKKKGlK.KGlK.
..KGGGGGGKKKGGK.
...KKKKGlGGGGK..
......KGGKKKK...
......KGlK......
......KGgK......
.....KKKKKK.....
"""
CACTUS_STEM = """\
.....KGGlGGK....
.....KGlGGgK....
..KKKKGGlGGK....
.KGGGGGlGGgK....
.KGlKKKGGlGK....
.KGGK.KGlGgK....
.KGlK.KGGlGKKK..
..KK..KGlGgGGGK.
......KGGlGKKlK.
......KGlGgK.KK.
......KGGlGK....
......KGlGgK....
......KGGlGK....
......KGlGgK....
......KGGlGK....
.....KKKKKKKK...
"""
CACTUS_TOP = """\
................
................
................
................
................
................
................
................
................
................
................
.......KKK......
......KGlGK.....
.....KGGlGGK....
.....KGlGGgK....
.....KGGlGGK....
"""
BONES = """\
................
................
................
................
................
................
................
................
................
.......KKKK.....
......KWWWWK....
......KWKWKK....
..KK..KWWWWK....
.KWWKKKKWWKK.KK.
.KWWWWWWWWWWKWWK
..KKKKKKKKKKKKK.
"""
SHAPES = [
    ("cactus", "Desert decoration: a small cactus.", CACTUS),
    ("cactus_stem", "Desert tree, drawn behind the level: a tall cactus's stem with an arm.", CACTUS_STEM),
    ("cactus_top", "Desert tree, drawn behind the level: a tall cactus's rounded top.", CACTUS_TOP),
    ("bones", "Desert decoration: a bleached skull and bone.", BONES),
]


def write_sprite(folder, name, comment, rows):
    with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8") as f:
        f.write(f"# {comment}\npalette: game\nframe:\n")
        for r in rows:
            f.write(r + "\n")


def read_frame(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    return lines[lines.index("frame:") + 1:]


def swapped(rows, colours):
    if " " not in colours:
        colours = " ".join(colours[i:i + 2] for i in range(0, len(colours), 2))
    table = {pair[0]: pair[1] for pair in colours.split()}
    return ["".join(table.get(c, c) for c in r) for r in rows]


def block(rng, base, spots, mortar):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            c = base
            r = rng.random()
            acc = 0.0
            for colour, share in spots:
                acc += share
                if r < acc:
                    c = colour
                    break
            if mortar and (y % 8 == 7 or (x + (8 if y % 16 >= 8 else 0)) % 16 == 15):
                c = mortar
            row.append(c)
        rows.append("".join(row))
    return rows


# Backdrops: sky bands from the top, then a far and a near ridge of the theme's colours.
BACKDROPS = {
    "desert": dict(comment="Desert backdrop: a hot sky, far mesas and near dunes.",
                   sky=["B", "C", "C", "c", "Y"], sun=("F", 70, 12, 5), far=("d", "T", 34, 6, "mesa"),
                   near=("s", "Y", 42, 5, "dune"), cloud=None),
    "snow": dict(comment="Snow backdrop: a pale sky, far peaks and near snowy hills.",
                 sky=["b", "B", "C", "C", "c"], sun=None, far=("S", "W", 26, 12, "peak"),
                 near=("w", "W", 40, 5, "dune"), cloud=("W", "w")),
    "fire": dict(comment="Fire backdrop: a smoky red sky, far volcanoes and near ash hills.",
                 sky=["K", "E", "r", "m", "R"], sun=None, far=("E", "M", 28, 12, "volcano"),
                 near=("A", "E", 42, 4, "dune"), cloud=("A", "E")),
}
BACK_W, BACK_H = 96, 54


def ridge(kind, x, base, amp, rng_phase):
    t = 2 * math.pi * x / BACK_W
    if kind == "dune":
        return base - amp * (0.6 * math.sin(2 * t + rng_phase) + 0.4 * math.sin(5 * t + 2 * rng_phase))
    if kind == "mesa":
        v = math.sin(3 * t + rng_phase)
        return base - (amp * 2 if v > 0.35 else amp * 0.3 * math.sin(7 * t))
    if kind == "peak":
        # Triangles: |saw| gives sharp tops that tile across the width.
        saw = abs(((x * 4 / BACK_W + rng_phase) % 1) - 0.5) * 2
        return base - amp * (1 - saw) - 2 * math.sin(9 * t)
    if kind == "volcano":
        saw = abs(((x * 2 / BACK_W + rng_phase) % 1) - 0.5) * 2
        top = amp * min(1.0, (1 - saw) * 1.4)
        return base - top
    raise ValueError(kind)


def backdrop(theme, look):
    rng = random.Random(theme)
    grid = [["." for _ in range(BACK_W)] for _ in range(BACK_H)]
    bands = look["sky"]
    for y in range(BACK_H):
        band = min(len(bands) - 1, y * len(bands) // 38)
        # Dither the band edges so the sky reads as a gradient, not stripes.
        edge = (y * len(bands) / 38) % 1
        for x in range(BACK_W):
            b = band
            if edge < 0.25 and band > 0 and (x + y) % 2 == 0:
                b = band - 1
            grid[y][x] = bands[b]
    if look["sun"]:
        c, sx, sy, r = look["sun"]
        for y in range(BACK_H):
            for x in range(BACK_W):
                if (x - sx) ** 2 + (y - sy) ** 2 <= r * r:
                    grid[y][x] = c
    if look["cloud"]:
        light, shade = look["cloud"]
        for cx, cy, w in ((14, 8, 14), (52, 5, 18), (80, 11, 12)):
            for y in range(cy, cy + 4):
                for x in range(cx - w // 2 + (cy + 3 - y), cx + w // 2 - (cy + 3 - y) + 2 * (y - cy)):
                    grid[y][x % BACK_W] = light if y < cy + 2 else shade
    for layer, (body, light, base, amp, kind) in (("far", look["far"]), ("near", look["near"])):
        phase = rng.random()
        for x in range(BACK_W):
            top = int(round(ridge(kind, x, base if layer == "far" else base, amp, phase)))
            for y in range(max(0, top), BACK_H):
                grid[y][x] = light if y == top or (kind == "volcano" and y < top + 2 and
                                                  ridge(kind, x, base, amp, phase) < base - amp + 1) else body
    return ["".join(r) for r in grid]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sprites", default="assets/sprites")
    args = ap.parse_args()
    tiles = os.path.join(args.sprites, "tiles")
    for source, name, colours, comment in SWAPS:
        write_sprite(tiles, name, comment, swapped(read_frame(os.path.join(tiles, source + ".txt")), colours))
    for name, comment, base, spots, mortar in BLOCKS:
        write_sprite(tiles, name, comment, block(random.Random(name), base, spots, mortar))
    for name, comment, art in SHAPES:
        rows = art.splitlines()
        assert len(rows) == SIZE and all(len(r) == SIZE for r in rows), name
        write_sprite(tiles, name, comment, rows)
    backs = os.path.join(args.sprites, "backgrounds")
    for theme, look in BACKDROPS.items():
        write_sprite(backs, theme, look["comment"], backdrop(theme, look))
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
