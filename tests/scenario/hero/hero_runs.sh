#!/usr/bin/env bash
# Headless runs of the hero test room: each input script of scripts/ drives the hero, and its
# trace is checked by check_traces.py.
set -u
game="$1"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for script in "$here"/scripts/*.txt; do
    name=$(basename "$script" .txt)
    if ! "$game" --headless --sandbox --seed 1 --data-dir "$work/$name" --input "$script" \
        --trace "$work/$name.jsonl" --log "$work/$name.log" >/dev/null 2>&1; then
        echo "FAIL: $name: the run failed"
        failures=$((failures + 1))
        continue
    fi
    python3 "$here/check_traces.py" "$name" "$work/$name.jsonl" || failures=$((failures + 1))
done
if [[ $failures -gt 0 ]]; then
    echo "$failures hero runs failed"
    exit 1
fi
echo "hero runs: all checks passed"
