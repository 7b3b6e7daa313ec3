#!/usr/bin/env bash
# Regenerates the README's pictures from the real program on a private X
# server, on a fixed day in Golden Week so that several holidays show red.
# Usage: docs/make_screenshots.sh [path/to/tarv]   (default: build/tarv)
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$docs")
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
tarv=$(realpath "${1:-$root/build/tarv}")
[ -x "$tarv" ] || fail "no program at $tarv; build it first (./build.sh test)"

faketime_lib=$(find_libfaketime)

# Pixel art reads best enlarged without smoothing.
enlarge() {
  convert "$1" -filter point -resize 300% "$2"
}

e2e_setup
start_app TZ=Asia/Tokyo LD_PRELOAD="$faketime_lib" FAKETIME="@2026-05-06 10:00:00" \
  DONT_FAKE_MONOTONIC=1 "$tarv"
win=$(wait_for_window "5.6.水")
xdotool mousemove 0 0

settled_screenshot "$win" "$E2E_TMP/shots/month.png"
enlarge "$E2E_TMP/shots/month.png" "$docs/screenshot.png"
note "wrote $docs/screenshot.png"

# A holiday's name shows as the tooltip of its day. The tooltip is a window of
# its own over the calendar, so take the screen's picture at the calendar's place.
read -r w h x y <<<"$(window_geometry "$win")"
xdotool mousemove --window "$win" 8 57 sleep 0.2 mousemove --window "$win" 9 58
wait_for_other_window "$win" "tooltip over the 3rd of May" >/dev/null
sleep 0.5 # the tooltip fades in
import -window root -crop "${w}x$h+$x+$y" +repage "$E2E_TMP/shots/tooltip.png"
enlarge "$E2E_TMP/shots/tooltip.png" "$docs/screenshot-tooltip.png"
note "wrote $docs/screenshot-tooltip.png"
xdotool mousemove 0 0

# Ctrl+, widens the window to its settings strip and opens the settings
# window over it; move that one aside so the strip is in full view.
xdotool windowfocus --sync "$win" key ctrl+comma
wait_for_size "$win" 392x114
settings=$(wait_for_window "設定")
xdotool windowmove --sync "$settings" 0 0
xdotool mousemove 1279 1023
settled_screenshot "$win" "$E2E_TMP/shots/strip.png"
enlarge "$E2E_TMP/shots/strip.png" "$docs/screenshot-strip.png"
note "wrote $docs/screenshot-strip.png"
