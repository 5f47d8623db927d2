#!/usr/bin/env bash
# --size WxH sets the offscreen picture's size (1920x1080 without it); a malformed size is refused
# with status 2 before the first frame.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
png_size() { python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', d[16:24]))" "$1"; }

for size in "" 1440x1080 800x1280; do
    "$game" --headless --open SettingFrame --ads nofill --seed 1 --data-dir "$work/data" --frames 3 \
        ${size:+--size $size} --screenshot "$work/shot.png" >"$work/out.txt" 2>&1 ||
        { cat "$work/out.txt"; fail "the run with '--size $size' exited $?"; }
    got=$(png_size "$work/shot.png")
    [[ "$got" == "${size:-1920x1080}" ]] || fail "--size '$size' drew a $got picture"
done
for bad in 1440 1440x 0x100 x100 1440x1080x2 -1440x1080 1440X1080 99999x100; do
    "$game" --headless --size "$bad" --frames 1 --data-dir "$work/data" >"$work/out.txt" 2>&1
    status=$?
    [[ $status == 2 ]] || fail "--size '$bad' gave status $status: $(cat "$work/out.txt")"
done
echo "--size draws pictures of the size asked for and refuses malformed sizes"
