#!/usr/bin/env bash
# The Dock date reaches the window system: with it on, the calendar window's
# _NET_WM_ICON, which taskbars and docks show, holds the drawn date at every
# size a taskbar picks from, 256 down to 16; it follows a change of style and
# a change of day; turned off, the icon is the program's own again, and turned
# on again, the drawing is back.
# Usage: dock_icon.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}
pictures=$(dirname "$tarv")/pictures

BACK=(255 255 200) # the stored background colour, which the drawing fills
SIZES="256 128 64 48 32 24 16"
# In the settings window: the Dock check box and the style "曜日".
DOCK_BOX=(18 88)
WEEKDAY_STYLE=(184 111)

e2e_setup
faketime_lib=$(find_libfaketime)

# The whole property as numbers: width, height, then that many ARGB pixels,
# for each size in turn.
icon_numbers() {
  xprop -id "$1" -len 4000000 -notype -f _NET_WM_ICON 32c ' $0+' _NET_WM_ICON | sed 's/^[^ ]* //' | tr -d ' '
}

# Reads window $1's icon once: writes each size to $2-SIZE.png, sets ICON_SUM
# to a checksum of the whole and ICON_SIZES to its sizes in order.
ICON_SUM=""
ICON_SIZES=""
read_icon() {
  local t numbers=$2.numbers
  icon_numbers "$1" >"$numbers"
  ICON_SUM=$(md5sum <"$numbers")
  ICON_SIZES=$(tr ',' '\n' <"$numbers" | awk -v prefix="$2" '
    { v[n++] = $1 }
    END {
      for (i = 0; i + 2 <= n; i += 2 + w * h) {
        w = v[i]; h = v[i + 1]; out = prefix "-" w ".txt"
        printf "# ImageMagick pixel enumeration: %d,%d,255,srgba\n", w, h > out
        for (p = 0; p < w * h; p++) {
          c = v[i + 2 + p]
          printf "%d,%d: (%d,%d,%d,%d)\n", p % w, int(p / w), int(c / 65536) % 256, int(c / 256) % 256, c % 256,
            int(c / 16777216) % 256 > out
        }
        close(out)
        printf "%s%d", (i ? " " : ""), w
      }
    }')
  for t in "$2"-*.txt; do
    [ -e "$t" ] || continue
    convert "txt:$t" "${t%.txt}.png" || fail "could not read the icon of window $1"
    rm "$t"
  done
}

# Waits up to 5 s for window $1's icon to change from the one read last, then
# reads it as $2 and checks its sizes.
wait_for_icon() {
  local i last=$ICON_SUM
  for ((i = 0; i < 50; i++)); do
    [ "$(icon_numbers "$1" | md5sum)" != "$last" ] && break
    sleep 0.1
  done
  read_icon "$1" "$2"
  [ "$ICON_SUM" != "$last" ] || fail "the icon did not change within 5s ($2)"
  [ "$ICON_SIZES" = "$SIZES" ] || fail "the icon's sizes are '$ICON_SIZES', expected $SIZES ($2)"
}

# Every size shows the drawing: its corner is the stored background colour,
# which the program's own icon does not have, and it is no rounding of the
# program's own icon. When not, WHY says where.
WHY=""
shows_drawing() {
  local size corner channel
  for size in $SIZES; do
    read -r -a corner < <(convert "$1-$size.png" \
      -format '%[fx:round(255 * p{0,0}.r)] %[fx:round(255 * p{0,0}.g)] %[fx:round(255 * p{0,0}.b)]' info:)
    for channel in 0 1 2; do
      ((${corner[channel]} - ${BACK[channel]} <= PIXEL_TOLERANCE && ${BACK[channel]} - ${corner[channel]} <= PIXEL_TOLERANCE)) ||
        { WHY="size $size shows (${corner[*]}) at its corner, not the drawn background (${BACK[*]})"; return 1; }
    done
    (($(pixels_beyond_rounding "$1-$size.png" "$pictures/icon-$size.png") > 0)) ||
      { WHY="size $size is the program's own icon"; return 1; }
  done
}
expect_drawing() { shows_drawing "$1" || fail "$1: $WHY"; }

# Every size of $2 differs from the same size of $1 beyond rounding.
expect_changed() {
  local size
  for size in $SIZES; do
    (($(pixels_beyond_rounding "$1-$size.png" "$2-$size.png") > 0)) || fail "$2: size $size did not change from $1"
  done
}

# Every size is the program's own icon, up to the rounding of its way to the
# window system.
expect_own_icon() {
  local size off
  for size in $SIZES; do
    off=$(pixels_beyond_rounding "$1-$size.png" "$pictures/icon-$size.png")
    ((off == 0)) || fail "$1: size $size is not the program's own icon ($off pixels differ beyond rounding)"
  done
}

shots=$E2E_TMP/shots
date_file=$E2E_TMP/date
echo "2026-04-29 12:00:00" >"$date_file" # a Wednesday
store_prefs 40 50 "${BACK[@]}" False 100 True 2
start_app LD_PRELOAD="$faketime_lib" FAKETIME_TIMESTAMP_FILE="$date_file" FAKETIME_NO_CACHE=1 \
  FAKETIME_DONT_FAKE_MONOTONIC=1 "$tarv"
win=$(wait_for_window "4.29.水")

# Stored on, the day number is drawn at the opening; the program's own icon
# may show first.
for ((i = 0; i < 50; i++)); do
  read_icon "$win" "$shots/opening"
  [ "$ICON_SIZES" = "$SIZES" ] && shows_drawing "$shots/opening" && break
  sleep 0.1
done
[ "$ICON_SIZES" = "$SIZES" ] || fail "the icon's sizes are '$ICON_SIZES', expected $SIZES (opening)"
expect_drawing "$shots/opening"
note "the opening's day number reached the window at $SIZES"

# A style chosen in the settings window: the weekday.
xdotool windowfocus --sync "$win" key ctrl+comma
settings=$(wait_for_window "設定")
click_at "$settings" "${WEEKDAY_STYLE[@]}"
wait_for_icon "$win" "$shots/weekday"
expect_drawing "$shots/weekday"
expect_changed "$shots/opening" "$shots/weekday"
note "the weekday style reached the window"

# The next day is a Thursday.
echo "2026-04-30 12:00:00" >"$date_file"
wait_for_icon "$win" "$shots/next-day"
expect_drawing "$shots/next-day"
expect_changed "$shots/weekday" "$shots/next-day"
[ "$(window_title "$win")" = "4.30.木" ] || fail "the title is '$(window_title "$win")', expected 4.30.木"
note "the change of day reached the window"

# Off: the program's own icon; on again: the drawing.
click_at "$settings" "${DOCK_BOX[@]}"
wait_for_icon "$win" "$shots/off"
expect_own_icon "$shots/off"
note "turned off, the window shows the program's own icon"
click_at "$settings" "${DOCK_BOX[@]}"
wait_for_icon "$win" "$shots/on-again"
expect_drawing "$shots/on-again"
# The same drawing handed over by the same path: equal to the pixel.
(($(pixel_difference "$shots/next-day-256.png" "$shots/on-again-256.png") == 0)) ||
  fail "turned on again, the icon is not the weekday drawing it showed before"
note "turned on again, the drawing is back"
echo "PASS"
