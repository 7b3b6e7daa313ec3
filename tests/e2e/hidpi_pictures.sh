#!/usr/bin/env bash
# On a screen with a device pixel ratio of 2 the buttons of the top row show
# the pictures drawn at twice the size, pixel for pixel, not the 1x pictures
# doubled with their steps.
# Usage: hidpi_pictures.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}
pictures="$(dirname "$tarv")/pictures"

# The top row's buttons in the order they lie on one another: picture, left
# and top in window pixels.
TOP_ROW=("BakYea -1 -1" "BakMon 21 -1" "Reset 43 -1" "NextMon 59 -1" "NextYea 81 -1")

# The top row (102 x 14 window pixels) as the pictures of suffix $1 ("" or
# "@2x") give it at scale $2, written to $3.
expected_row() {
  local suffix=$1 scale=$2 out=$3 entry name x y layers=()
  for entry in "${TOP_ROW[@]}"; do
    read -r name x y <<<"$entry"
    layers+=("$pictures/$name$suffix.png" -geometry "$(printf '%+d%+d' $((x * scale)) $((y * scale)))" -composite)
  done
  convert -size "$((102 * scale))x$((14 * scale))" xc:white "${layers[@]}" "$out"
}

e2e_setup
start_app QT_SCALE_FACTOR=2 "$tarv"
win=$(wait_for_window "")
xdotool mousemove 0 0
wait_for_size "$win" 204x228
settled_screenshot "$win" "$E2E_TMP/shots/window.png"
shown="$E2E_TMP/shots/row.png"
convert "$E2E_TMP/shots/window.png" -crop 204x28+0+0 +repage "$shown"

expected_row @2x 2 "$E2E_TMP/shots/sharp.png"
expected_row "" 1 "$E2E_TMP/shots/row-1x.png"
convert "$E2E_TMP/shots/row-1x.png" -scale 200% "$E2E_TMP/shots/doubled.png"

# Qt blends the pictures onto the window as ImageMagick does above, up to rounding.
off=$(pixels_beyond_rounding "$shown" "$E2E_TMP/shots/sharp.png")
((off == 0)) || fail "the top row differs from the 2x pictures in $off pixels"
steps=$(pixels_beyond_rounding "$shown" "$E2E_TMP/shots/doubled.png")
((steps > 100)) || fail "the top row is the 1x pictures doubled (only $steps pixels differ)"
note "the top row is the 2x pictures; $steps pixels differ from the 1x ones doubled"
echo "PASS"
