#!/usr/bin/env bash
# Crash durability of the save: the game is killed with SIGKILL at random moments while it saves
# (a shim slows each write to the save's temporary file), many times over; after every kill the
# save must be one whole record that the next run loads as it is.
#   kill_test.sh GAME SHIM [KILLS]
# Prints the kills, the saves found intact and the saves lost, and fails when any was lost.
set -u
game="$1"
shim="$2"
kills="${3:-300}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/GameData.dat"
# Whole: one JSON object with every key of the record in order, on one line.
whole() {
    python3 -c 'import json, sys
text = open(sys.argv[1], "rb").read().decode("utf-8")
keys = ["LevelPlayer", "LevelMap", "eventory", "SpinSave", "DailySave", "GiftsSave", "SkinID"]
sys.exit(0 if "\n" not in text and list(json.loads(text)) == keys else 1)' "$1" 2>/dev/null
}

# A first whole record, from a normal run.
"$game" --headless --frames 2 --data-dir "$data" >/dev/null 2>&1 || { echo "FAIL: the first run failed"; exit 1; }
[[ -f "$save" ]] || { echo "FAIL: no save after the first run"; exit 1; }

intact=0
lost=0
inside=0
for ((i = 1; i <= kills; i++)); do
    # A short run whose quit saves; each byte of the save's temporary file takes about 2 ms, so
    # the save lasts most of a second and a kill between 0.2 s and 1.4 s lands before, inside or
    # after it.
    LD_PRELOAD="$shim" SLOW_WRITE_MICROS=2000 "$game" --headless --frames 2 --data-dir "$data" \
        --seed "$i" >/dev/null 2>&1 &
    pid=$!
    ms=$((200 + RANDOM % 1200))
    sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
    ls "$data" | grep -q '\.tmp-' && inside=$((inside + 1))
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if whole "$save"; then
        intact=$((intact + 1))
    else
        lost=$((lost + 1))
        echo "LOST after kill $i: '$(head -c 120 "$save" 2>/dev/null)'"
        cp "$save" "$work/lost-$i" 2>/dev/null
        # Go on from a whole record so that every kill is judged on its own.
        "$game" --headless --frames 2 --data-dir "$data" >/dev/null 2>&1
    fi
done

# The record left by the last kill loads as it is: no "incomplete" or "no found" line, and the
# temporary files of the killed runs are gone after one more run.
out=$("$game" --headless --frames 2 --data-dir "$data" 2>&1)
status=0
if [[ "$out" == *"Read file no found"* || "$out" == *"Read file incomplete"* ]]; then
    echo "FAIL: the last record did not load whole: $out" | head -5
    status=1
fi
if ls "$data" | grep -q '\.tmp-'; then
    echo "FAIL: temporary files remain: $(ls "$data" | grep '\.tmp-' | head -3)"
    status=1
fi
echo "kills: $kills, inside a write: $inside, intact: $intact, lost: $lost"
[[ $lost -eq 0 && $status -eq 0 ]]
