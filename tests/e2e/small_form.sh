#!/usr/bin/env bash
# The shrink corner turns the calendar into the one-day form, and a click in
# that form brings the calendar back to the very same place. A window right of
# and below the screen's centre keeps its bottom-right corner while small.
# Usage: small_form.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

SHRINK=(95 108) # the corner button that appears under the pointer

# Writes a preferences file that puts the window at top $1, left $2.
store_position() { store_prefs "$1" "$2" 255 255 255 False 100 False 0; }

# A click held as long as a person holds it, so the release comes after the
# window has answered the press.
slow_click() {
  xdotool mousemove --sync --window "$1" "$2" "$3" mousedown 1 sleep 0.15 mouseup 1
  xdotool mousemove 0 0
}

# Shrinks and restores the window. $1 $2: the small form's expected place
# relative to the calendar's; $3 $4: where to click in the small form.
shrink_and_restore() {
  local expected_dx=$1 expected_dy=$2 click_x=$3 click_y=$4 win x y sw sh sx sy
  win=$(wait_for_window "")
  wait_for_size "$win" 102x114
  read -r _ _ x y <<<"$(window_geometry "$win")"
  note "calendar at $x,$y"

  click_at "$win" "${SHRINK[@]}"
  wait_for_size "$win" 19x14
  read -r sw sh sx sy <<<"$(window_geometry "$win")"
  ((sx == x + expected_dx && sy == y + expected_dy)) ||
    fail "the small form is at $sx,$sy, expected $((x + expected_dx)),$((y + expected_dy))"
  # Not blank: today's number is all that is left in view.
  settled_screenshot "$win" "$E2E_TMP/shots/small.png"
  note "small form ${sw}x$sh at $sx,$sy"

  slow_click "$win" "$click_x" "$click_y"
  wait_for_size "$win" 102x114
  read -r _ _ sx sy <<<"$(window_geometry "$win")"
  ((sx == x && sy == y)) || fail "the calendar came back at $sx,$sy, not where it was ($x,$y)"
  note "calendar back at $sx,$sy"
}

e2e_setup

note "left of and above the centre: the top-left corner stays"
store_position 50 100
start_app "$tarv"
shrink_and_restore 0 0 9 7
kill "$APP_PID"
wait_for_exit 5

note "right of and below the centre: the bottom-right corner stays"
store_position 800 1100
start_app "$tarv"
# The calendar comes back keeping its bottom-right corner, so the release of a
# click on the number lands on the shrink corner: it must not shrink it again.
shrink_and_restore $((102 - 19)) $((114 - 14)) 9 7
echo "PASS"
