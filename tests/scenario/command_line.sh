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

printf '0 key Space\n30 quit\n' >"$work/quit.txt"
expect 0 "" -- --headless --input "$work/quit.txt" --data-dir "$work/d2"

if [[ $failures -gt 0 ]]; then
    echo "$failures passed checks failed"
    exit 1
fi
echo "command line: all checks passed"
