#!/usr/bin/env bash
# The test room can be crossed: a scripted player gets onto the perch and over the pillar onto the
# shelf beyond it.
set -u
game="$1"
script="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --sandbox --seed 3 --input "$script" --trace "$work/t.jsonl" --data-dir "$work/data" \
    >/dev/null 2>&1 || { echo "FAIL: the run exited $?"; exit 1; }
python3 - "$work/t.jsonl" <<'PY'
import json, sys
frames = [json.loads(line) for line in open(sys.argv[1])]
def on_ground(lo, hi, y):
    return [f for f in frames if f["touch"] == "GROUND" and lo < f["x"] < hi and abs(f["y"] - y) < 0.1]
failures = []
if not on_ground(15.5, 18.5, 5.015):
    failures.append("the hero never stood on the perch")
if not on_ground(22, 32.5, 4.015):
    failures.append("the hero never reached the shelf beyond the pillar")
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
PY
status=$?
[[ $status == 0 ]] && echo "hero room: perch and shelf reached"
exit $status
