#!/usr/bin/env bash
# Under a dark Qt style (Adwaita-Dark) the calendar keeps its white background
# and the settings strip's labels and captions stay dark on it; the settings
# window, which has no colour of its own, follows the style: light text on dark.
# The strip's push buttons keep the style's face, with text of at least 4.5:1
# contrast on it, also while the settings window is the active one.
# Usage: dark_style.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

# Caption areas as "name x y w h", text only (right of any indicator).
CALENDAR_CAPTIONS=(
  "透明度 119 63 38 20"
  "percent 158 65 27 15"
  "Dockアイコン 141 17 70 20"
  "一か月 238 17 42 20"
)
SETTINGS_CAPTIONS=(
  "透明度 8 44 34 20"
  "Dockアイコン 32 78 70 20"
)
# The strip's push buttons, inside their frames, as "name x y w h".
STRIP_BUTTONS=(
  "背景色 122 92 53 14"
  "設定保存 185 92 63 14"
  "閉じる 335 92 51 14"
)

# Number of pixels of area "x y w h" of picture $1 darker than 40% ("dark") or
# lighter than 45% ("light": the style's text of an inactive window is a grey
# of 55% on its background of 21%).
count_pixels() {
  local shot=$1 kind=$2 x=$3 y=$4 w=$5 h=$6
  if [ "$kind" = dark ]; then
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray -threshold 40% \
      -format '%[fx:round((1-mean)*w*h)]' info:
  else
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray -threshold 45% \
      -format '%[fx:round(mean*w*h)]' info:
  fi
}

# Fails unless each caption area of picture $1 has text of kind $2.
expect_text() {
  local shot=$1 kind=$2 entry name n
  shift 2
  for entry in "$@"; do
    read -r name x y w h <<<"$entry"
    n=$(count_pixels "$shot" "$kind" "$x" "$y" "$w" "$h")
    ((n > 15)) || fail "'$name' in $shot shows no $kind text ($n pixels)"
    note "'$name': $n $kind pixels"
  done
}

# The contrast ratio (as WCAG counts it, times 100) between the face of area
# "x y w h" of picture $1, its commonest colour, and the text on it, the
# colour (of at least 3 pixels) that differs most from the face in luminance.
text_contrast() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -format %c histogram:info:- | awk '
    function linear(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    {
      split($2, rgb, /[(),]/)  # "(57,57,57)": red, green and blue are 2 to 4
      n[NR] = $1 + 0
      lum[NR] = 0.2126 * linear(rgb[2]) + 0.7152 * linear(rgb[3]) + 0.0722 * linear(rgb[4])
      if (n[NR] > most) { most = n[NR]; face = lum[NR] }
    }
    END {
      for (i in n) if (n[i] >= 3) {
        hi = lum[i] > face ? lum[i] : face; lo = lum[i] > face ? face : lum[i]
        ratio = (hi + 0.05) / (lo + 0.05); if (ratio > best) best = ratio
      }
      printf "%d\n", best * 100
    }'
}

# Fails unless each push button of picture $1 has text of at least 4.5:1 on its face.
expect_contrast() {
  local shot=$1 entry name x y w h ratio
  for entry in "${STRIP_BUTTONS[@]}"; do
    read -r name x y w h <<<"$entry"
    ratio=$(text_contrast "$shot" "$x" "$y" "$w" "$h")
    ((ratio >= 450)) || fail "'$name' in $shot has a contrast of $((ratio / 100)).$((ratio % 100)):1, below 4.5:1"
    note "'$name': $((ratio / 100)).$((ratio % 100)):1"
  done
}

# The colour of pixel x y of picture $1 as #RRGGBB.
pixel_at() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

compgen -G "/usr/lib/*/qt6/plugins/styles/adwaita.so" >/dev/null ||
  skip "the Adwaita style is not installed (Debian package adwaita-qt6)"

e2e_setup
start_app QT_STYLE_OVERRIDE=Adwaita-Dark "$tarv"
win=$(wait_for_window "")
xdotool windowfocus --sync "$win" key ctrl+comma
wait_for_size "$win" 392x114
settings=$(wait_for_window "設定")
# Without a window manager the two windows overlap; the settings window moves away.
xdotool windowmove --sync "$settings" 0 0

# Ticking the strip's "Dockアイコン" enables the style radio buttons, whose
# captions are then in the designed black too.
click_at "$win" 125 27

calendar_shot="$E2E_TMP/shots/calendar.png"
settings_shot="$E2E_TMP/shots/settings.png"
settled_screenshot "$win" "$calendar_shot"
settled_screenshot "$settings" "$settings_shot"

[ "$(pixel_at "$calendar_shot" 200 50)" = FFFFFF ] ||
  fail "the calendar's background is #$(pixel_at "$calendar_shot" 200 50), expected white"
expect_text "$calendar_shot" dark "${CALENDAR_CAPTIONS[@]}"

# The strip's buttons with the calendar active, and with the settings window
# active, which a dark style dims the calendar's texts for.
for active in "$win" "$settings"; do
  xdotool windowfocus --sync "$active"
  settled_screenshot "$win" "$E2E_TMP/shots/buttons-$active.png"
  expect_contrast "$E2E_TMP/shots/buttons-$active.png"
done

background=$(pixel_at "$settings_shot" 150 30)
(($((16#${background:0:2})) < 0x80)) || fail "the settings window's background #$background is not the dark style's"
expect_text "$settings_shot" light "${SETTINGS_CAPTIONS[@]}"
echo "PASS"
