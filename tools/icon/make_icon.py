#!/usr/bin/env python3
"""Draws the desktop icon: the hero's head from its skin sprite, on a framed sky tile.

Usage: make_icon.py ASSETS_DIR OUT_DIR
Writes OUT_DIR/blockblade-64.png and OUT_DIR/blockblade-256.png (16x16 pixel art, scaled by
whole numbers with no smoothing). Needs only the Python standard library.
"""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 16  # art pixels across


def read_palette(path):
    colours = {}
    for line in path.read_text().splitlines():
        parts = line.split()
        if len(parts) >= 2 and len(parts[0]) == 1 and parts[1].startswith("#"):
            h = parts[1][1:]
            colours[parts[0]] = (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), 255)
    return colours


def read_frame(path, name):
    """Rows of the frame that follows the comment '# name'."""
    lines = path.read_text().splitlines()
    rows, inside = [], False
    for i, line in enumerate(lines):
        if line.strip() == "# " + name and i + 1 < len(lines) and lines[i + 1].startswith("frame:"):
            inside = True
            continue
        if inside:
            if line.startswith("frame:"):
                continue
            if not line or line.startswith("#"):
                break
            rows.append(line)
    if not rows:
        raise SystemExit(f"no frame '{name}' in {path}")
    return rows


def write_png(path, pixels, scale):
    side = len(pixels) * scale
    raw = bytearray()
    for row in pixels:
        line = bytearray()
        for rgba in row:
            line += bytes(rgba) * scale
        for _ in range(scale):
            raw += b"\x00" + line
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def main():
    assets, out = Path(sys.argv[1]), Path(sys.argv[2])
    palette = read_palette(assets / "sprites" / "palette.txt")
    head = read_frame(assets / "sprites" / "hero" / "skin_hero.txt", "head")
    clear = (0, 0, 0, 0)
    grid = [[clear] * SIZE for _ in range(SIZE)]
    # A sky tile with a dark frame and cut corners, grass along its foot.
    for y in range(SIZE):
        for x in range(SIZE):
            edge = x in (0, SIZE - 1) or y in (0, SIZE - 1)
            corner = (x in (0, SIZE - 1)) and (y in (0, SIZE - 1))
            if corner:
                continue
            if edge:
                grid[y][x] = palette["K"]
            elif y >= SIZE - 3:
                grid[y][x] = palette["G"] if y == SIZE - 3 else palette["g"]
            else:
                grid[y][x] = palette["C"] if y > 4 else palette["B"]
    # The head, centred, sitting on the grass.
    height, width = len(head), max(len(r) for r in head)
    left, top = (SIZE - width) // 2, SIZE - 2 - height
    for j, row in enumerate(head):
        for i, ch in enumerate(row):
            if ch != "." and ch in palette:
                grid[top + j][left + i] = palette[ch]
    out.mkdir(parents=True, exist_ok=True)
    write_png(out / "blockblade-64.png", grid, 64 // SIZE)
    write_png(out / "blockblade-256.png", grid, 256 // SIZE)


if __name__ == "__main__":
    main()
