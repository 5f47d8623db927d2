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
expect 0 "Usage: blockblade" -- --help
expect 2 "unknown option '--bogus'" -- --headless --bogus
expect 2 "--frames: 'ten' is not a whole number" -- --headless --frames ten
expect 2 "--frames needs a number" -- --headless --frames
expect 2 "--level: '41'" -- --headless --level 41
expect 2 "--ads: 'maybe'" -- --headless --ads maybe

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
