#!/usr/bin/env bash
# The end screens in whole-game runs, headless, on maps kept beside this script:
#  win     the recorded run of level 1 reaches the door: WinFrame shows, and the save's coins rise
#          by exactly the level's coins, paid once;
#  revive  the hero starts over lava: every life goes, then ReviveFrame shows, and the built-in
#          player takes the revive advert (--ads fill): hero_revive by advert;
#  lose    the same with no input: when the countdown ends the level is lost and Home loads.
#   end_screens.sh BLOCKBLADE FOLDER_OF_THIS_SCRIPT
set -u
game="$1" here="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() {  # name, then the options of the run
    local name="$1"
    shift
    "$game" --headless --seed 1 --data-dir "$work/$name" --events "$work/$name.jsonl" "$@" \
        >"$work/$name.log" 2>&1 || { tail -5 "$work/$name.log"; fail "the $name run exited $?"; }
}

run win --map "$here/level_01.tmj" --ads nofill --input "$here/level_01_win.txt" --frames 2400
run revive --map "$here/lava_start.tmj" --ads fill --autoplay --frames 3000
run lose --map "$here/lava_start.tmj" --ads nofill --frames 1800

python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
failures = []

def events(name):
    return [json.loads(line) for line in open(os.path.join(work, name + ".jsonl"))]

def first(evs, event, **keys):
    return next((e for e in evs if e["event"] == event and all(e.get(k) == v for k, v in keys.items())), None)

def saved_coins(name):
    with open(os.path.join(work, name, "GameData.dat")) as f:
        record = json.load(f)
    for stack in record.get("eventory", []):
        if stack.get("itemID", stack.get("ItemID")) == 1:
            return stack.get("amount", stack.get("Amount"))
    return None

# The win: the screen shows after level_win; coins rise once by the level's coins.
w = events("win")
win = first(w, "level_win")
shown = first(w, "frame_show", name="WinFrame")
coins = [e for e in w if e["event"] == "item" and e["id"] == 1]
if not win:
    failures.append("win: the level was not won")
elif not shown or shown["frame"] < win["frame"]:
    failures.append(f"win: no frame_show WinFrame after level_win: {shown}")
elif len(coins) != 1 or coins[0]["delta"] != win["coins"] or coins[0]["frame"] < shown["frame"]:
    failures.append(f"win: the coins were not paid once by {win['coins']} after the screen: {coins}")
elif saved_coins("win") != coins[0]["total"]:
    failures.append(f"win: the save holds {saved_coins('win')} coins, not {coins[0]['total']}")

# The revive: every life spent, then the screen, then a new life by advert.
r = events("revive")
deaths = [e["lives"] for e in r if e["event"] == "hero_die"]
screen = first(r, "frame_show", name="ReviveFrame")
revived = first(r, "hero_revive", by="advert")
if not deaths or deaths[-1] != 0 and 0 not in deaths:
    failures.append(f"revive: the hero never died without a life: {deaths}")
elif not screen:
    failures.append("revive: no frame_show ReviveFrame")
elif first(r, "hero_revive", by="life") and first(r, "hero_revive", by="life")["frame"] > screen["frame"]:
    failures.append("revive: a life was spent after the revive screen")
elif not revived or revived["frame"] < screen["frame"]:
    failures.append(f"revive: no hero_revive by advert after the screen: {revived}")

# The loss: no input, the countdown runs out, the level is lost and Home loads.
l = events("lose")
screen = first(l, "frame_show", name="ReviveFrame")
lost = first(l, "level_lose")
home = first(l, "scene", name="Home")
if not screen or not lost or lost["frame"] < screen["frame"]:
    failures.append(f"lose: no level_lose after the revive screen: {screen} {lost}")
elif first(l, "hero_revive", by="advert"):
    failures.append("lose: revived by an advert nobody watched")
elif not home or home["frame"] < lost["frame"]:
    failures.append(f"lose: Home did not load after the loss: {home}")
else:
    seconds = (lost["frame"] - screen["frame"]) / 60
    if not 4 <= seconds <= 7:
        failures.append(f"lose: the countdown took {seconds:.1f} s")

for f in failures:
    print("FAIL:", f)
if failures:
    sys.exit(1)
print(f"won with {win['coins']} coins paid once; revived by advert at frame {revived['frame']}; "
      f"lost at frame {lost['frame']}, Home at {home['frame']}")
PY
