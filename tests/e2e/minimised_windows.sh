#!/usr/bin/env bash
# Under a window manager (openbox): with the calendar minimised, the settings
# window's "閉じる" brings the calendar back instead of leaving no Tarv window
# on screen; "設定..." brings a minimised settings window back.
# Usage: minimised_windows.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

SETTINGS_CLOSE=(253 143) # the settings window's "閉じる"

# "minimised" when the window manager has iconified window $1, "shown" when it
# is mapped and not hidden.
window_state() {
  if xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; then
    echo minimised
  elif xwininfo -id "$1" | grep -q 'IsViewable'; then
    echo shown
  else
    echo hidden
  fi
}

# Waits up to 5 s for window $1 to be in state $2; $3 says what is meant.
wait_for_state() {
  local id=$1 want=$2 what=$3 i
  for ((i = 0; i < 50; i++)); do
    [ "$(window_state "$id")" = "$want" ] && return 0
    sleep 0.1
  done
  app_log
  fail "$what: the window is $(window_state "$id"), expected $want"
}

e2e_setup
start_app "$tarv"
win=$(wait_for_window "")
start_openbox
wait_for_frame "$win" >/dev/null
xdotool windowfocus --sync "$win" key ctrl+comma
settings=$(wait_for_window "設定")

xdotool windowminimize --sync "$win"
wait_for_state "$win" minimised "minimising the calendar"
click_at "$settings" "${SETTINGS_CLOSE[@]}"
wait_for_state "$win" shown "the settings window's 閉じる with the calendar minimised"
wait_for_state "$settings" hidden "the settings window's 閉じる"
for ((i = 0; i < 50; i++)); do
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ] && break
  sleep 0.1
done
[ "$(xdotool getactivewindow)" = "$win" ] || fail "the calendar came back but is not the active window"
note "閉じる brought the minimised calendar back, active"

xdotool windowfocus --sync "$win" key ctrl+comma
wait_for_state "$settings" shown "設定... with the settings window hidden"
xdotool windowminimize --sync "$settings"
wait_for_state "$settings" minimised "minimising the settings window"
xdotool windowfocus --sync "$win" key ctrl+comma
wait_for_state "$settings" shown "設定... with the settings window minimised"
note "設定... brought the minimised settings window back"
echo "PASS"
