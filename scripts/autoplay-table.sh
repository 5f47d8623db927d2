#!/usr/bin/env bash
# Plays every level with the built-in player from a fresh save and prints a Markdown table of the
# runs: the frame of the level's level_win, the hero's deaths before it and the coins it counted.
#   scripts/autoplay-table.sh [-j JOBS] [-b BUILD_DIR] [LEVEL...]
set -u
jobs=8
build="$(cd "$(dirname "$0")/.." && pwd)/build/autoplay"
while getopts "j:b:" opt; do
    case $opt in
        j) jobs=$OPTARG ;;
        b) build=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
game="$build/src/blockblade"
[ -x "$game" ] || { echo "no game at $game (build it or give -b)" >&2; exit 2; }
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=($(seq 1 40))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
    "$1" --headless --level "$3" --autoplay --seed 1 --frames 36000 --events "$2/$3.jsonl" \
        --data-dir "$2/data-$3" >"$2/$3.log" 2>&1
}
export -f run
printf '%s\n' "${levels[@]}" | xargs -P "$jobs" -I{} bash -c 'run "$@"' _ "$game" "$work" {}

echo "| level | frames | deaths | coins |"
echo "|---:|---:|---:|---:|"
lost=0
for n in "${levels[@]}"; do
    e="$work/$n.jsonl"
    win=$(grep -m1 "\"event\":\"level_win\",\"level\":$n[,}]" "$e" 2>/dev/null)
    if [ -z "$win" ]; then
        deaths=$(grep -c '"event":"hero_die"' "$e" 2>/dev/null)
        echo "| $n | lost | ${deaths:-0} | - |"
        lost=$((lost + 1))
        continue
    fi
    frame=$(sed -E 's/.*"frame":([0-9]+).*/\1/' <<<"$win")
    coins=$(sed -E 's/.*"coins":([0-9]+).*/\1/' <<<"$win")
    deaths=$(awk -v end="$frame" -F'[:,]' '/"event":"hero_die"/ && $2 + 0 <= end {d++} END {print d + 0}' "$e")
    echo "| $n | $frame | $deaths | $coins |"
done
[ "$lost" -eq 0 ]
