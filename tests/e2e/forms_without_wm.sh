#!/usr/bin/env bash
# With no window manager (a bare X session, a kiosk), every change of form
# leaves the controls in view answering a click: ten rounds of widening to
# the settings strip and narrowing with its "閉じる", then shrinking with the
# corner button and coming back with a click. Fails on the first click that
# has no effect, naming the round and the button.
# Usage: forms_without_wm.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

ROUNDS=10
STRIP_CLOSE=(360 99) # the settings strip's "閉じる"
SHRINK=(95 108)      # the corner button that appears under the pointer
SMALL_FORM=(9 7)

# Waits up to 3 s for window $1 to take size $2; else fails, saying that the
# click on $3 in round $4 was lost.
expect_size() {
  local i
  for ((i = 0; i < 30; i++)); do
    [ "$(window_size "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  fail "round $4: $3 had no effect (the window is $(window_size "$1"), expected $2)"
}

e2e_setup
# Near the top-left corner: the settings window opens in the screen's centre,
# and without a window manager nothing raises the calendar over it.
store_prefs 40 50 255 255 255 False 100 False 0
start_app "$tarv"
win=$(wait_for_window "")
wait_for_size "$win" 102x114

for ((round = 1; round <= ROUNDS; round++)); do
  xdotool windowfocus --sync "$win" key ctrl+comma
  expect_size "$win" 392x114 "Ctrl+," "$round"
  click_at "$win" "${STRIP_CLOSE[@]}"
  expect_size "$win" 102x114 "the strip's 閉じる" "$round"
  click_at "$win" "${SHRINK[@]}"
  expect_size "$win" 19x14 "the shrink button" "$round"
  click_at "$win" "${SMALL_FORM[@]}"
  expect_size "$win" 102x114 "a click in the small form" "$round"
done
note "$ROUNDS rounds of widening, narrowing, shrinking and growing, no click lost"
echo "PASS"
