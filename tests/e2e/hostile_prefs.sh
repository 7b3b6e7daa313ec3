#!/usr/bin/env bash
# Something other than a file in the settings file's place, a FIFO or a link
# to /dev/zero, counts as no file: the program starts at once with its
# defaults, without reading it, and Ctrl+Q puts a real settings file there.
# Usage: hostile_prefs.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

e2e_setup
prefs_dir="$XDG_CONFIG_HOME/Hollowcrag"
prefs="$prefs_dir/Tarv prefs"
mkdir -p "$prefs_dir"

for kind in fifo zero; do
  rm -f "$prefs"
  case $kind in
    fifo) mkfifo "$prefs" ;;
    zero) ln -s /dev/zero "$prefs" ;;
  esac
  note "$kind in the settings file's place"
  start_app "$tarv"
  win=$(wait_for_window "")
  wait_for_size "$win" 102x114
  settled_screenshot "$win" "$E2E_TMP/shots/$kind.png"
  # The defaults: a white window.
  white=$(count_colour "$E2E_TMP/shots/$kind.png" '#FFFFFF')
  ((white > 102 * 114 / 2)) || fail "the window is not mostly white ($white pixels)"
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$APP_PID/status")
  ((rss < 300 * 1024)) || fail "the program holds $rss kB: it read what it should not"
  note "window $win, $rss kB resident"

  xdotool windowfocus --sync "$win" key ctrl+q
  wait_for_exit 5
  ((EXIT_STATUS == 0)) || { app_log; fail "the program quit with status $EXIT_STATUS"; }
  if [ ! -f "$prefs" ] || [ -L "$prefs" ]; then fail "Ctrl+Q left no regular settings file in place of the $kind"; fi
  mapfile -t lines <"$prefs"
  ((${#lines[@]} == 9)) || fail "the settings file has ${#lines[@]} lines, not 9"
done
[ -c /dev/zero ] || fail "/dev/zero is no longer a device"
echo "PASS"
