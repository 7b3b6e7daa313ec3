#!/usr/bin/env bash
# Settings the user cannot read, as after one start with sudo left root's
# file in the user's folder: the program starts with its defaults and says
# once on standard error which file it cannot read and why; a quit, by Ctrl+Q
# or by a signal, says the settings could not be saved and leaves the file
# byte for byte. Run as root, the program runs as nobody, for whom root's
# file of mode 600 is just that; run as anyone else, the file gets mode 000.
# Usage: unreadable_prefs.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

SHRINK=(95 108) # the corner button that appears under the pointer
SAVE_FAILED="設定が保存できませんでした。"

e2e_setup
prefs_dir="$XDG_CONFIG_HOME/Hollowcrag"
prefs="$prefs_dir/Tarv prefs"
mkdir -p "$prefs_dir"
printf '%s\n' 200 300 0 128 0 False 90 False 0 >"$prefs"
if ((EUID == 0)); then
  need_tools setpriv
  id nobody >/dev/null 2>&1 || skip "there is no user nobody to run the program as"
  chmod 600 "$prefs"
  # The home and everything in it is nobody's, but for root's settings file.
  chmod 711 "$E2E_TMP"
  chown -R nobody "$HOME" "$XDG_RUNTIME_DIR" 2>/dev/null || skip "root cannot give files to nobody here"
  chown root "$prefs"
  as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  note "the program runs as nobody; the settings file is root's, mode 600"
else
  chmod 000 "$prefs"
  as_user=()
  note "the settings file has mode 000"
fi
before=$(ls -lni --time-style=full-iso "$prefs")

# Nothing but the settings file in its folder, and that as it was.
expect_file_kept() {
  [ "$(ls -lni --time-style=full-iso "$prefs")" = "$before" ] || fail "the settings file changed: $(ls -ln "$prefs")"
  [ "$(ls -A "$prefs_dir")" = "Tarv prefs" ] || fail "left beside the settings: $(ls -A "$prefs_dir")"
  # Root, who reads any file, looks at its bytes.
  if ((EUID == 0)); then
    [ "$(tr '\n' ' ' <"$prefs")" = "200 300 0 128 0 False 90 False 0 " ] || fail "the settings file now holds $(cat "$prefs")"
  fi
}

start_app "${as_user[@]}" "$tarv"
win=$(wait_for_window "")
wait_for_size "$win" 102x114
settled_screenshot "$win" "$E2E_TMP/shots/start.png"
white=$(count_colour "$E2E_TMP/shots/start.png" '#FFFFFF')
((white > 102 * 114 / 2)) || fail "the window is not the defaults' white ($white pixels)"
said=$(cat "$E2E_TMP/app.log")
if [[ $said != *"$prefs ("*")"* ]] || (($(wc -l <"$E2E_TMP/app.log") != 1)); then
  app_log
  fail "the program did not say once that it cannot read $prefs"
fi
note "it said: $said"

note "into the small form, then Ctrl+Q"
click_at "$win" "${SHRINK[@]}"
wait_for_size "$win" 19x14
quit_past_save_failed_box "$win"
expect_file_kept

note "SIGTERM: the failed save is a line on standard error"
start_app "${as_user[@]}" "$tarv"
wait_for_window "" >/dev/null
kill -TERM "$APP_PID"
wait_for_exit 5
((EXIT_STATUS == 0)) || { app_log; fail "the program ended with status $EXIT_STATUS"; }
grep -q "$SAVE_FAILED" "$E2E_TMP/app.log" || { app_log; fail "no line saying the settings were not saved"; }
expect_file_kept
echo "PASS"
