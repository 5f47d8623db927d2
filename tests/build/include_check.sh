#!/usr/bin/env bash
# The include check passes on the sources and fails on an include against the target graph.
set -u
check="$1" graph="$2" src="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$check" "$graph" "$src" || exit 1

# A library that reaches up the graph: the hero's folder including an enemy header.
mkdir -p "$work/src/player" "$work/src/enemies"
printf 'player player\n+ player player/a.h\nenemies enemies player\n+ enemies enemies/b.h\n' >"$work/graph.txt"
printf '#include "enemies/b.h"\n' >"$work/src/player/a.h"
printf '#include "player/a.h"\n' >"$work/src/enemies/b.h"
out=$(python3 "$check" "$work/graph.txt" "$work/src")
if [[ $? -eq 0 || "$out" != *"player/a.h:1: includes enemies/b.h of enemies"* ]]; then
    echo "FAIL: the back-edge was not reported: $out"
    exit 1
fi
echo "include check: passes on the sources, reports a back-edge"
