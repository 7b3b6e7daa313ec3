#!/usr/bin/env bash
# A logout or shutdown ends the program with SIGTERM: it saves its settings
# on the way out, as Quit does, and exits with status 0.
# Usage: terminate.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

e2e_setup
mkdir -p "$XDG_CONFIG_HOME/Hollowcrag"
start_app "$tarv"
win=$(wait_for_window "")
read -r _ _ x y <<<"$(window_geometry "$win")"

kill -TERM "$APP_PID"
wait_for_exit 5
((EXIT_STATUS == 0)) || { app_log; fail "the program ended with status $EXIT_STATUS"; }
prefs="$XDG_CONFIG_HOME/Hollowcrag/Tarv prefs"
[ -f "$prefs" ] || fail "no settings were saved"
mapfile -t lines <"$prefs"
((${#lines[@]} == 9)) || fail "the settings file has ${#lines[@]} lines, not 9"
[[ "${lines[0]} ${lines[1]}" == "$y $x" ]] || fail "saved at ${lines[0]},${lines[1]}, the window was at $y,$x"
echo "PASS"
