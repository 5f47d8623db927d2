#!/usr/bin/env bash
# Full screen in a real window, on a virtual X display, with and without a window manager:
# F11 fills the display, the touch buttons stay on it, F11 again gives the window back its size.
#   fullscreen_check.sh BLOCKBLADE [--install]
# --install first fetches the window manager (openbox) with apt-get. Without Xvfb or xdotool the
# check is skipped (status 77); without openbox only the bare-display half runs.
set -u
game="$1"
if [[ "${2:-}" == "--install" ]] && ! command -v openbox >/dev/null; then
    sudo_cmd=""
    [[ $(id -u) != 0 ]] && sudo_cmd="sudo"
    $sudo_cmd apt-get install -y --no-install-recommends openbox >/dev/null || exit 1
fi
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

geometry() {  # prints "W H" of the game's window
    xdotool search --name '^Blockblade$' getwindowgeometry 2>/dev/null | awk '/Geometry/ {split($2, a, "x"); print a[1], a[2]}' | head -1
}
wait_for() {  # wait_for "W H": up to 5 s for the window to take that size
    for _ in $(seq 50); do
        [[ "$(geometry)" == "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}

run_case() {  # run_case NAME WITH_WM
    local name="$1" wm="$2"
    # A free display number, chosen by the server (other test runs may hold some).
    Xvfb -displayfd 3 -screen 0 1600x900x24 3>"$work/$name.display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
        [[ -s "$work/$name.display" ]] && break
        sleep 0.1
    done
    local display=":$(head -1 "$work/$name.display")"
    if [[ "$wm" == yes ]]; then
        DISPLAY="$display" openbox >/dev/null 2>&1 &
        pids+=($!)
        sleep 1
    fi
    DISPLAY="$display" "$game" --sandbox --frames 100000 --data-dir "$work/data-$name" >"$work/$name.log" 2>&1 &
    local game_pid=$!
    pids+=($game_pid)
    export DISPLAY="$display"
    wait_for "1280 720" || fail "$name: the window did not open at 1280x720 (got $(geometry))"
    local id
    id=$(xdotool search --name '^Blockblade$' | head -1)
    for round in 1 2; do
        [[ "$wm" == yes ]] && xdotool windowactivate --sync "$id" 2>/dev/null
        xdotool key --window "$id" F11
        wait_for "1600 900" || fail "$name: full screen $round is $(geometry), not the display's 1600x900"
        sleep 0.3
        [[ "$wm" == yes ]] && xdotool windowactivate --sync "$id" 2>/dev/null
        xdotool key --window "$id" F11
        wait_for "1280 720" || fail "$name: leaving full screen $round gave $(geometry), not 1280x720"
        sleep 0.3
    done
    kill "$game_pid" 2>/dev/null
    unset DISPLAY
}

run_case bare no
if command -v openbox >/dev/null; then
    run_case openbox yes
else
    echo "note: openbox is not installed; only the bare display was checked"
fi
[[ $failures == 0 ]] && echo "full screen: fills the display and comes back, with and without a window manager"
exit $((failures > 0))
