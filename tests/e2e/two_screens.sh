#!/usr/bin/env bash
# Two monitors, the main one not at the origin: 1280 x 1024 at x 1024, with a
# smaller one left of it. The small form keeps the edges nearest the centre of
# the main screen itself, and the settings strip widens within the main screen,
# where the window is then saved. Under a window manager (openbox) a window
# stored at the main screen's top edge comes down until its title bar is on the
# screen, and is saved there.
# Usage: two_screens.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

SCREEN_SIZE=2304x1024 # the X screen that the two monitors share
SHRINK=(95 108)       # the corner button that appears under the pointer
STRIP_CLOSE=(360 99)  # the settings strip's "閉じる"

# Writes a preferences file that puts the window at top $1, left $2.
store_position() { store_prefs "$1" "$2" 255 255 255 False 100 False 0; }

# "X Y" of window $1's content area on the X screen, also inside a window
# manager's frame (where xdotool counts the frame in).
content_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# Waits up to 5 s for window $1's content area to stand at $2,$3; $4 says why.
wait_for_place() {
  local id=$1 want_x=$2 want_y=$3 why=$4 i x y
  for ((i = 0; i < 50; i++)); do
    read -r x y <<<"$(content_place "$id")"
    ((x == want_x && y == want_y)) && return 0
    sleep 0.1
  done
  fail "$why: the window is at $x,$y, expected $want_x,$want_y"
}

# Quits with Ctrl+Q and checks that the saved top and left are $2 and $3.
quit_saving_place() {
  local saved
  xdotool windowfocus --sync "$1" key ctrl+q
  wait_for_exit 10
  ((EXIT_STATUS == 0)) || fail "the quit ended with status $EXIT_STATUS"
  saved=$(head -n 2 "$XDG_CONFIG_HOME/Hollowcrag/Tarv prefs" | tr '\n' ' ')
  [ "$saved" = "$2 $3 " ] || fail "saved at top and left $saved, expected $2 $3"
}

e2e_setup
need_tools xrandr xwininfo
output=$(xrandr | awk '$2 == "connected" { print $1; exit }')
# The X server keeps the monitors after xrandr has gone only since it runs
# with -noreset (lib.sh).
if ! xrandr --setmonitor '*main' 1280/339x1024/271+1024+0 "$output" >/dev/null 2>&1 ||
  ! xrandr --setmonitor left 1024/271x768/203+0+0 none >/dev/null 2>&1; then
  skip "this X server makes no second monitor (xrandr --setmonitor)"
fi
note "$(xrandr --listmonitors | tr '\n' ' ')"

note "the small form and the strip on the main screen, whose centre is at x 1664"
store_position 100 1500
start_app "$tarv"
win=$(wait_for_window "")
wait_for_place "$win" 1500 100 "the opening"
click_at "$win" "${SHRINK[@]}"
wait_for_size "$win" 19x14
wait_for_place "$win" 1500 100 "left of and above the main screen's centre the small form keeps the top-left corner"
xdotool mousemove --sync --window "$win" 9 7 mousedown 1 sleep 0.15 mouseup 1
wait_for_size "$win" 102x114
wait_for_place "$win" 1500 100 "back from the small form"

xdotool windowfocus --sync "$win" key ctrl+comma
wait_for_size "$win" 392x114
wait_for_place "$win" 1500 100 "widened with room on the main screen"
click_at "$win" "${STRIP_CLOSE[@]}"
wait_for_size "$win" 102x114
wait_for_place "$win" 1500 100 "the strip's 閉じる"
quit_saving_place "$win" 100 1500
note "widened and saved on the main screen"

note "under openbox, stored at the main screen's top edge"
store_position 0 1100
start_app "$tarv"
win=$(wait_for_window "")
start_openbox
read -r _ _ frame_top _ <<<"$(wait_for_frame "$win")"
((frame_top > 0)) || fail "openbox gave the window no title bar"
wait_for_place "$win" 1100 "$frame_top" "the title bar ($frame_top high) must come onto the screen"
quit_saving_place "$win" "$frame_top" 1100
note "the title bar is on the screen, and the content area's place is saved"
echo "PASS"
