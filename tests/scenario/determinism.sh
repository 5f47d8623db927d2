#!/usr/bin/env bash
# Replays one scripted run of the hero room twice on the fixed step with the same seed: the two
# traces must match byte for byte, and the final state must match the recorded one.
set -u
game="$1"
script="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in a b; do
    "$game" --headless --sandbox --seed 7 --frames 360 --input "$script" --trace "$work/$run.jsonl" \
        --data-dir "$work/data-$run" >/dev/null 2>&1 || { echo "FAIL: run $run exited $?"; exit 1; }
done
[[ -s "$work/a.jsonl" ]] || { echo "FAIL: no trace written"; exit 1; }
if ! cmp -s "$work/a.jsonl" "$work/b.jsonl"; then
    echo "FAIL: two runs of the same script differ:"
    diff "$work/a.jsonl" "$work/b.jsonl" | head -5
    exit 1
fi
final=$(tail -n 1 "$work/a.jsonl")
if [[ -n "${3:-}" && "$final" != "$3" ]]; then
    echo "FAIL: the final state changed:"
    echo "  got    $final"
    echo "  wanted $3"
    exit 1
fi
echo "determinism: $(wc -l <"$work/a.jsonl") frames identical, final $final"
