#!/usr/bin/env bash
# The window follows the clock: started shortly before a local midnight, its
# title moves on to the new day by itself.
# Usage: midnight.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

e2e_setup
faketime_lib=$(find_libfaketime)

# The fake clock starts this many seconds before a local midnight and runs on
# from there; the monotonic clock stays real so the program's timers run as
# usual. The lead is longer than the window may take to show and settle below
# (10 s and 5 s), so even a sanitizer build on a loaded machine shows the old
# day first.
lead=30
start_app TZ=Asia/Tokyo LD_PRELOAD="$faketime_lib" \
  FAKETIME="@2026-04-28 23:59:$(printf %02d $((60 - lead)))" DONT_FAKE_MONOTONIC=1 "$tarv"
midnight=$((SECONDS + lead))
win=$(wait_for_window "4.28.火")
note "window $win shows 4.28.火"
before="$E2E_TMP/shots/before.png"
settled_screenshot "$win" "$before"
[ "$(window_title "$win")" = "4.28.火" ] ||
  fail "midnight passed before the first screenshot: the program took too long to show its window"
grid_of "$before" "$E2E_TMP/shots/before-grid.png"

while title=$(window_title "$win"); [ "$title" != "4.29.水" ] && ((SECONDS < midnight + 10)); do
  sleep 0.1
done
[ "$title" = "4.29.水" ] || fail "the title is still '$title' well after midnight, expected 4.29.水"
note "after midnight the title is $title"

# The grid moves today's underline from the 28th to the 29th.
for ((i = 0; i < 50; i++)); do
  settled_screenshot "$win" "$E2E_TMP/shots/after.png"
  grid_of "$E2E_TMP/shots/after.png" "$E2E_TMP/shots/after-grid.png"
  changed=$(pixel_difference "$E2E_TMP/shots/before-grid.png" "$E2E_TMP/shots/after-grid.png")
  ((changed > 0)) && break
  sleep 0.1
done
((changed > 0)) || fail "the title changed but the grid still shows the 28th as today"
note "$changed grid pixels changed"
echo "PASS"
