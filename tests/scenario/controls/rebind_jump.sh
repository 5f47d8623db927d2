#!/usr/bin/env bash
# A key rebound on the controls screen makes the hero jump in the next run: the first run opens
# the screen, chooses JUMP's first key and presses K; the second starts level 1 on the same data
# folder and presses K, and the trace shows the jump; a third presses Space, which jumps no more.
#   rebind_jump.sh BLOCKBLADE FOLDER_OF_THIS_SCRIPT
set -u
game="$1" here="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() {
    "$game" --headless --seed 1 --ads nofill --data-dir "$work/data" "$@" >>"$work/run.log" 2>&1 ||
        { tail -5 "$work/run.log"; fail "the run $* exited $?"; }
}

mkdir -p "$work/data"
run --open ControlsFrame --input "$here/rebind_run.txt" --events "$work/events.jsonl" --frames 200
run --level 1 --input "$here/jump_run.txt" --trace "$work/k.jsonl" --frames 200
run --level 1 --input "$here/space_run.txt" --trace "$work/space.jsonl" --frames 200

python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
failures = []
events = [json.loads(l) for l in open(os.path.join(work, "events.jsonl"))]
if not any(e["event"] == "frame_show" and e["name"] == "ControlsFrame" for e in events):
    failures.append("the controls screen never showed")
prefs = json.load(open(os.path.join(work, "data", "prefs.json")))
if "Jump=K" not in prefs.get("BINDINGS_KEYS", ""):
    failures.append(f"K is not stored as JUMP's key: {prefs.get('BINDINGS_KEYS')}")

def jumped(name):
    trace = [json.loads(l) for l in open(os.path.join(work, name))]
    before = [t for t in trace if t["frame"] < 90]
    if not before or before[-1]["touch"] != "GROUND":
        failures.append(f"{name}: the hero was not standing before the press")
    return any(t["frame"] >= 90 and t["vy"] > 1 and t["touch"] == "AIR" for t in trace)

if not jumped("k.jsonl"):
    failures.append("K, rebound to JUMP, did not make the hero jump")
if jumped("space.jsonl"):
    failures.append("Space still jumps after JUMP was given K")
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
PY
