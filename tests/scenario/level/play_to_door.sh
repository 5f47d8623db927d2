#!/usr/bin/env bash
# Plays a map with a recorded script and checks the road to the win: the level starts, every
# counted monster dies (killed 1..needed), the door opens at the last kill, the level is won,
# and the saved LevelMap is then the next level's map number.
#   play_to_door.sh BLOCKBLADE MAP SCRIPT LEVEL_MAP_AFTER
# A script is recorded with record_run.py beside this file.
set -u
game="$1" map="$2" script="$3" expect="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --level 1 --map "$map" --ads nofill --seed 1 --data-dir "$work/data" \
    --input "$script" --events "$work/e.jsonl" --trace "$work/t.jsonl" >"$work/out.txt" 2>&1 ||
    { echo "FAIL: the run exited $?"; cat "$work/out.txt"; exit 1; }
python3 - "$work/e.jsonl" "$work/data/GameData.dat" "$expect" "$work/t.jsonl" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
names = [e["event"] for e in events]
failures = []
def first(name):
    return next((e for e in events if e["event"] == name), None)
start, opened, win = first("level_start"), first("door_open"), first("level_win")
if not start or start["level"] != 1:
    failures.append(f"no level_start of level 1: {start}")
kills = [e for e in events if e["event"] == "enemy_die"]
needed = kills[0]["needed"] if kills else 0
if needed < 2 or [k["killed"] for k in kills] != list(range(1, needed + 1)):
    failures.append("the kills do not run 1.. needed: " + str([(k["killed"], k["needed"]) for k in kills]))
if not opened:
    failures.append("the door never opened")
elif kills and opened["frame"] != kills[-1]["frame"]:
    failures.append(f"the door opened at frame {opened['frame']}, not at the last kill ({kills[-1]['frame']})")
if not win:
    failures.append("the level was not won")
elif opened and win["frame"] < opened["frame"]:
    failures.append("the level was won before the door opened")
elif win["level"] != 1 or win["coins"] <= 0:
    failures.append(f"unexpected level_win: {win}")
if names.count("level_win") > 1:
    failures.append("level_win came more than once")
try:
    saved = json.load(open(sys.argv[2]))
    if saved.get("LevelMap") != int(sys.argv[3]):
        failures.append(f"the saved LevelMap is {saved.get('LevelMap')}, not {sys.argv[3]}")
except (OSError, ValueError) as e:
    failures.append(f"no readable save: {e}")
# The trace counts along: at the win it shows the level and every kill.
trace = [json.loads(line) for line in open(sys.argv[4])]
at_win = next((t for t in trace if win and t["frame"] == win["frame"]), None)
if not at_win or at_win.get("level") != 1 or at_win.get("kills") != needed:
    failures.append(f"the trace at the win does not show level 1 and {needed} kills: {at_win}")
for f in failures:
    print("FAIL:", f)
if not failures:
    print(f"won at frame {win['frame']} after {needed} kills, {win['coins']} coins")
sys.exit(1 if failures else 0)
PY
