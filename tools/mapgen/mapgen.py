#!/usr/bin/env python3
"""Writes Tiled maps (.tmj) and the shared meadow tileset (.tsj) from text layouts.

A layout is a picture of the level, one character per tile, with a legend saying what each
character is. The result is an ordinary Tiled map: open it in Tiled, or edit the layout and
write it again. Usage:

    mapgen.py LAYOUT.txt [LAYOUT.txt ...] --out assets/Maps
    mapgen.py --tilesets assets/Maps

Layout file:

    level: 0                      the map's 0-based level number
    theme: desert                 meadow (the default), desert, snow or fire: tiles and backdrop
    seed: 7                       seed of the scattered grass and flowers (optional)
    legend:
    W  Walker faceLeft=true       an object: type, then properties (int, float, bool, text,
    e  PaintPoint anchor=top      @c names the object drawn with character c, for links)
    p  MovingPlatform pointEnd=@e speed=2 h=8
    map:
    ....rows of the level, top row first...

Built-in characters, drawn in the theme's tiles: '#' ground (its surface on top, fill below),
'X' stone, '=' a one-way plank, '@' the hero's start, '.' and ' ' empty, and decoration: '"'
flowers, ',' grass tuft, 'b' bush, 'o' rock, 'm' mushroom, 'f' fence, 'T' a tree standing on
that cell (drawn behind), 'd' dark earth behind the level (caves, hollows). In the desert a bush
is a cactus and a tree a tall cactus; in the snow trees are pines; in the fire, crimson trees.

Objects sit at the bottom centre of their cell (anchor=top: the top centre, anchor=centre: the
middle). Characters of area types (spikes, lava, lasers, fire rays, moving platforms) that touch
form one rectangle; h=PX and w=PX override its height or width in pixels, dx=PX and dy=PX move it.
Grass tufts and flowers are scattered on open grass by the seed, so a layout stays readable.
"""

import argparse
import json
import os
import random
import sys

TILE = 16

# Tilesets, one per theme: ids are kept stable, since maps store them. New tiles go at the end.
TILESETS = {
    "meadow": [
        "tiles/meadow", "tiles/meadow_fill", "tiles/stone", "tiles/plank", "tiles/flowers",
        "tiles/grass_tuft", "tiles/bush", "tiles/rock", "tiles/mushroom", "tiles/fence",
        "tiles/trunk", "tiles/leaves", "tiles/leaves_top", "tiles/earth_back", "tiles/leaves_left",
        "tiles/leaves_right",
    ],
    "desert": [
        "tiles/desert", "tiles/desert_fill", "tiles/sandstone", "tiles/plank", "tiles/dry_flowers",
        "tiles/dry_tuft", "tiles/cactus", "tiles/sand_rock", "tiles/bones", "tiles/fence",
        "tiles/cactus_stem", "tiles/cactus_top", "tiles/sand_back", "tiles/stone",
    ],
    "snow": [
        "tiles/snow", "tiles/snow_fill", "tiles/ice", "tiles/plank", "tiles/snow_tuft",
        "tiles/snow_bush", "tiles/snow_rock", "tiles/mushroom", "tiles/fence", "tiles/trunk",
        "tiles/pine", "tiles/pine_top", "tiles/pine_left", "tiles/pine_right", "tiles/snow_back",
        "tiles/stone",
    ],
    "fire": [
        "tiles/fire", "tiles/fire_fill", "tiles/basalt", "tiles/plank", "tiles/flame_tuft",
        "tiles/fire_fungus", "tiles/magma_rock", "tiles/fire_mushroom", "tiles/fence",
        "tiles/charred_trunk", "tiles/crimson", "tiles/crimson_top", "tiles/crimson_left",
        "tiles/crimson_right", "tiles/fire_back", "tiles/bones",
    ],
}

