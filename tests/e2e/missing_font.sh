#!/usr/bin/env bash
# On a machine without any Japanese font every text of the program would be
# empty boxes: the program says once which package to install, then runs on.
# Usage: missing_font.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

e2e_setup
# Fontconfig sees only the DejaVu fonts, which have no Japanese.
cat >"$E2E_TMP/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$E2E_TMP/fontconfig-cache</cachedir>
</fontconfig>
CONF
start_app FONTCONFIG_FILE="$E2E_TMP/fonts.conf" "$tarv"
win=$(wait_for_window "")
settled_screenshot "$win" "$E2E_TMP/shots/without-japanese-font.png"
said=$(grep -c "fonts-ipafont-gothic" "$E2E_TMP/app.log" || true)
((said == 1)) || { app_log; fail "the package was named $said times, not once"; }

kill -TERM "$APP_PID"
wait_for_exit 5
((EXIT_STATUS == 0)) || { app_log; fail "the program ended with status $EXIT_STATUS"; }
echo "PASS"
