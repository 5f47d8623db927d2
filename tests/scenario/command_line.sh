#!/usr/bin/env bash
# The executable's command line: normal headless runs, and clear refusals of bad input.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS PATTERN -- ARGS...: runs the game, checks the exit status and that the output
# (stdout and stderr) matches PATTERN.
expect() {
    local status="$1" pattern="$2"
    shift 3
    local out
    out=$("$game" "$@" 2>&1)
    local got=$?
    [[ $got == "$status" ]] || fail "blockblade $* exited $got, wanted $status: $out"
    [[ -z "$pattern" || "$out" =~ $pattern ]] || fail "blockblade $* printed '$out', wanted /$pattern/"
}

expect 0 "" -- --headless --frames 600 --data-dir "$work/d1" --log "$work/run.log"
grep -q "\[Scene\] loaded" "$work/run.log" || fail "the log file misses the scene line"
# A first run on an empty folder saves a new record; a second run reads it back and keeps it.
save="$work/d1/GameData.dat"
[[ -f "$save" ]] || fail "no save file after a normal run"
grep -q '"LevelPlayer":0,"LevelMap":0,"eventory":\[' "$save" || fail "the save file is not a new record: $(cat "$save")"
first=$(cat "$save")
expect 0 "" -- --headless --frames 60 --data-dir "$work/d1" --log "$work/run2.log"
[[ "$(cat "$save")" == "$first" ]] || fail "a second run changed the record"
grep -q "Read file no found" "$work/run2.log" && fail "the second run did not find the save"
ls "$work/d1" | grep -q unreadable && fail "a good save was set aside as unreadable"

expect 0 "Usage: blockblade" -- --help
expect 2 "unknown option '--bogus'" -- --headless --bogus
expect 2 "--frames: 'ten' is not a whole number" -- --headless --frames ten
expect 2 "--frames needs a number" -- --headless --frames
expect 2 "--level: '41'" -- --headless --level 41
expect 2 "--ads: 'maybe'" -- --headless --ads maybe
expect 2 "--screenshot needs --frames" -- --headless --screenshot "$work/x.png"
expect 2 "is past the last frame" -- --headless --frames 10 --screenshot "$work/x.png" --screenshot-frame 10
expect 0 "" -- --headless --frames 5 --screenshot "$work/shot.png" --data-dir "$work/d3"
[[ -s "$work/shot.png" ]] || fail "no picture from --screenshot"

printf '# a comment\n0 hold Jump\n5 keydown Left   # held\n7 frob Jump\n' >"$work/bad.txt"
expect 2 "input script line 4" -- --headless --frames 10 --input "$work/bad.txt"
expect 2 "cannot be read" -- --headless --frames 10 --input "$work/missing.txt"

# Refusals: contradictory options, unknown names, taps off the screen, files that cannot be used.
expect 2 "--sandbox cannot be combined with --level" -- --headless --sandbox --level 3
expect 2 "--sandbox cannot be combined with --map" -- --headless --map "$work/quit.txt" --sandbox
expect 2 "--sandbox cannot be combined with --open" -- --headless --sandbox --open HomeFrame
printf '10 press Nope\n' >"$work/nope.txt"
expect 2 "input script line 1: unknown button 'Nope'" -- --headless --frames 10 --input "$work/nope.txt"
printf '1 hold Jump\n2 press jump\n' >"$work/lower.txt"
expect 2 "input script line 2: unknown button 'jump'" -- --headless --frames 10 --input "$work/lower.txt"
printf '3 tap 2000 10\n' >"$work/off.txt"
expect 2 "input script line 1: tap 2000 10 is off" -- --headless --frames 10 --input "$work/off.txt"
expect 2 "--map: the file .* cannot be read" -- --headless --frames 1 --map "$work/no-map.tmj"
for option in --events --trace --record --log; do
    expect 2 "the .*file $work/no/such/f cannot be written" -- --headless --frames 1 $option "$work/no/such/f"
done
expect 2 "--screenshot: the file" -- --headless --frames 1 --screenshot "$work/no/such/x.png"
# --autoplay acts: no warning that it is missing.
expect 0 "" -- --headless --frames 1 --autoplay --data-dir "$work/d4"
out=$("$game" --headless --frames 1 --autoplay --data-dir "$work/d4" 2>&1)
[[ "$out" != *"not in the game yet"* ]] || fail "--autoplay still says it is not in the game: $out"

# Every --frames N saves, also before the launch has made its managers.
for n in 0 1; do
    expect 0 "" -- --headless --frames $n --data-dir "$work/f$n"
    [[ -f "$work/f$n/GameData.dat" ]] || fail "--frames $n did not save"
done

# Events: one JSON object a line; the first scene, and the record written at the quit.
expect 0 "" -- --headless --frames 30 --data-dir "$work/d5" --events "$work/events.jsonl"
head -1 "$work/events.jsonl" | grep -q '^{"frame":0,"event":"scene","name":"Logo"}$' ||
    fail "no first scene event: $(head -3 "$work/events.jsonl")"
tail -1 "$work/events.jsonl" | grep -q '"event":"save"' || fail "no save event at the end: $(tail -2 "$work/events.jsonl")"

# A recorded run replays to the same trace.
printf '0 hold MoveRight\n0 axis Horizontal 1\n20 keydown Space\n24 keyup Space\n40 release MoveRight\n40 axis Horizontal 0\n90 quit\n' >"$work/run.txt"
expect 0 "" -- --headless --sandbox --seed 3 --input "$work/run.txt" --record "$work/rec.txt" --trace "$work/t1.jsonl" --data-dir "$work/d6"
expect 0 "" -- --headless --sandbox --seed 3 --input "$work/rec.txt" --trace "$work/t2.jsonl" --data-dir "$work/d7"
grep -q "^90 quit$" "$work/rec.txt" || fail "the record does not end at the quit: $(cat "$work/rec.txt")"
cmp -s "$work/t1.jsonl" "$work/t2.jsonl" || fail "the recorded script does not replay the run"

printf '0 key Space\n30 quit\n' >"$work/quit.txt"
expect 0 "" -- --headless --input "$work/quit.txt" --data-dir "$work/d2"

if [[ $failures -gt 0 ]]; then
    echo "$failures passed checks failed"
    exit 1
fi
echo "command line: all checks passed"
