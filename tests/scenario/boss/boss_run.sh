#!/usr/bin/env bash
# Plays a boss arena map headless and checks the fight's road in --events and --trace: the
# presentation ends (boss_start of KIND), the boss dies (boss_die of KIND), its kill is counted
# (enemy_die with killed reaching needed) and the door opens, in that order; and from boss_start
# to boss_die the camera's view (the trace's centre and size at the window's aspect) stays inside
# the arena's room, the map's "BossArea" rectangle; a slam's camera shake may swing it out by the
# shake's strength (0.5 by 0.4 units) for its 0.6 s.
#   boss_run.sh BLOCKBLADE MAP KIND FRAMES [SCRIPT]
# Without SCRIPT the built-in player (--autoplay) plays.
set -u
game="$1" map="$2" kind="$3" frames="$4" script="${5:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drive=(--autoplay)
[ -n "$script" ] && drive=(--input "$script")
"$game" --headless --map "$map" --ads nofill --seed 1 --frames "$frames" --data-dir "$work/data" \
    "${drive[@]}" --events "$work/e.jsonl" --trace "$work/t.jsonl" >"$work/out.txt" 2>&1 ||
    { echo "FAIL: the run exited $?"; tail -20 "$work/out.txt"; exit 1; }
python3 - "$map" "$kind" "$work/e.jsonl" "$work/t.jsonl" <<'PY'
import json, sys
map_path, kind, events_path, trace_path = sys.argv[1:5]
m = json.load(open(map_path))
objects = [o for l in m["layers"] if l["type"] == "objectgroup" for o in l["objects"]]
tile = m["tilewidth"]
start = next(o for o in objects if o["type"] == "HeroStart")
sx, sy = start["x"] / tile, start["y"] / tile
area = next(o for o in objects if o["type"] == "BossArea")
# World units, y up, the hero's start at the origin.
left, top = area["x"] / tile - sx, sy - area["y"] / tile
right, bottom = left + area["width"] / tile, top - area["height"] / tile
aspect = 16 / 9  # the headless screen

events, starts = [], 0
for e in (json.loads(line) for line in open(events_path) if line.strip()):
    starts += e["event"] == "level_start"
    if starts > 1:
        break  # only the first play of the level (the built-in player plays it again)
    events.append(e)
def first(name, after=-1, **keys):
    return next((e for e in events if e["event"] == name and e["frame"] >= after and
                 all(e.get(k) == v for k, v in keys.items())), None)
failures = []
begin = first("boss_start", kind=kind)
end = first("boss_die", after=begin["frame"] if begin else 0, kind=kind)
kills = [e for e in events if e["event"] == "enemy_die"]
last = kills[-1] if kills else None
door = first("door_open")
if not begin:
    failures.append(f"no boss_start of {kind}")
if not end:
    failures.append(f"no boss_die of {kind} after the boss_start")
if not last or last["killed"] != last["needed"]:
    failures.append(f"the kills do not reach the map's need: {[(k['killed'], k['needed']) for k in kills]}")
elif end and last["frame"] < end["frame"]:
    failures.append("the last kill came before the boss died")
if not door:
    failures.append("the door never opened")
elif last and door["frame"] < last["frame"]:
    failures.append("the door opened before the last kill")
# The ravager's slams shake the camera: 0.6 s (36 frames) of swing from each slam's frame on.
shakes = [e["frame"] for e in events if e["event"] == "boss_phase" and e.get("phase") in ("slam", "dazed")]
if begin and end:
    outside = []
    for t in (json.loads(line) for line in open(trace_path) if line.strip()):
        if not begin["frame"] <= t["frame"] <= end["frame"]:
            continue
        cx, cy, size = t["camera"]
        hw, hh = size * aspect, size
        shaking = any(f <= t["frame"] <= f + 36 for f in shakes)
        mx, my = (0.55, 0.45) if shaking else (0.05, 0.05)
        if cx - hw < left - mx or cx + hw > right + mx or cy - hh < bottom - my or cy + hh > top + my:
            outside.append((t["frame"], t["camera"]))
    if outside:
        failures.append(f"the view left the arena ({left}..{right} x {bottom}..{top}) at "
                        f"{len(outside)} frames, first {outside[0]}")
for f in failures:
    print("FAIL:", f)
if failures:
    sys.exit(1)
print(f"{kind}: fight from frame {begin['frame']} to {end['frame']}, kill {last['killed']}/{last['needed']} "
      f"at {last['frame']}, door open at {door['frame']}")
PY
