#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   scripts/test.sh          release build, warnings as errors
#   scripts/test.sh --asan   the same tests under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

preset=ci
if [[ "${1:-}" == "--asan" ]]; then preset=asan; fi

bash scripts/setup.sh
jobs=$(nproc)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
ctest --preset "$preset" -j "$jobs"
