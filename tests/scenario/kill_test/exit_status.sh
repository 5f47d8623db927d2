#!/usr/bin/env bash
# Failures that must not pass as success: a quit whose save fails, outputs that cannot be opened
# and an empty data folder exit non-zero with the reason; the default data folder follows the
# storage's rule even when XDG_DATA_HOME is empty.
#   exit_status.sh GAME
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS PATTERN ARGS...: the exit status, and PATTERN in what the run printed.
expect() {
    local status="$1" pattern="$2"
    shift 2
    local out got
    out=$("$game" "$@" 2>&1)
    got=$?
    [[ $got == "$status" ]] || fail "blockblade $* exited $got, wanted $status"
    [[ "$out" == *"$pattern"* ]] || fail "blockblade $* did not say '$pattern': $(echo "$out" | tail -3)"
}

touch "$work/file"
# The data folder is a file (or lies under one): the quit save cannot complete.
expect 1 "could not be saved at quit" --headless --frames 2 --data-dir "$work/file"
expect 1 "could not be saved at quit" --headless --frames 2 --data-dir "$work/file/sub"
# Outputs that cannot be opened are refused before the run.
for option in --log --trace --events --record; do
    expect 2 "$option" --headless --frames 2 --data-dir "$work/d" "$option" "$work/none/out.txt"
done
expect 2 "--data-dir" --headless --frames 2 --data-dir ""
# A good run still exits 0.
expect 0 "" --headless --frames 2 --data-dir "$work/d"

# With XDG_DATA_HOME empty the save goes under HOME, never to /Blockblade.
mkdir -p "$work/home"
out=$(env XDG_DATA_HOME= HOME="$work/home" "$game" --headless --frames 2 2>&1) || fail "default folder run: $out"
[[ -f "$work/home/.local/share/Blockblade/Blockblade/GameData.dat" ]] ||
    fail "no save in the default folder under HOME: $(find "$work/home" | head -5)"

[[ $failures -eq 0 ]] && echo "exit statuses: all as expected"
exit $((failures > 0))
