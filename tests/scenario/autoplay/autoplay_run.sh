#!/usr/bin/env bash
# Plays a level with --autoplay and --record: the run must end with level_win; the recorded input,
# replayed with --input and the same seed without --autoplay, must give the same events.
#   autoplay_run.sh GAME FRAMES --map FILE | --level N
set -u
game="$1"
frames="$2"
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless "$@" --autoplay --seed 1 --frames "$frames" --data-dir "$work/data-a" \
    --record "$work/run.txt" --events "$work/a.jsonl" >"$work/a.log" 2>&1 ||
    { echo "FAIL: the autoplay run exited $?"; tail -5 "$work/a.log"; exit 1; }
grep -q '"event":"level_win"' "$work/a.jsonl" ||
    { echo "FAIL: no level_win in $frames frames"; grep -c . "$work/a.jsonl"; tail -3 "$work/a.jsonl"; exit 1; }
"$game" --headless "$@" --seed 1 --frames "$frames" --data-dir "$work/data-b" \
    --input "$work/run.txt" --events "$work/b.jsonl" >"$work/b.log" 2>&1 ||
    { echo "FAIL: the replay exited $?"; tail -5 "$work/b.log"; exit 1; }
if ! cmp -s "$work/a.jsonl" "$work/b.jsonl"; then
    echo "FAIL: the replay's events differ from the run's:"
    diff "$work/a.jsonl" "$work/b.jsonl" | head -5
    exit 1
fi
win=$(grep -m1 '"event":"level_win"' "$work/a.jsonl")
echo "autoplay: $(wc -l <"$work/run.txt") recorded lines replay to the same $(wc -l <"$work/a.jsonl") events; $win"
