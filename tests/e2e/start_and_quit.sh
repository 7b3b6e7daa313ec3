#!/usr/bin/env bash
# The program starts on today's month in its 102 x 114 window, and Ctrl+Q
# saves the nine-line preferences file and quits cleanly.
# Usage: start_and_quit.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

e2e_setup

before=$(title_for_date now)
start_app "$tarv"
win=$(wait_for_window "")
after=$(title_for_date now)
title=$(window_title "$win")
# Accept either side of a midnight that falls during the start.
[ "$title" = "$before" ] || [ "$title" = "$after" ] ||
  fail "window title is '$title', expected today's date '$after'"
note "window $win titled $title"

wait_for_size "$win" 102x114

shot="$E2E_TMP/shots/start.png"
settled_screenshot "$win" "$shot"
colours=$(convert "$shot" -format %k info:)
((colours > 2)) || fail "the window looks blank ($colours colours)"
# Sundays are red, also in a month without a holiday.
red=$(count_colour "$shot" '#FF0000')
((red > 0)) || fail "no red pixels in the window: the Sunday column is missing"
note "$colours colours, $red red pixels"

read -r _ _ left top <<<"$(window_geometry "$win")"

prefs_dir="$XDG_CONFIG_HOME/Hollowcrag"
xdotool windowfocus --sync "$win" key ctrl+q
wait_for_exit 5
((EXIT_STATUS == 0)) || { app_log; fail "the program quit with status $EXIT_STATUS"; }

prefs="$prefs_dir/Tarv prefs"
[ -f "$prefs" ] || fail "Ctrl+Q did not write '$prefs'"
mapfile -t lines <"$prefs"
((${#lines[@]} == 9)) || fail "the preferences file has ${#lines[@]} lines, expected 9: $(cat "$prefs")"
# The saved place is where the window is, so the next start does not drift.
if [ "${lines[0]}" != "$top" ] || [ "${lines[1]}" != "$left" ]; then
  fail "saved top/left ${lines[0]}/${lines[1]}, window was at $top/$left"
fi
note "preferences: ${lines[*]}"
echo "PASS"
