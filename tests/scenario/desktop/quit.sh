#!/usr/bin/env bash
# Home's quit question: a back press on Home asks it (whatever popup Home opened by itself is
# closed by the first press), and its Quit ends the run at once with the record written.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Escape on Home, three times over 60 frames: the question shows at least once, and nothing quits.
printf '40 key Escape\n70 key Escape\n100 key Escape\n' > "$work/escape.txt"
"$game" --headless --open HomeFrame --frames 150 --seed 5 --ads nofill --data-dir "$work/data1" \
    --input "$work/escape.txt" --events "$work/escape.jsonl" > "$work/out1.txt" 2>&1 ||
    { echo "the run failed:"; cat "$work/out1.txt"; exit 1; }
grep -q '"event":"frame_show","name":"QuitFrame"' "$work/escape.jsonl" ||
    { echo "Escape on Home did not ask to quit:"; grep frame_show "$work/escape.jsonl"; exit 1; }

# Quit, tapped on the 1920x1080 reference screen: the run ends there, saving the record.
printf '60 tap 740 715\n' > "$work/quit.txt"
"$game" --headless --open QuitFrame --frames 1200 --seed 5 --ads nofill --data-dir "$work/data2" \
    --input "$work/quit.txt" --events "$work/quit.jsonl" --record "$work/record.txt" > "$work/out2.txt" 2>&1 ||
    { echo "the run failed:"; cat "$work/out2.txt"; exit 1; }
quit=$(awk '$2 == "quit" {print $1}' "$work/record.txt")
(( quit >= 60 && quit < 70 )) || { echo "the run ended at frame $quit, not at the tap on Quit"; exit 1; }
grep -q '"event":"save"' "$work/quit.jsonl" || { echo "the quit did not save"; exit 1; }
[[ -s $work/data2/GameData.dat ]]
echo "quit from Home: ok (frame $quit)"
