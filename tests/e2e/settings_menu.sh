#!/usr/bin/env bash
# "設定..." from the right-click menu widens the calendar to its settings strip
# and opens the settings window; the strip's "閉じる" puts the calendar back.
# Usage: settings_menu.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

STRIP_CLOSE=(360 99) # the strip's "閉じる" button

e2e_setup
start_app "$tarv"
win=$(wait_for_window "")
settled_screenshot "$win" "$E2E_TMP/shots/start.png"

# The context menu holds File and Edit; File's first item is "設定...".
xdotool mousemove --sync --window "$win" 30 23 click 3
wait_for_other_window "$win" "context menu" >/dev/null
xdotool key Down Right Return
wait_for_size "$win" 392x114
settings=$(wait_for_window "設定")
note "strip shown, settings window $settings"

click_at "$win" "${STRIP_CLOSE[@]}"
wait_for_size "$win" 102x114
note "the strip's 閉じる put the calendar back"
echo "PASS"
