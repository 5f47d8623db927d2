#!/usr/bin/env bash
# Remakes the README's headless pictures in docs/: Home and its menus, the pause popup, the win and
# revive screens and the play screen at 16:9 (1920x1080) and 4:3 (1440x1080), the first three
# levels, and the house adverts. Every run is headless with --seed 1 on a save written here, so a
# picture changes only when the game does (the calendar's days follow the clock). The window pictures (boss_*, sandbox_*, monsters_window, controls, quit,
# touch_layout, settings_desktop) are taken under Xvfb with scripts/window-shot.sh instead.
# Usage: scripts/docs-pictures.sh [build folder] [NAME...]   (default build/release, every picture)
# A NAME (e.g. meta_home_4x3) remakes only that picture. pngquant, when installed, shrinks each
# picture to a palette without resampling, so the pixel art stays sharp.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift || true
game="$build/src/blockblade"
[[ -x "$game" ]] || { echo "docs-pictures: no game at $game (build it first)" >&2; exit 1; }
only=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A player midway: level 13 next, 4200 coins, a few skins owned and worn, weapon boxes in hand,
# the calendar's first two days taken, so the menus show real progress.
cat >"$work/progress.dat" <<'JSON'
{"LevelPlayer":12,"LevelMap":12,"SkinID":13,
 "eventory":[{"itemID":1,"amount":4200},{"itemID":4,"amount":1},{"itemID":5,"amount":2},
  {"itemID":6,"amount":2},{"itemID":7,"amount":3},{"itemID":10,"amount":1},{"itemID":11,"amount":1},
  {"itemID":13,"amount":1},{"itemID":16,"amount":1}],
 "SpinSave":{"str_timeStart":"2020-01-01T00:00:00"},
 "DailySave":{"lstIndexReceived":[0,1],"str_TimeStart":"2020-01-01T00:00:00"},
 "GiftsSave":{"str_Day":"2020-01-01T00:00:00","lstGift":[]}}
JSON
# The same player having taken today's calendar reward, for screens the calendar would cover.
sed "s/\"lstIndexReceived\":\[0,1\],\"str_TimeStart\":\"[^\"]*\"/\"lstIndexReceived\":[0,1,2],\"str_TimeStart\":\"$(date +%Y-%m-%dT%H:%M:%S)\"/" \
  "$work/progress.dat" >"$work/claimed.dat"
# Home opens the calendar on a day with a reward to take; Escape closes it before the picture.
printf '5 key Escape\n' >"$work/close_daily.txt"
# A tap shows the touch buttons (they hide while the keyboard is the last device used), then the
# hero runs right and swings, through virtual buttons that leave the touch buttons up.
cat >"$work/fight.txt" <<'TXT'
1 tap 960 300
20 axis Horizontal 1
125 axis Horizontal 0
128 press Attack
146 press Attack
164 press Attack
TXT
printf '1 tap 960 300\n' >"$work/touch.txt"

wanted() {
  ((${#only[@]} == 0)) && return 0
  local n
  for n in "${only[@]}"; do [[ $n == "$1" ]] && return 0; done
  return 1
}

# shot NAME SIZE FRAMES SAVE [game options...]: SAVE is "progress", "claimed" or "fresh".
shot() {
  local name=$1 size=$2 frames=$3 save=$4
  shift 4
  wanted "$name" || return 0
  local data="$work/data_$name"
  mkdir -p "$data"
  [[ $save == fresh ]] || cp "$work/$save.dat" "$data/GameData.dat"
  "$game" --headless --seed 1 --size "$size" --data-dir "$data" --frames "$frames" \
    --screenshot "$work/$name.png" "$@" >"$work/$name.log" 2>&1 ||
    { tail -5 "$work/$name.log" >&2; echo "docs-pictures: $name failed" >&2; exit 1; }
  if command -v pngquant >/dev/null; then
    pngquant --force --quality 70-95 --speed 1 --output "docs/$name.png" "$work/$name.png"
  else
    cp "$work/$name.png" "docs/$name.png"
  fi
  echo "docs-pictures: docs/$name.png"
}

for aspect in 16x9 4x3; do
  if [[ $aspect == 16x9 ]]; then size=1920x1080 suffix=""; else size=1440x1080 suffix=_4x3; fi
  daily=(--input "$work/close_daily.txt")
  shot "meta_home$suffix" "$size" 90 progress --ads nofill "${daily[@]}" --open HomeFrame
  shot "meta_skin$suffix" "$size" 90 progress --ads nofill --open SkinFrame
  shot "meta_levelselect$suffix" "$size" 90 progress --ads nofill --open LevelSelectFrame
  shot "meta_shop$suffix" "$size" 90 progress --ads nofill --open ShopFrame
  shot "meta_freeskin$suffix" "$size" 90 claimed --ads nofill --open FreeSkinFrame
  shot "meta_daily$suffix" "$size" 90 progress --ads nofill --open DailyFrame
  shot "meta_spin$suffix" "$size" 90 progress --ads nofill --open SpinFrame
  shot "meta_gifts$suffix" "$size" 90 progress --ads nofill --open GiftsFrame
done
for aspect in 16x9 4x3; do
  if [[ $aspect == 16x9 ]]; then size=1920x1080; else size=1440x1080; fi
  shot "settings_$aspect" "$size" 60 progress --ads nofill --level 1 --open SettingFrame
  # The recorded run of level 1 reaches the door at frame 1255; 40 frames on, its coins fly.
  shot "win_$aspect" "$size" 1295 progress --ads nofill --map tests/scenario/ui/level_01.tmj \
    --input tests/scenario/ui/level_01_win.txt
  shot "revive_$aspect" "$size" 90 progress --ads nofill --level 1 --input "$work/touch.txt" --open ReviveFrame
  shot "hud_fight_$aspect" "$size" 170 progress --ads nofill --level 1 --input "$work/fight.txt"
done
# The built-in player walks each of the first three levels for a while, to the level's sights.
shot level_01 1920x1080 420 progress --ads nofill --level 1 --autoplay
shot level_02 1920x1080 900 progress --ads nofill --level 2 --autoplay
shot level_03 1920x1080 900 progress --ads nofill --level 3 --autoplay
# With adverts that fill, the app-open advert comes first; once it may close (five seconds),
# Escape closes it. Then a tap on the revive screen's advert button: the rewarded advert counts
# down to its reward.
printf '1 tap 960 300\n320 key Escape\n330 tap 960 780\n' >"$work/revive_ad.txt"
shot ad_rewarded 1920x1080 400 progress --ads fill --level 1 --open ReviveFrame --input "$work/revive_ad.txt"
# Home shows the banner strip along its bottom edge, under the calendar and the app-open advert,
# both closed here.
printf '5 key Escape\n320 key Escape\n330 key Escape\n' >"$work/close_ad.txt"
shot ad_banner 1920x1080 360 progress --ads fill --open HomeFrame --input "$work/close_ad.txt"
