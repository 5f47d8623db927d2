#!/usr/bin/env bash
# Plays a copy of the dragon's arena headless and checks its --events: the fight starts, the dragon
# dies, her kill is the last one the map needs, and the door opens after it.
set -u
game="$1"
map="$2"
input="${3:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drive=(--autoplay)
[ -n "$input" ] && drive=(--input "$input")
if ! "$game" --headless --map "$map" "${drive[@]}" --ads nofill --seed 1 --frames 9000 \
    --data-dir "$work/data" --events "$work/events.jsonl" --log "$work/log.txt" >"$work/out.txt" 2>&1; then
    echo "FAIL: the run failed"
    cat "$work/out.txt"
    exit 1
fi
python3 - "$work/events.jsonl" dragon <<'PY'
import json
import sys

kind = sys.argv[2]
events = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
first, starts = [], 0
for e in events:
    starts += e["event"] == "level_start"
    if starts > 1:
        break
    first.append(e)
def frame_of(name, **match):
    for e in first:
        if e["event"] == name and all(e.get(k) == v for k, v in match.items()):
            return e["frame"]
    return None
failures = []
start = frame_of("boss_start", kind=kind)
die = frame_of("boss_die", kind=kind)
kills = [e for e in first if e["event"] == "enemy_die"]
door = frame_of("door_open")
if start is None:
    failures.append("no boss_start of the %s" % kind)
if die is None:
    failures.append("no boss_die of the %s" % kind)
elif start is not None and die < start:
    failures.append("the boss died before its fight started")
if not kills:
    failures.append("no enemy_die")
elif kills[-1]["killed"] != kills[-1]["needed"]:
    failures.append("the last kill is %d of %d" % (kills[-1]["killed"], kills[-1]["needed"]))
elif die is not None and kills[-1]["frame"] < die:
    failures.append("the kill was counted before the boss died")
if door is None:
    failures.append("the door never opened")
elif kills and door < kills[-1]["frame"]:
    failures.append("the door opened before the kill")
for f in failures:
    print("FAIL: " + f)
if failures:
    sys.exit(1)
print("%s run: fight from frame %d, death at %d, door at %d" % (kind, start, die, door))
PY
