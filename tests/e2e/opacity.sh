#!/usr/bin/env bash
# A stored opacity reaches the X server exactly: _NET_WM_WINDOW_OPACITY is
# round(f x 0xFFFFFFFF) for the 4-byte float f nearest percent / 100, as the
# settings window's slider gives it, not Qt's 8-bit copy (0.749 for 75).
# Usage: opacity.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

# The property's value for a percent from 50 to 99, in exact integer
# arithmetic: the nearest float is k / 2^24 with k = round(percent * 2^24 / 100)
# (floats in [0.5, 1) are steps of 2^-24), and the property rounds
# k * 0xFFFFFFFF / 2^24 half up.
expected_property() {
  local percent=$1 k
  k=$(((percent * 16777216 * 2 + 100) / 200))
  echo $(((k * 4294967295 * 2 + 16777216) / 33554432))
}

# The ones the window system once got wrong, worked out by hand as a check on
# the arithmetic above.
[ "$(expected_property 75)" = 3221225471 ] || fail "arithmetic: 75 gives $(expected_property 75)"
[ "$(expected_property 90)" = 3865470463 ] || fail "arithmetic: 90 gives $(expected_property 90)"

need_tools xprop
e2e_setup

for percent in 75 90; do
  store_prefs 100 100 255 255 255 False "$percent" False 0
  start_app "$tarv"
  win=$(wait_for_window "")
  wait_for_size "$win" 102x114
  want=$(expected_property "$percent")
  got=""
  for ((i = 0; i < 50; i++)); do
    got=$(xprop -id "$win" _NET_WM_WINDOW_OPACITY | sed -n 's/.* = \([0-9]*\)$/\1/p')
    [ "$got" = "$want" ] && break
    sleep 0.1
  done
  [ "$got" = "$want" ] || fail "opacity $percent: _NET_WM_WINDOW_OPACITY is '${got:-unset}', expected $want"
  note "opacity $percent: $got"
  xdotool windowfocus --sync "$win" key ctrl+q
  wait_for_exit 5
  ((EXIT_STATUS == 0)) || { app_log; fail "the program quit with status $EXIT_STATUS"; }
done
echo "PASS"
