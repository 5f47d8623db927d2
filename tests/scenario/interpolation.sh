#!/usr/bin/env bash
# A scripted run of the test room: while the hero runs at 9 units/s the drawn x ("dx") advances
# 0.15 every frame, and the physics x ("x") keeps its 50 Hz pattern (one frame in six still, 0.18
# on the others). Standing, the two agree.
set -u
game="$1"
script="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --sandbox --seed 5 --input "$script" --trace "$work/t.jsonl" --data-dir "$work/data" \
    >/dev/null 2>&1 || { echo "FAIL: the run exited $?"; exit 1; }
python3 - "$work/t.jsonl" <<'PY'
import json, sys
frames = [json.loads(line) for line in open(sys.argv[1])]
failures = []
steady = [i for i in range(1, len(frames))
          if frames[i]["vx"] == 9 and frames[i - 1]["vx"] == 9 and frames[i]["status"] == "RUN"]
if len(steady) < 30:
    failures.append("the hero ran at 9 units/s on only %d frames" % len(steady))
still = stepped = 0
for i in steady:
    a, b = frames[i - 1], frames[i]
    if abs(b["dx"] - a["dx"] - 0.15) > 0.01:
        failures.append("frame %d: the drawn x moved %.4f" % (b["frame"], b["dx"] - a["dx"]))
    moved = b["x"] - a["x"]
    if moved == 0:
        still += 1
    elif abs(moved - 0.18) < 1e-3:
        stepped += 1
    else:
        failures.append("frame %d: the physics x moved %.4f, off the step" % (b["frame"], moved))
if not (still >= len(steady) // 7 and still <= len(steady) // 5 + 1):
    failures.append("the physics x stood still on %d of %d frames, not one in six" % (still, len(steady)))
rest = [f for f in frames[-10:] if f["vx"] == 0]
if not rest or any(abs(f["dx"] - f["x"]) > 1e-4 for f in rest):
    failures.append("standing, the drawn x is not the physics x")
for f in failures[:10]:
    print("FAIL:", f)
if not failures:
    print("interpolation: %d running frames, drawn x +0.15 each, physics x still on %d" % (len(steady), still))
sys.exit(1 if failures else 0)
PY
