#!/usr/bin/env bash
# A logout or shutdown ends the program with SIGTERM (SIGHUP, SIGINT): it
# saves its settings on the way out, as Quit does, and exits with status 0.
# Nobody is there to answer a dialog: an open colour picker gives up, a save
# that fails is one line on standard error, and the program still ends
# promptly. The signals that a session's end sends together are one request.
# Usage: terminate.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

PREFS_FOLDER=""           # set by fresh_config
SETTINGS_COLOR=(59 21)    # the settings window's "背景色変更" button
SAVE_FAILED="tarv: 設定が保存できませんでした。"

# An empty ~/.config; with "broken", a plain file where the settings' folder
# belongs, so that no save can work there.
fresh_config() {
  rm -rf "$XDG_CONFIG_HOME"
  mkdir -p "$XDG_CONFIG_HOME"
  PREFS_FOLDER="$XDG_CONFIG_HOME/Hollowcrag"
  if [ "${1:-}" = broken ]; then
    echo "not a folder" >"$PREFS_FOLDER"
  else
    mkdir "$PREFS_FOLDER"
  fi
}

# The program ended promptly (a bound, not a measurement: a hang fails here)
# with status 0, and said exactly $1 (empty: nothing).
expect_clean_end() {
  local said
  wait_for_exit 3
  ((EXIT_STATUS == 0)) || { app_log; fail "the program ended with status $EXIT_STATUS"; }
  said=$(cat "$E2E_TMP/app.log")
  [ "$said" = "$1" ] || { app_log; fail "the program said '$said', not '$1'"; }
}

e2e_setup

note "SIGTERM saves the settings where the window is"
fresh_config
start_app "$tarv"
win=$(wait_for_window "")
read -r _ _ x y <<<"$(window_geometry "$win")"
kill -TERM "$APP_PID"
expect_clean_end ""
prefs="$PREFS_FOLDER/Tarv prefs"
[ -f "$prefs" ] || fail "no settings were saved"
mapfile -t lines <"$prefs"
((${#lines[@]} == 9)) || fail "the settings file has ${#lines[@]} lines, not 9"
[[ "${lines[0]} ${lines[1]}" == "$y $x" ]] || fail "saved at ${lines[0]},${lines[1]}, the window was at $y,$x"

for sig in TERM HUP INT; do
  note "SIG$sig with a save that cannot work: one line on standard error, no message box"
  fresh_config broken
  start_app "$tarv"
  wait_for_window "" >/dev/null
  kill "-$sig" "$APP_PID"
  expect_clean_end "$SAVE_FAILED"
done

note "SIGTERM while the colour picker waits for a person"
fresh_config broken
start_app "$tarv"
win=$(wait_for_window "")
xdotool windowfocus --sync "$win" key ctrl+comma
settings=$(wait_for_window "設定")
click_at "$settings" "${SETTINGS_COLOR[@]}"
wait_for_window "背景色を選んでください。" >/dev/null
kill -TERM "$APP_PID"
expect_clean_end "$SAVE_FAILED"

note "SIGTERM and at once SIGHUP, as a session's end sends them, still save a moved window"
fresh_config
start_app "$tarv"
win=$(wait_for_window "")
xdotool windowmove --sync "$win" 100 100
# The widening (Ctrl+,) comes after the move: once it shows, the program has
# taken the move too. The save narrows the window again, keeping its left edge.
xdotool windowfocus --sync "$win" key ctrl+comma
wait_for_size "$win" 392x114
# Stopped, the program takes both signals one right after the other when it
# goes on, before its quit can run.
kill -STOP "$APP_PID"
kill -TERM "$APP_PID"
kill -HUP "$APP_PID"
kill -CONT "$APP_PID"
expect_clean_end ""
mapfile -t lines <"$prefs"
[[ "${lines[0]} ${lines[1]}" == "100 100" ]] ||
  fail "saved at ${lines[0]},${lines[1]}, the window was at 100,100"
echo "PASS"
