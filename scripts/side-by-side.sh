#!/usr/bin/env bash
# Measures our game and any other game the same way, one after the other on one virtual display
# (Xvfb, 1280x720): CPU per second of play, peak and steady memory, and frames per second where
# the game says it (ours logs it with BLOCKBLADE_FPS_LOG).
#
#   scripts/side-by-side.sh [options] [-- OTHER_GAME [ARG...]]
#     --seconds N       measured seconds of each game (default 20), after --warmup
#     --warmup N        seconds each game runs before the measurement starts (default 5)
#     --level N         the level our game runs, windowed (default 1); the hero stands idle
#     --autoplay        our built-in player plays instead (its planning holds memory of its own)
#     --game PATH       our executable (default $BLOCKBLADE, else build/release/src/blockblade)
#     --env VAR=VALUE   an environment variable for our game only (repeatable), e.g.
#                       SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
#     --install-supertux  apt-get install Debian's supertux first (an open-source SDL platformer)
#   e.g. scripts/side-by-side.sh --install-supertux -- supertux2 "$(scripts/side-by-side.sh --supertux-level)"
#     --supertux-level  prints the path of SuperTux's first level and exits
#
# CPU is utime+stime from /proc/PID/stat over the measured seconds (100 % is one core busy); peak
# RSS is VmHWM, steady RSS the median of VmRSS sampled twice a second. Each game gets its own
# empty HOME and data folder, the dummy audio driver and SDL's default renderer. Needs the tools
# of `scripts/setup.sh --tools` (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
warmup=5
level=1
game=${BLOCKBLADE:-build/release/src/blockblade}
install_supertux=0
play=()
other=()
our_env=()

# Debian puts games in /usr/games.
export PATH="$PATH:/usr/games"

supertux_level() {
  # The first level of the first world's map.
  local world=/usr/share/games/supertux2/levels/world1
  local first
  first=$(grep -o '"[A-Za-z0-9_]*\.stl"' "$world/worldmap.stwm" 2>/dev/null | tr -d '"' | grep -v boss | head -n 1)
  echo "$world/${first:-welcome_antarctica.stl}"
}

while [[ $# -gt 0 ]]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --level) level=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    --env) our_env+=("$2"); shift 2 ;;
    --install-supertux) install_supertux=1; shift ;;
    --autoplay) play=(--autoplay); shift ;;
    --supertux-level) supertux_level; exit 0 ;;
    --) shift; other=("$@"); break ;;
    *) echo "side-by-side: unknown option $1" >&2; exit 2 ;;
  esac
done

if [[ $install_supertux -eq 1 ]] && ! command -v supertux2 >/dev/null; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq supertux >/dev/null
fi
[[ -x "$game" ]] || { echo "side-by-side: no executable $game (build it, or pass --game)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "side-by-side: Xvfb is missing (scripts/setup.sh --tools)" >&2; exit 2; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

ticks=$(getconf CLK_TCK)

# utime+stime of a process, in clock ticks.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

# measure NAME LOG COMMAND...: runs the command on the display, prints one line of figures.
measure() {
  local name=$1 log=$2
  shift 2
  local home="$work/home-$name"
  mkdir -p "$home"
  HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    DISPLAY=$display SDL_AUDIODRIVER=dummy BLOCKBLADE_FPS_LOG=1 "$@" >"$work/$name.out" 2>&1 &
  pid=$!
  sleep "$warmup"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "side-by-side: $name ended before the measurement (see its output below)" >&2
    tail -n 20 "$work/$name.out" >&2
    pid=""
    return 1
  fi
  local start_ticks samples=() t0 t1
  start_ticks=$(cpu_ticks "$pid")
  t0=$(date +%s.%N)
  local n=$((seconds * 2))
  for ((i = 0; i < n; ++i)); do
    sleep 0.5
    samples+=("$(status_kb "$pid" VmRSS)")
  done
  local end_ticks peak
  end_ticks=$(cpu_ticks "$pid")
  t1=$(date +%s.%N)
  peak=$(status_kb "$pid" VmHWM)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  local steady fps="n/a"
  steady=$(printf '%s\n' "${samples[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  if [[ -n "$log" && -f "$log" ]]; then
    # Frame-rate lines of the measured seconds only (the warm-up's are dropped).
    fps=$(grep -o '\[Render\] [0-9.]* fps' "$log" | awk -v skip="$warmup" 'NR > skip { s += $2; n++ }
          END { if (n) printf "%.1f", s / n; else print "n/a" }')
  fi
  awk -v name="$name" -v cpu=$((end_ticks - start_ticks)) -v hz="$ticks" -v t0="$t0" -v t1="$t1" \
      -v peak="$peak" -v steady="$steady" -v fps="$fps" 'BEGIN {
        printf "%-12s %8.1f %% %10.1f MB %10.1f MB %8s\n", name, 100 * cpu / hz / (t1 - t0),
               peak / 1024, steady / 1024, fps }'
}

printf 'side-by-side: %s s measured after %s s, display 1280x720\n' "$seconds" "$warmup"
printf '%-12s %10s %13s %13s %8s\n' game "CPU/s" "peak RSS" "steady RSS" fps
measure blockblade "$work/blockblade.log" env "${our_env[@]}" "$game" --level "$level" "${play[@]}" --size 1280x720 \
  --data-dir "$work/data" --log "$work/blockblade.log" || true
if [[ ${#other[@]} -gt 0 ]]; then
  measure "$(basename "${other[0]}")" "" "${other[@]}" || true
fi
