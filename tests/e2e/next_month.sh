#!/usr/bin/env bash
# The next-month button shows another month without touching the title (which
# is always today's date), and the today button brings back today's month
# exactly as it was drawn at start.
# Usage: next_month.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

NEXT_MONTH=(70 6) # window positions of the buttons' centres
TODAY=(51 6)

# Waits until the grid of window $1 differs from $2 (want=changed) or equals
# it (want=same); prints the number of differing pixels.
wait_for_grid() {
  local id=$1 reference=$2 want=$3 i diff
  local shot="$E2E_TMP/shots/now.png" grid="$E2E_TMP/shots/now-grid.png"
  for ((i = 0; i < 30; i++)); do
    settled_screenshot "$id" "$shot"
    grid_of "$shot" "$grid"
    diff=$(pixel_difference "$reference" "$grid")
    if { [ "$want" = changed ] && ((diff > 0)); } || { [ "$want" = same ] && ((diff == 0)); }; then
      echo "$diff"
      return 0
    fi
    sleep 0.1
  done
  echo "$diff"
}

e2e_setup
start_app "$tarv"
win=$(wait_for_window "")
title=$(window_title "$win")
note "window $win titled $title"

first="$E2E_TMP/shots/first.png"
settled_screenshot "$win" "$first"
grid_of "$first" "$E2E_TMP/shots/first-grid.png"

click_at "$win" "${NEXT_MONTH[@]}"
diff=$(wait_for_grid "$win" "$E2E_TMP/shots/first-grid.png" changed)
((diff > 0)) || fail "the grid did not change after a click on the next-month button"
note "next month: $diff grid pixels changed"
[ "$(window_title "$win")" = "$title" ] ||
  fail "the title changed to '$(window_title "$win")' on a step to the next month"

click_at "$win" "${TODAY[@]}"
diff=$(wait_for_grid "$win" "$E2E_TMP/shots/first-grid.png" same)
((diff == 0)) || fail "after the today button the grid differs in $diff pixels from today's month at start"
note "today button: grid back as at start"
echo "PASS"
