#!/usr/bin/env bash
# A fresh home has no settings folder: Ctrl+Q makes it (private, 0700, with
# any missing folder above it) and saves the file, with no message box. Where
# the folder cannot be made (a plain file named Hollowcrag in its place),
# Ctrl+Q says so in a message box, changes nothing, and quits cleanly once the
# box is closed.
# Usage: quit_without_folder.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

mode_of() {
  stat -c %a "$1"
}

e2e_setup
prefs_dir="$XDG_CONFIG_HOME/Hollowcrag"

note "a fresh home without even $XDG_CONFIG_HOME"
rmdir "$XDG_CONFIG_HOME"
start_app "$tarv"
win=$(wait_for_window "")
read -r _ _ left top <<<"$(window_geometry "$win")"
[ ! -e "$XDG_CONFIG_HOME" ] || fail "the opening created $XDG_CONFIG_HOME"
xdotool windowfocus --sync "$win" key ctrl+q
for ((i = 0; i < 50; i++)); do
  kill -0 "$APP_PID" 2>/dev/null || break
  for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    if [ "$id" != "$win" ]; then
      screenshot "$id" "$E2E_TMP/shots/unexpected.png"
      fail "a message box showed although the folder could be made"
    fi
  done
  sleep 0.1
done
wait_for_exit 5
((EXIT_STATUS == 0)) || { app_log; fail "the program quit with status $EXIT_STATUS"; }
for dir in "$XDG_CONFIG_HOME" "$prefs_dir"; do
  [ -d "$dir" ] || fail "Ctrl+Q did not make $dir"
  [ "$(mode_of "$dir")" = 700 ] || fail "$dir has mode $(mode_of "$dir"), not 700"
done
mapfile -t lines <"$prefs_dir/Tarv prefs"
((${#lines[@]} == 9)) || fail "the settings file has ${#lines[@]} lines, not 9"
[[ "${lines[0]} ${lines[1]}" == "$top $left" ]] || fail "saved at ${lines[0]},${lines[1]}, the window was at $top,$left"
[ "$(ls -A "$prefs_dir")" = "Tarv prefs" ] || fail "more than the file in $prefs_dir: $(ls -A "$prefs_dir")"
note "made $prefs_dir (700) and saved: ${lines[*]}"

note "a plain file named Hollowcrag where the folder would be"
rm -r "$prefs_dir"
printf 'not a folder\n' >"$prefs_dir"
start_app "$tarv"
win=$(wait_for_window "")
xdotool windowfocus --sync "$win" key ctrl+q
box=$(wait_for_other_window "$win" "a message box")
settled_screenshot "$box" "$E2E_TMP/shots/message.png"
note "message box $box ($(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: //p'))"
kill -0 "$APP_PID" 2>/dev/null || fail "the program quit without telling that the settings were not saved"

xdotool windowfocus --sync "$box" key Return
wait_for_exit 5
((EXIT_STATUS == 0)) || { app_log; fail "the program quit with status $EXIT_STATUS"; }
[ "$(cat "$prefs_dir")" = "not a folder" ] || fail "the file named Hollowcrag was changed"
[ "$(ls -A "$XDG_CONFIG_HOME")" = "Hollowcrag" ] || fail "something else appeared: $(ls -A "$XDG_CONFIG_HOME")"
echo "PASS"
