#!/usr/bin/env bash
# In a Wayland session the program runs through XWayland, since it places its
# own window and sets its opacity: the window lands at its saved place on X,
# whether WAYLAND_DISPLAY names a running compositor or none, and the quit
# saves that place. Where the user chose Wayland itself, which does not tell
# a window's place, the quit keeps the saved place instead of writing 0, 0.
# Usage: wayland_session.sh path/to/tarv no-compositor|weston
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv no-compositor|weston}
mode=${2:?usage: $0 path/to/tarv no-compositor|weston}

WESTON_PID=""
TOP=200 LEFT=300

# A headless compositor on a socket in this test's own XDG_RUNTIME_DIR; the
# time limit stops it should this script be killed before its cleanup.
start_weston() {
  local i
  command -v weston >/dev/null || skip "weston is not installed"
  timeout 55 weston --backend=headless-backend.so --socket=wayland-tarv --idle-time=0 \
    >"$E2E_TMP/weston.log" 2>&1 </dev/null &
  WESTON_PID=$!
  for ((i = 0; i < 50; i++)); do
    [ -S "$XDG_RUNTIME_DIR/wayland-tarv" ] && return 0
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
  done
  cat "$E2E_TMP/weston.log" >&2 || true
  skip "weston could not start a headless compositor"
}

# Ends the program as a logout does and checks the place it saved.
quit_and_check_saved_place() {
  local lines
  kill -TERM "$APP_PID"
  wait_for_exit 5
  ((EXIT_STATUS == 0)) || { app_log; fail "the program ended with status $EXIT_STATUS"; }
  mapfile -t lines <"$XDG_CONFIG_HOME/Hollowcrag/Tarv prefs"
  [ "${lines[0]:-} ${lines[1]:-}" = "$TOP $LEFT" ] ||
    fail "saved at ${lines[0]:-?},${lines[1]:-?}, not at $TOP,$LEFT"
}

e2e_setup
trap '[ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null; e2e_cleanup' EXIT
unset QT_QPA_PLATFORM # e2e_setup chose X; here the program chooses
case "$mode" in
  no-compositor) wayland_display=wayland-none ;;
  weston)
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" >/dev/null ||
      skip "Qt's Wayland platform plugin (qt6-wayland) is not installed"
    start_weston
    wayland_display=wayland-tarv
    ;;
  *) fail "unknown mode $mode" ;;
esac

note "a Wayland session ($wayland_display) with XWayland at $DISPLAY"
store_prefs "$TOP" "$LEFT" 255 255 255 False 100 False 0
start_app XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$wayland_display" "$tarv"
win=$(wait_for_window "")
read -r _ _ x y <<<"$(window_geometry "$win")"
[ "$x,$y" = "$LEFT,$TOP" ] || fail "the window is at $x,$y on X, not at its saved $LEFT,$TOP"
quit_and_check_saved_place

if [ "$mode" = weston ]; then
  note "the user's own choice of Wayland is kept; the quit keeps the saved place"
  store_prefs "$TOP" "$LEFT" 255 255 255 False 100 False 0
  # The client's Wayland log tells when the window has been given its title.
  start_app XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$wayland_display" QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=client "$tarv"
  for ((i = 0; i < 100; i++)); do
    grep -q "xdg_toplevel@[0-9]*\.set_title" "$E2E_TMP/app.log" && break
    kill -0 "$APP_PID" 2>/dev/null || { app_log; fail "the program ended on Wayland"; }
    sleep 0.1
  done
  ((i < 100)) || fail "no Wayland window within 10s"
  [ -z "$(xdotool search --pid "$APP_PID" 2>/dev/null)" ] || fail "the program opened an X window"
  quit_and_check_saved_place
fi
echo "PASS"
