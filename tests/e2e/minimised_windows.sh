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
WM_PID=""

# openbox ends with its X server; stopping it first keeps the order tidy.
stop_wm() {
  if [ -n "$WM_PID" ]; then kill "$WM_PID" 2>/dev/null || true; fi
  e2e_cleanup
}

start_openbox() {
  need_tools openbox xprop xwininfo
  openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 </dev/null &
  WM_PID=$!
  for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  cat "$E2E_TMP/openbox.log" >&2
  fail "openbox did not start"
}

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
trap stop_wm EXIT
# The window manager comes second and takes over the shown window. Started
# first, openbox on a loaded machine now and then lost a window mapped while
# it was still starting up: the window stayed unmapped for good.
start_app "$tarv"
win=$(wait_for_window "")
start_openbox
for ((i = 0; i < 100; i++)); do
  xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
  sleep 0.1
done
xprop -id "$win" _NET_FRAME_EXTENTS | grep -q '=' || fail "openbox did not take the calendar window"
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
