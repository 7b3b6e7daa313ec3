#!/usr/bin/env bash
# Started outside a desktop session (no X display, no Wayland display, no
# platform chosen), the program says so and exits with 1, instead of Qt's
# abort with a core dump.
# Usage: no_display.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

MESSAGE="Tarv needs a desktop session (DISPLAY or WAYLAND_DISPLAY is not set)."

trap e2e_cleanup EXIT
make_temp_home
# A console login, one that claims Wayland, and one that claims X11.
for session in tty wayland x11; do
  note "XDG_SESSION_TYPE=$session without a display"
  status=0
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE="$session" \
    "$tarv" >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null || status=$?
  ((status == 1)) || { cat "$E2E_TMP/err" >&2; fail "exit status $status, not 1"; }
  [ "$(cat "$E2E_TMP/err")" = "$MESSAGE" ] || { cat "$E2E_TMP/err" >&2; fail "standard error is not the message"; }
  [ ! -s "$E2E_TMP/out" ] || fail "the program wrote to standard output: $(cat "$E2E_TMP/out")"
done
echo "PASS"
