#!/usr/bin/env bash
# Plays a boss arena with --autoplay and checks its --events in the first play of the level:
# boss_start, then boss_die of KIND, then enemy_die with killed reaching needed, then door_open.
#   boss_run.sh GAME MAP KIND
set -u
game="$1"
map="$2"
kind="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$game" --headless --map "$map" --autoplay --ads nofill --seed 1 --frames 3000 \
    --data-dir "$work/data" --events "$work/events.jsonl" >"$work/out.txt" 2>&1; then
    echo "FAIL: the run failed"
    cat "$work/out.txt"
    exit 1
fi
python3 - "$work/events.jsonl" "$kind" <<'PY'
import json
import sys

events = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
kind = sys.argv[2]
first, starts = [], 0
for e in events:
    starts += e["event"] == "level_start"
    if starts > 1:
        break
    first.append(e)

def frame(name, **match):
    for e in first:
        if e["event"] == name and all(e.get(k) == v for k, v in match.items()):
            return e["frame"]
    return None

failures = []
start, die = frame("boss_start", kind=kind), frame("boss_die", kind=kind)
kills = [e for e in first if e["event"] == "enemy_die"]
door = frame("door_open")
if start is None:
    failures.append("no boss_start of " + kind)
if die is None:
    failures.append("no boss_die of " + kind)
elif start is not None and die < start:
    failures.append("the boss died before its fight started")
if not kills or kills[-1]["killed"] != kills[-1]["needed"]:
    failures.append("the kills never reached what the map needs: %s" % kills)
elif die is not None and kills[-1]["frame"] < die:
    failures.append("the kill was counted before the boss died")
if door is None:
    failures.append("the door never opened")
elif kills and door < kills[-1]["frame"]:
    failures.append("the door opened before the last kill")
for f in failures:
    print("FAIL: " + f)
if failures:
    sys.exit(1)
print("%s: boss_start %d, boss_die %d, door_open %d" % (kind, start, die, door))
PY
