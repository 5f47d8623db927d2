#!/usr/bin/env bash
# A scripted run from Home on a save holding 1000 coins: the player buys the first coin skin,
# wears it and starts level 1. The hero in the level wears the skin bought (the trace's "skin"),
# the coins went once by its price, and the save file written at the quit holds the skin, worn.
#   skin_purchase.sh BLOCKBLADE FOLDER_OF_THIS_SCRIPT
set -u
game="$1" here="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/data"
cp "$here/coins_save.dat" "$work/data/GameData.dat"
"$game" --headless --seed 1 --ads nofill --data-dir "$work/data" --input "$here/skin_purchase_run.txt" \
    --events "$work/events.jsonl" --trace "$work/trace.jsonl" --frames 1300 >"$work/run.log" 2>&1 ||
    { tail -5 "$work/run.log"; fail "the run exited $?"; }

python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
failures = []
events = [json.loads(l) for l in open(os.path.join(work, "events.jsonl"))]
shown = [e["name"] for e in events if e["event"] == "frame_show"]
if "SkinFrame" not in shown:
    failures.append(f"the skin shop never showed: {shown}")
items = [(e["id"], e["delta"]) for e in events if e["event"] == "item"]
if items.count((1, -400)) != 1 or items.count((11, 1)) != 1:
    failures.append(f"not one payment of 400 coins for one SKIN_01: {items}")
if not any(e["event"] == "scene" and e["name"] == "Game" for e in events):
    failures.append("level 1 never started")

trace = [json.loads(l) for l in open(os.path.join(work, "trace.jsonl"))]
skins = {t.get("skin") for t in trace}
if not trace:
    failures.append("no trace: the hero never appeared")
elif skins != {"SKIN_01"}:
    failures.append(f"the hero wore {skins}, not the skin bought")

record = json.load(open(os.path.join(work, "data", "GameData.dat")))
held = {s["itemID"]: s["amount"] for s in record["eventory"]}
if record.get("SkinID") != 11 or held.get(11) != 1 or held.get(1) != 600:
    failures.append(f"the save does not hold the purchase: SkinID {record.get('SkinID')}, {held}")

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
PY
