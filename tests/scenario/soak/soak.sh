#!/usr/bin/env bash
# Soak: one process plays on from level 1 with the built-in player (next after each win, the
# revive advert after a death) for SECONDS of real time, headless, while its resident memory and
# open descriptors are sampled once a second. Fails when either grows after the warm-up (the
# first quarter of the run): memory by more than 10 % + 8 MB over the warm-up's highest sample,
# descriptors by any.
# Usage: soak.sh BLOCKBLADE [SECONDS] [SAMPLES_FILE]
set -euo pipefail
game=$1
seconds=${2:-60}
samples=${3:-}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

"$game" --headless --level 1 --autoplay --seed 1 --frames 100000000 --data-dir "$work/data" \
  --events "$work/events.jsonl" >"$work/log.txt" 2>&1 &
pid=$!

: >"$work/samples.txt"
for ((t = 1; t <= seconds; t++)); do
  sleep 1
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the game ended after ${t} s"
    tail -20 "$work/log.txt"
    exit 1
  fi
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  fds=$(ls "/proc/$pid/fd" | wc -l)
  echo "$t $rss $fds" >>"$work/samples.txt"
done
kill "$pid"
wait "$pid" 2>/dev/null || true
[[ -n "$samples" ]] && cp "$work/samples.txt" "$samples"

wins=$(grep -c '"event":"level_win"' "$work/events.jsonl" || true)
python3 - "$work/samples.txt" "$wins" <<'PY'
import sys
rows = [tuple(map(int, line.split())) for line in open(sys.argv[1]) if line.strip()]
warm = max(1, len(rows) // 4)
warm_rss = max(r[1] for r in rows[:warm])
warm_fds = max(r[2] for r in rows[:warm])
late_rss = max(r[1] for r in rows[warm:]) if rows[warm:] else warm_rss
late_fds = max(r[2] for r in rows[warm:]) if rows[warm:] else warm_fds
print(f"soak: {len(rows)} s, {sys.argv[2]} levels won; memory {rows[0][1] // 1024} MB at start, "
      f"{warm_rss // 1024} MB after warm-up, {late_rss // 1024} MB at most after; descriptors "
      f"{warm_fds} then {late_fds}")
ok = late_rss <= warm_rss * 1.10 + 8 * 1024 and late_fds <= warm_fds
if not ok:
    print("FAIL: memory or descriptors grew after the warm-up")
sys.exit(0 if ok else 1)
PY
