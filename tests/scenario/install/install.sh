#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix elsewhere (so no path of the
# install step is reused), and plays level 1 from it with the source tree's assets switched off.
set -euo pipefail
build=$1
cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$work/prefix" > "$work/install.log"
mv "$work/prefix" "$work/moved"
p=$work/moved

for f in bin/blockblade share/blockblade/assets/Maps/level_01.tmj share/applications/blockblade.desktop \
         share/icons/hicolor/64x64/apps/blockblade.png share/icons/hicolor/256x256/apps/blockblade.png \
         share/metainfo/blockblade.metainfo.xml; do
    [[ -f $p/$f ]] || { echo "not installed: $f"; exit 1; }
done
# Every asset file of the source tree is installed (pictures made for the map editor aside).
src_count=$(cd "$build" && cd "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' CMakeCache.txt)/assets" &&
            find . -type f ! -name '*.png' | wc -l)
inst_count=$(cd "$p/share/blockblade/assets" && find . -type f | wc -l)
[[ $src_count == "$inst_count" ]] || { echo "assets: $inst_count installed of $src_count"; exit 1; }
# The desktop's own checkers, where installed.
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$p/share/metainfo/blockblade.metainfo.xml" > "$work/appstream.txt" 2>&1 ||
        { cat "$work/appstream.txt"; exit 1; }
fi
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$p/share/applications/blockblade.desktop"
fi
grep -q '^Exec=blockblade$' "$p/share/applications/blockblade.desktop"
grep -q '^Icon=blockblade$' "$p/share/applications/blockblade.desktop"

# From another folder, with no way back to the source tree.
cd "$work"
BLOCKBLADE_NO_SOURCE_ASSETS=1 "$p/bin/blockblade" --headless --level 1 --frames 60 --seed 3 \
    --data-dir "$work/data" --log "$work/run.log" --events "$work/events.jsonl" > "$work/run.out" 2>&1 ||
    { echo "the installed game failed:"; cat "$work/run.out"; exit 1; }
grep -q "assets $p/share/blockblade/assets" "$work/run.log" || {
    echo "the installed game did not use its installed assets:"; cat "$work/run.log"; exit 1; }
grep -q '"event":"scene","name":"Game"' "$work/events.jsonl"
grep -q '"event":"save"' "$work/events.jsonl"
# The same switch with nothing installed beside the executable finds no assets and fails.
cp "$p/bin/blockblade" "$work/alone"
if BLOCKBLADE_NO_SOURCE_ASSETS=1 "$work/alone" --headless --level 1 --frames 10 --data-dir "$work/data2" \
    > "$work/alone.out" 2>&1; then
    echo "a lone executable ran a level without assets"; exit 1
fi
grep -q "assets are missing" "$work/alone.out" || { echo "no reason given:"; cat "$work/alone.out"; exit 1; }
echo "installed run: ok"