# What each built-in character draws in each theme. A tree lists its cells upwards from the
# cell it stands on, each row as (dx, sprite) pairs.
THEMES = {
    "meadow": dict(
        ground="tiles/meadow", fill="tiles/meadow_fill", stone="tiles/stone", plank="tiles/plank",
        back="tiles/earth_back", tuft="tiles/grass_tuft", flower="tiles/flowers",
        decor={'"': "tiles/flowers", ",": "tiles/grass_tuft", "b": "tiles/bush", "o": "tiles/rock",
               "m": "tiles/mushroom", "f": "tiles/fence"},
        tree=[[(0, "tiles/trunk")], [(0, "tiles/trunk")],
              [(-1, "tiles/leaves_left"), (0, "tiles/leaves"), (1, "tiles/leaves_right")],
              [(-1, "tiles/leaves_left"), (0, "tiles/leaves"), (1, "tiles/leaves_right")],
              [(0, "tiles/leaves_top")]]),
    "desert": dict(
        ground="tiles/desert", fill="tiles/desert_fill", stone="tiles/sandstone", plank="tiles/plank",
        back="tiles/sand_back", tuft="tiles/dry_tuft", flower="tiles/dry_flowers",
        decor={'"': "tiles/dry_flowers", ",": "tiles/dry_tuft", "b": "tiles/cactus", "o": "tiles/sand_rock",
               "m": "tiles/bones", "f": "tiles/fence"},
        tree=[[(0, "tiles/cactus_stem")], [(0, "tiles/cactus_top")]]),
    "snow": dict(
        ground="tiles/snow", fill="tiles/snow_fill", stone="tiles/ice", plank="tiles/plank",
        back="tiles/snow_back", tuft="tiles/snow_tuft", flower=None,
        decor={'"': "tiles/snow_tuft", ",": "tiles/snow_tuft", "b": "tiles/snow_bush", "o": "tiles/snow_rock",
               "m": "tiles/mushroom", "f": "tiles/fence"},
        tree=[[(0, "tiles/trunk")], [(0, "tiles/trunk")],
              [(-1, "tiles/pine_left"), (0, "tiles/pine"), (1, "tiles/pine_right")],
              [(0, "tiles/pine")], [(0, "tiles/pine_top")]]),
    "fire": dict(
        ground="tiles/fire", fill="tiles/fire_fill", stone="tiles/basalt", plank="tiles/plank",
        back="tiles/fire_back", tuft="tiles/flame_tuft", flower=None,
        decor={'"': "tiles/flame_tuft", ",": "tiles/flame_tuft", "b": "tiles/fire_fungus", "o": "tiles/magma_rock",
               "m": "tiles/fire_mushroom", "f": "tiles/fence"},
        tree=[[(0, "tiles/charred_trunk")], [(0, "tiles/charred_trunk")],
              [(-1, "tiles/crimson_left"), (0, "tiles/crimson"), (1, "tiles/crimson_right")],
              [(-1, "tiles/crimson_left"), (0, "tiles/crimson"), (1, "tiles/crimson_right")],
              [(0, "tiles/crimson_top")]]),
}
DECOR_CHARS = set(THEMES["meadow"]["decor"])
AREA_TYPES = {"Spike", "SpikeDie", "Lava", "Laser", "FireRay", "MovingPlatform", "BossWall", "BossArea"}
LAYOUT_KEYS = {"w", "h", "dx", "dy", "anchor"}


class LayoutError(Exception):
    pass


def parse_value(text):
    if text in ("true", "false"):
        return "bool", text == "true"
    try:
        return "int", int(text)
    except ValueError:
        pass
    try:
        return "float", float(text)
    except ValueError:
        return "string", text


def read_layout(path):
    meta, legend, rows = {}, {}, []
    section = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if section == "map":
                if line.strip() == "end":
                    section = None
                    continue
                rows.append(line)
                continue
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            if stripped == "legend:":
                section = "legend"
            elif stripped == "map:":
                section = "map"
            elif section == "legend":
                parts = stripped.split()
                if len(parts[0]) != 1 or len(parts) < 2:
                    raise LayoutError(f"{path}:{number}: a legend line is 'CHAR Type key=value...'")
                props = {}
                for kv in parts[2:]:
                    if "=" not in kv:
                        raise LayoutError(f"{path}:{number}: '{kv}' is not key=value")
                    k, v = kv.split("=", 1)
                    props[k] = v
                legend[parts[0]] = (parts[1], props)
            else:
                if ":" not in stripped:
                    raise LayoutError(f"{path}:{number}: expected 'key: value'")
                k, v = stripped.split(":", 1)
                meta[k.strip()] = v.strip()
    if not rows:
        raise LayoutError(f"{path}: no map")
    width = max(len(r) for r in rows)
    rows = [r.ljust(width, ".") for r in rows]
    return meta, legend, rows


