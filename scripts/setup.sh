#!/usr/bin/env bash
# Installs the Debian packages Blockblade builds and runs with, only those that are missing.
# Quiet and quick on a machine that already has them. Pass --tools to add the packages used
# for looking at the game (a virtual display, key injection, image tools) and for measuring it
# (heaptrack counts allocations, perf finds hot spots, valgrind for callgrind and massif).
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbox2d-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libtweeny-dev
  fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev ccache python3
  clang libclang-rt-14-dev
)
if [[ "${1:-}" == "--tools" ]]; then
  packages+=(xvfb xdotool imagemagick x11-apps sox openbox heaptrack linux-perf valgrind hyperfine time)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
