#!/usr/bin/env bash
# Takes a picture of the game in a real window on a virtual display (Xvfb), as a player sees it.
# Usage: scripts/window-shot.sh OUT.png SECONDS [game options...]
# The game runs in real time with the given options; after SECONDS the screen is captured and the
# game closed. Needs the tools of `scripts/setup.sh --tools` (Xvfb, ImageMagick).
set -euo pipefail
out=$1
seconds=$2
shift 2
cd "$(dirname "$0")/.."
game=${BLOCKBLADE:-build/release/src/blockblade}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game_pid" "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" "$@" >/dev/null 2>&1 &
game_pid=$!
sleep "$seconds"
DISPLAY=$display /usr/bin/import -window root "$out"
echo "window-shot: $out"
