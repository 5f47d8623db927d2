#!/usr/bin/env bash
# Draws all 40 level maps on one page: docs/levels_overview.png, a column per theme (levels 1-10
# meadow, 11-20 desert, 21-30 snow, 31-40 fire), each map at TILE pixels per tile (default 3) on
# its theme's sky, with Tiled's markers for the placed objects and the boss areas' rectangles.
# Usage: scripts/levels-overview.sh [build folder] [TILE]   (default build/release, 3)
# Needs Tiled's tmxrasterizer (package tiled) and ImageMagick; the tile pictures come from
# scripts/tiled-images.sh, run here when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
tile=${2:-3}
if [[ ! -f assets/sprites/tiles/meadow.png ]]; then
  bash scripts/tiled-images.sh "$build"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sky() {
  case $1 in
    meadow) echo '#9fd8ef' ;;
    desert) echo '#f3d9a4' ;;
    snow) echo '#cfe3f2' ;;
    fire) echo '#2a1620' ;;
  esac
}
cells=()
for row in $(seq 1 10); do
  for column in 0 1 2 3; do
    n=$((column * 10 + row))
    map=$(printf 'assets/Maps/level_%02d.tmj' "$n")
    theme=$(python3 -c 'import json,sys; m=json.load(open(sys.argv[1])); print(next((p["value"] for p in m.get("properties", []) if p["name"] == "theme"), "meadow"))' "$map")
    QT_QPA_PLATFORM=offscreen tmxrasterizer -t "$tile" --no-smoothing "$map" "$work/raw_$n.png" 2>/dev/null
    /usr/bin/convert "$work/raw_$n.png" -background "$(sky "$theme")" -flatten "$work/map_$n.png"
    cells+=(-label "LEVEL $n" "$work/map_$n.png")
  done
done
/usr/bin/montage "${cells[@]}" -tile 4x10 -geometry +8+6 -gravity west -background '#2b2b35' \
  -fill '#f0f0f0' -pointsize 14 "$work/sheet.png"
if command -v pngquant >/dev/null; then
  pngquant --force --quality 60-90 --output docs/levels_overview.png "$work/sheet.png"
else
  cp "$work/sheet.png" docs/levels_overview.png
fi
echo "levels-overview: docs/levels_overview.png"
