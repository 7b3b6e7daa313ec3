#!/usr/bin/env bash
# In the calendar form and the small form the settings strip is out of sight,
# so no key reaches its controls: Left, Home, Tab, Space and Return change no
# setting and open no window. Once "設定..." widens the window, the strip's
# slider takes the focus and Left moves it, as a person expects.
# Usage: keys_narrow_forms.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

SHRINK=(95 108) # the corner button that appears under the pointer
PREFS_DIR=""

# The saved settings: every line of the preferences file but the place
# (lines 1, 2) and the form (line 6), which the small form changes itself.
settings_of() {
  sed -n '3,5p;7,9p' "$PREFS_DIR/Tarv prefs" | paste -sd' '
}

quit_and_save() {
  xdotool windowfocus --sync "$1" key ctrl+q
  wait_for_exit 5
  ((EXIT_STATUS == 0)) || { app_log; fail "the program quit with status $EXIT_STATUS"; }
}

# The program's visible windows, sorted.
visible_windows() {
  xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | sort | paste -sd' ' || true
}

# Sends keys to the calendar window, then opens its context menu: the menu
# shows only once the keys before it have been handled, so a colour picker or
# message box that they opened is up by then. Only the calendar and the menu
# may be visible.
keys_open_nothing() {
  local win=$1 menu expected
  shift
  xdotool windowfocus --sync "$win"
  xdotool key --delay 30 "$@"
  click_at "$win" 5 5 3
  menu=$(wait_for_other_window "$win" "context menu after: $*")
  expected=$(printf '%s\n' "$win" "$menu" | sort | paste -sd' ')
  [ "$(visible_windows)" = "$expected" ] ||
    fail "after the keys '$*' the visible windows are $(visible_windows), expected only the calendar and its menu"
  xdotool key Escape
  for ((i = 0; i < 50; i++)); do
    [ "$(visible_windows)" = "$win" ] && return 0
    sleep 0.1
  done
  fail "the context menu did not close"
}

ROWS=("Left" "Home" "Tab space" "Tab Tab space" "Return" "space" "shift+Tab space")

e2e_setup
PREFS_DIR="$XDG_CONFIG_HOME/Hollowcrag"
mkdir -p "$PREFS_DIR"

# A first run saves the settings as they stand.
start_app "$tarv"
win=$(wait_for_window "")
quit_and_save "$win"
before=$(settings_of)
note "saved settings: $before"

start_app "$tarv"
win=$(wait_for_window "")
wait_for_size "$win" 102x114
for row in "${ROWS[@]}"; do
  # shellcheck disable=SC2086 # a row is several keys
  keys_open_nothing "$win" $row
done
note "calendar form: no key opened a window"

click_at "$win" "${SHRINK[@]}"
wait_for_size "$win" 19x14
for row in "${ROWS[@]}"; do
  # shellcheck disable=SC2086
  keys_open_nothing "$win" $row
done
note "small form: no key opened a window"
quit_and_save "$win"
after=$(settings_of)
[ "$after" = "$before" ] || fail "the keys changed the saved settings from '$before' to '$after'"
note "the saved settings are unchanged"

# The widened form: the strip is in view and its slider takes Tab and Left.
start_app "$tarv"
win=$(wait_for_window "")
xdotool windowfocus --sync "$win" key ctrl+comma
wait_for_size "$win" 392x114
settings=$(wait_for_window "設定")
note "settings window $settings open; the keys go to the calendar"
# Coming back to the calendar puts the focus on its first control, the slider.
xdotool windowfocus --sync "$win"
xdotool key --delay 30 Left
quit_and_save "$win"
mapfile -t lines <"$PREFS_DIR/Tarv prefs"
[ "${lines[6]}" = 99 ] || fail "Left in the widened form saved transparency ${lines[6]}, expected 99"
note "widened form: Left moved the strip's slider to 99"
echo "PASS"
