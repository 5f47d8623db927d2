#!/usr/bin/env bash
# Renders the tile images the tilesets in assets/Maps name (assets/sprites/tiles/*.png), so the
# Tiled map editor shows the real tiles. The game itself reads the text sprites and never these
# pictures, which git ignores. Usage: scripts/tiled-images.sh [build folder] (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
view="$build/tools/spriteview/spriteview"
if [[ ! -x "$view" ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target spriteview
  view=build/release/tools/spriteview/spriteview
fi
python3 - "$view" <<'PY'
import json, pathlib, subprocess, sys
view = sys.argv[1]
count = 0
for tsj in sorted(pathlib.Path("assets/Maps").glob("*.tsj")):
    for tile in json.loads(tsj.read_text()).get("tiles", []):
        sprite = next((p["value"] for p in tile.get("properties", []) if p["name"] == "sprite"), None)
        if not sprite or "image" not in tile:
            continue
        out = (tsj.parent / tile["image"]).resolve()
        subprocess.run([view, sprite, str(out), "1", "--plain"], check=True)
        count += 1
print(f"tiled-images: {count} tile images written")
PY
