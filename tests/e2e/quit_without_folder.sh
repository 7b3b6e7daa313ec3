#!/usr/bin/env bash
# Without the folder Hollowcrag the settings cannot be saved: Ctrl+Q says so
# in a message box, creates nothing, and quits cleanly once the box is closed.
# Usage: quit_without_folder.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

e2e_setup
start_app "$tarv"
win=$(wait_for_window "")
settled_screenshot "$win" "$E2E_TMP/shots/start.png"

xdotool windowfocus --sync "$win" key ctrl+q
box=$(wait_for_other_window "$win" "a message box")
note "message box $box ($(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: //p'))"
kill -0 "$APP_PID" 2>/dev/null || fail "the program quit without telling that the settings were not saved"

xdotool windowfocus --sync "$box" key Return
wait_for_exit 5
((EXIT_STATUS == 0)) || { app_log; fail "the program quit with status $EXIT_STATUS"; }
[ ! -e "$XDG_CONFIG_HOME/Hollowcrag" ] || fail "the program created $XDG_CONFIG_HOME/Hollowcrag"
echo "PASS"
