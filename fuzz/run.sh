#!/usr/bin/env bash
# Runs fuzz targets for a given time each, on a seed corpus gathered from the game's assets and
# fuzz/corpus/<target>/, keeping what they find in a corpus of their own beside the binaries.
#   fuzz/run.sh [--build DIR] [--binary-dir DIR] [--seconds N] [target...]
# With no target every one runs, one after another. --build configures and builds the fuzzers in
# DIR first (default build/fuzz). A crash, a hang, a leak or a sanitizer report fails the run and
# leaves the input as crash-*, timeout-*, leak-* or oom-* in the binary folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=60
build=""
bindir=""
targets=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --binary-dir) bindir="$2"; shift 2 ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
all=(level_map map_level save_file prefs setting_save input_script binding_text command_line pixel_art skeleton synth clip_cache catalogue)
[[ ${#targets[@]} -eq 0 ]] && targets=("${all[@]}")

if [[ -z "$bindir" ]]; then
  build="${build:-$root/build/fuzz}"
  bindir="$build/fuzz"
fi
mkdir -p "$bindir"
bindir="$(cd "$bindir" && pwd)"
if [[ -n "$build" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLOCKBLADE_FUZZ_SECONDS=0 >/dev/null
  cmake --build "$build" -j "$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")
fi

# Seeds of one target: the real files it reads, and the hand-made ones beside this script.
seed() {
  local target="$1" dir="$2"
  local a="$root/assets"
  case "$target" in
    level_map|map_level) cp "$a"/Maps/*.tmj "$root"/tests/level/maps/*.tmj "$dir"/ ;;
    pixel_art) find "$a/sprites" -name '*.txt' | head -400 | while read -r f; do
                 cp "$f" "$dir/$(echo "${f#"$a"/}" | tr / _)"; done ;;
    skeleton) cp "$a"/skeletons/*.json "$dir"/ ;;
    synth) for f in "$a"/sounds/*.json "$a"/music/*.json; do cp "$f" "$dir/$(basename "$(dirname "$f")")_$(basename "$f")"; done ;;
    catalogue) cp "$a"/Items/*.json "$a"/Weapons/*.json "$dir"/ ;;
    input_script) cp "$root"/tests/scenario/*.txt "$dir"/ 2>/dev/null || true ;;
  esac
  if [[ -d "$root/fuzz/corpus/$target" ]]; then cp "$root/fuzz/corpus/$target"/* "$dir"/; fi
}

status=0
for target in "${targets[@]}"; do
  binary="$bindir/${target}_fuzzer"
  if [[ ! -x "$binary" ]]; then
    echo "fuzz: no $binary (build it first, or pass --build DIR)" >&2
    exit 2
  fi
  corpus="$bindir/corpus_$target"
  mkdir -p "$corpus"
  seed "$target" "$corpus"
  dict=()
  case "$target" in
    save_file|prefs|setting_save|skeleton|synth|catalogue|level_map|map_level) dict=(-dict="$root/fuzz/json.dict") ;;
  esac
  echo "fuzz: $target for ${seconds}s"
  (cd "$bindir" && "$binary" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 "${dict[@]}" "$corpus" 2>&1 | tail -n 40) || status=1
done
exit $status
