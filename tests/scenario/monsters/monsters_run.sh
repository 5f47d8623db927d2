#!/usr/bin/env bash
# Plays the monsters' test map with --autoplay and checks its --events: two kills of each kind,
# as many as the map needs, the door opening after the last and the level won.
set -u
game="$1"
map="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$game" --headless --map "$map" --autoplay --ads nofill --seed 1 --frames 3600 \
    --data-dir "$work/data" --events "$work/events.jsonl" --log "$work/log.txt" >"$work/out.txt" 2>&1; then
    echo "FAIL: the run failed"
    cat "$work/out.txt"
    exit 1
fi
python3 - "$work/events.jsonl" <<'PY'
import collections
import json
import sys

events = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
# Only the first play of the level: the built-in player starts it again after the win.
first = []
starts = 0
for e in events:
    starts += e["event"] == "level_start"
    if starts > 1:
        break
    first.append(e)
kills = [e for e in first if e["event"] == "enemy_die"]
kinds = collections.Counter(e["kind"] for e in kills)
expected = {k: 2 for k in ("Golem", "StoneGolem", "Spider", "Creeper", "Enderman", "Skeleton")}
failures = []
if kinds != expected:
    failures.append("kills by kind %s, expected %s" % (dict(kinds), expected))
if kills and kills[-1]["killed"] != kills[-1]["needed"]:
    failures.append("the last kill is %d of %d" % (kills[-1]["killed"], kills[-1]["needed"]))
if kills and any(e["needed"] != 12 for e in kills):
    failures.append("the map needs %s kills, expected 12 (small spiders never count)" % kills[0]["needed"])
door = [e for e in first if e["event"] == "door_open"]
if not door:
    failures.append("the door never opened")
elif kills and door[0]["frame"] < kills[-1]["frame"]:
    failures.append("the door opened before the last kill")
if not any(e["event"] == "level_win" for e in first):
    failures.append("the level was not won")
for f in failures:
    print("FAIL: " + f)
if failures:
    sys.exit(1)
print("monsters run: %d kills, door open at frame %d" % (len(kills), door[0]["frame"]))
PY
