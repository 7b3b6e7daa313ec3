#!/usr/bin/env bash
# The window follows the clock when it is set to another date with the same
# day number: back one year, then back one month. Its title shows the new
# date within moments, as after a midnight.
# Usage: clock_jumps.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

e2e_setup
faketime_lib=$(find_libfaketime)
clock="$E2E_TMP/clock"

# Sets the program's clock, standing still at local time $1. Written whole
# before it replaces the old setting, so a read never sees half a line.
set_clock() {
  echo "$1" >"$clock.new"
  mv "$clock.new" "$clock"
}

# Waits up to 10 s for window $1's title to read $2.
wait_for_title() {
  local title="" i
  for ((i = 0; i < 100; i++)); do
    title=$(window_title "$1")
    [ "$title" = "$2" ] && return 0
    sleep 0.1
  done
  fail "the title is still '$title' after the clock was set, expected $2"
}

set_clock "2026-06-14 09:00:00"
# The monotonic clock stays real so the program's timers run as usual.
start_app TZ=Asia/Tokyo LD_PRELOAD="$faketime_lib" FAKETIME_TIMESTAMP_FILE="$clock" FAKETIME_NO_CACHE=1 \
  DONT_FAKE_MONOTONIC=1 "$tarv"
win=$(wait_for_window "6.14.日")
note "window $win shows 6.14.日"

for step in "2025-06-14 09:00:00 6.14.土 one year back" "2025-05-14 09:00:00 5.14.水 one month back"; do
  read -r day time title what <<<"$step"
  note "the clock set $what, to $day"
  set_clock "$day $time"
  wait_for_title "$win" "$title"
done
echo "PASS"
