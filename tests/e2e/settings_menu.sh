#!/usr/bin/env bash
# "設定..." from the right-click menu widens the calendar to its settings strip
# and opens the settings window; the strip's "閉じる" puts the calendar back.
# Both windows carry the application's icon.
# Usage: settings_menu.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

STRIP_CLOSE=(360 99) # the strip's "閉じる" button

need_tools xprop
e2e_setup
start_app "$tarv"
win=$(wait_for_window "")
settled_screenshot "$win" "$E2E_TMP/shots/start.png"

# The context menu holds File and Edit; File's first item is "設定...".
xdotool mousemove --sync --window "$win" 30 23 click 3
wait_for_other_window "$win" "context menu" >/dev/null
xdotool key Down Right Return
wait_for_size "$win" 392x114
settings=$(wait_for_window "設定")
note "strip shown, settings window $settings"

# Both windows show the application's icon at a taskbar's sizes: the
# settings window too, made after the icon was handed over.
for w in "$win" "$settings"; do
  icon=$(xprop -len 1000000 -id "$w" _NET_WM_ICON)  # all of it (xprop counts Xlib's longs)
  for size in 256 48 16; do
    grep -q "Icon ($size x $size)" <<<"$icon" || fail "window $w shows no $size x $size icon"
  done
done

click_at "$win" "${STRIP_CLOSE[@]}"
wait_for_size "$win" 102x114
note "the strip's 閉じる put the calendar back"
echo "PASS"