def build(path):
    meta, legend, rows = read_layout(path)
    height, width = len(rows), len(rows[0])
    rng = random.Random(int(meta.get("seed", "1")))
    theme_name = meta.get("theme", "meadow")
    if theme_name not in THEMES:
        raise LayoutError(f"{path}: theme '{theme_name}' is not one of {', '.join(THEMES)}")
    theme = THEMES[theme_name]
    tid = {name: i for i, name in enumerate(TILESETS[theme_name])}
    cell = lambda x, y: rows[y][x] if 0 <= x < width and 0 <= y < height else "#"

    def ground(x, y):
        return cell(x, y) in "#X"

    n = width * height
    back, solid, oneway, decor = [0] * n, [0] * n, [0] * n, [0] * n

    def put(layer, x, y, sprite):
        if 0 <= x < width and 0 <= y < height:
            layer[y * width + x] = tid[sprite] + 1

    objects, by_char, start = [], {}, None
    seen = set()
    for y in range(height):
        for x in range(width):
            c = rows[y][x]
            if c == "#":
                put(solid, x, y, theme["ground"] if not ground(x, y - 1) else theme["fill"])
            elif c == "X":
                put(solid, x, y, theme["stone"])
            elif c == "=":
                put(oneway, x, y, theme["plank"])
            elif c == "d":
                put(back, x, y, theme["back"])
            elif c in DECOR_CHARS:
                put(decor, x, y, theme["decor"][c])
            elif c == "T":
                for up, row in enumerate(theme["tree"]):
                    for dx, sprite in row:
                        put(back, x + dx, y - up, sprite)
            elif c == "@":
                if start:
                    raise LayoutError(f"{path}: two hero starts")
                start = (x, y)
            elif c in legend:
                if (x, y) in seen:
                    continue
                kind, props = legend[c]
                if kind in AREA_TYPES:
                    # The rectangle of touching cells of this character.
                    x1 = x
                    while cell(x1 + 1, y) == c:
                        x1 += 1
                    y1 = y
                    while cell(x, y1 + 1) == c:
                        y1 += 1
                    cells = [(i, j) for i in range(x, x1 + 1) for j in range(y, y1 + 1)]
                else:
                    x1, y1, cells = x, y, [(x, y)]
                seen.update(cells)
                objects.append((c, kind, props, x, y, x1, y1))
            elif c not in ". ":
                raise LayoutError(f"{path}: row {y + 1}, column {x + 1}: '{c}' is not in the legend")
    if not start:
        raise LayoutError(f"{path}: no hero start '@'")

    # Grass and flowers on open grass, more of them away from the action.
    for y in range(1, height):
        for x in range(width):
            i = (y - 1) * width + x
            if rows[y][x] == "#" and rows[y - 1][x] == "." and not decor[i] and not back[i]:
                r = rng.random()
                if r < 0.22:
                    decor[i] = tid[theme["tuft"]] + 1
                elif r < 0.32 and theme["flower"]:
                    decor[i] = tid[theme["flower"]] + 1

    tiled_objects = [{"height": 0, "id": 1, "name": "", "point": True, "rotation": 0, "type": "HeroStart",
                      "visible": True, "width": 0, "x": (start[0] + 0.5) * TILE, "y": (start[1] + 1) * TILE}]
    ids = {}
    for index, (c, kind, props, x, y, x1, y1) in enumerate(objects):
        oid = index + 2
        if c in ids:
            ids[c] = None  # used more than once: cannot be linked to
        else:
            ids[c] = oid
    for index, (c, kind, props, x, y, x1, y1) in enumerate(objects):
        oid = index + 2
        o = {"id": oid, "name": props.get("name", ""), "rotation": 0, "type": kind, "visible": True}
        px, py = x * TILE, y * TILE
        if kind in AREA_TYPES:
            w = (x1 - x + 1) * TILE
            h = (y1 - y + 1) * TILE
            w = float(props.get("w", w))
            h = float(props.get("h", h))
            o.update({"x": px + float(props.get("dx", 0)), "y": py + float(props.get("dy", 0)),
                      "width": w, "height": h})
        else:
            anchor = props.get("anchor", "bottom")
            oy = {"bottom": py + TILE, "top": py, "centre": py + TILE / 2}[anchor]
            o.update({"x": px + TILE / 2 + float(props.get("dx", 0)), "y": oy + float(props.get("dy", 0)),
                      "width": 0, "height": 0, "point": True})
        out_props = []
        for k, v in props.items():
            if k in LAYOUT_KEYS or k == "name":
                continue
            if v.startswith("@"):
                target = ids.get(v[1:])
                if not target:
                    raise LayoutError(f"{path}: '{v}' must name a character drawn exactly once")
                out_props.append({"name": k, "type": "object", "value": target})
            else:
                t, value = parse_value(v)
                out_props.append({"name": k, "type": t, "value": value})
        if out_props:
            o["properties"] = out_props
        tiled_objects.append(o)

    def tile_layer(lid, name, data):
        # Tiled's rows run downwards, as the layout's do.
        return {"data": data, "height": height, "id": lid, "name": name, "opacity": 1,
                "type": "tilelayer", "visible": True, "width": width, "x": 0, "y": 0}

    return {
        "compressionlevel": -1, "height": height, "infinite": False,
        "layers": [
            tile_layer(1, "Back", back),
            tile_layer(2, "Solid", solid),
            tile_layer(3, "OneWay", oneway),
            tile_layer(4, "Decoration", decor),
            {"draworder": "topdown", "id": 5, "name": "Objects", "objects": tiled_objects, "opacity": 1,
             "type": "objectgroup", "visible": True, "x": 0, "y": 0},
        ],
        "nextlayerid": 6, "nextobjectid": len(tiled_objects) + 1, "orientation": "orthogonal",
        "properties": [{"name": "level", "type": "int", "value": int(meta.get("level", "0"))},
                       {"name": "theme", "type": "string", "value": theme_name}],
        "renderorder": "right-down", "tiledversion": "1.10.2", "tileheight": TILE,
        "tilesets": [{"firstgid": 1, "source": theme_name + ".tsj"}], "tilewidth": TILE, "type": "map",
        "version": "1.10", "width": width,
    }


def tileset(theme_name):
    tiles = TILESETS[theme_name]
    return {
        "columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0,
        "name": theme_name, "spacing": 0, "tilecount": len(tiles), "tiledversion": "1.10.2",
        "tileheight": TILE, "tilewidth": TILE, "type": "tileset", "version": "1.10",
        "tiles": [{"id": i, "image": "../sprites/" + name + ".png", "imageheight": TILE, "imagewidth": TILE,
                   "properties": [{"name": "sprite", "type": "string", "value": name}]}
                  for i, name in enumerate(tiles)],
    }


def write_json(path, value):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("layouts", nargs="*")
    ap.add_argument("--out", default=".", help="folder of the written maps")
    ap.add_argument("--tilesets", help="also write every theme's tileset (THEME.tsj) to this folder")
    args = ap.parse_args()
    try:
        for layout in args.layouts:
            name = os.path.splitext(os.path.basename(layout))[0] + ".tmj"
            write_json(os.path.join(args.out, name), build(layout))
        if args.tilesets:
            for theme_name in TILESETS:
                write_json(os.path.join(args.tilesets, theme_name + ".tsj"), tileset(theme_name))
    except (LayoutError, OSError) as e:
        print(f"mapgen: {e}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
