# shellcheck shell=bash
# Shared parts of the end-to-end tests: each script runs the real program on an
# X server of its own, with a throw-away home, and drives it with xdotool as a
# person would. Source this file, then call e2e_setup.
#
# Tests run in parallel (ctest -j8), so nothing here may touch a fixed display
# number, the real home or a process the script did not start.

E2E_TMP=""
XVFB_PID=""
APP_PID=""
WM_PID=""
WATCHDOG_PID=""
SCREEN_SIZE=1280x1024

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The test cannot run here (a missing tool, no mount namespace): CTest
# counts exit 77 as skipped.
skip() {
  echo "SKIP: $*" >&2
  exit 77
}

# Skips the test unless each of the named programs is on the PATH: a
# distribution's build without the test tools passes over the tests that
# need them instead of failing.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (./build.sh test installs it)"
  done
}

# Writes the nine lines of a preferences file, making its folder.
store_prefs() {
  mkdir -p "$XDG_CONFIG_HOME/Hollowcrag"
  printf '%s\n' "$@" >"$XDG_CONFIG_HOME/Hollowcrag/Tarv prefs"
}

note() {
  echo "-- $*"
}

# Stops what this script started. Runs on every exit, also a failed one.
e2e_cleanup() {
  local pid
  # openbox ends with its X server; stopping it first keeps the order tidy.
  for pid in "$APP_PID" "$WM_PID" "$XVFB_PID" "$WATCHDOG_PID"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  for pid in "$APP_PID" "$XVFB_PID"; do
    if [ -n "$pid" ]; then wait "$pid" 2>/dev/null || true; fi
  done
  if [ -n "$E2E_TMP" ] && [ -d "$E2E_TMP" ]; then
    if [ -n "${E2E_KEEP:-}" ]; then
      echo "-- kept $E2E_TMP" >&2
    else
      rm -rf "$E2E_TMP"
    fi
  fi
}

# A fresh home, so the program never reads or writes the user's own settings.
make_temp_home() {
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tarv-e2e.XXXXXX")
  mkdir -p "$E2E_TMP/home/.config" "$E2E_TMP/run" "$E2E_TMP/shots"
  chmod 700 "$E2E_TMP/run"
  export HOME="$E2E_TMP/home"
  export XDG_CONFIG_HOME="$E2E_TMP/home/.config"
  export XDG_RUNTIME_DIR="$E2E_TMP/run"
}

# Xvfb picks a free display itself (-displayfd) and writes its number once it
# accepts connections, so parallel tests never race for the same lock file.
start_xvfb() {
  local number_file="$E2E_TMP/display" i number
  Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE}x24" -nolisten tcp -noreset \
    3>"$number_file" >"$E2E_TMP/xvfb.log" 2>&1 </dev/null &
  XVFB_PID=$!
  for ((i = 0; i < 100; i++)); do
    if [ -s "$number_file" ]; then
      number=$(tr -d '[:space:]' <"$number_file")
      export DISPLAY=":$number"
      note "X server on $DISPLAY"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  cat "$E2E_TMP/xvfb.log" >&2 || true
  fail "Xvfb did not start"
}

# When CTest kills this script on its timeout the EXIT trap does not run; the
# watchdog then stops the X server and the program so nothing is left behind.
start_watchdog() {
  local script_pid=$$
  (
    while kill -0 "$script_pid" 2>/dev/null; do sleep 1; done
    [ -s "$E2E_TMP/app.pid" ] && kill "$(cat "$E2E_TMP/app.pid")" 2>/dev/null
    kill "$XVFB_PID" 2>/dev/null
    rm -rf "$E2E_TMP"
  ) >/dev/null 2>&1 </dev/null &
  WATCHDOG_PID=$!
}

e2e_setup() {
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  need_tools Xvfb xdotool
  make_temp_home
  start_xvfb
  start_watchdog
  # The program must use the X server even where the caller set offscreen.
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}

# Starts the program in the background (extra environment as NAME=value
# arguments before the path, as env takes them).
start_app() {
  env "$@" >"$E2E_TMP/app.log" 2>&1 </dev/null &
  APP_PID=$!
  echo "$APP_PID" >"$E2E_TMP/app.pid"
  note "started $* (pid $APP_PID)"
}

# Starts openbox, for the tests that need a window manager, and waits until it
# manages the screen. Started after the program's window shows, it takes that
# window over: started first, openbox on a loaded machine now and then lost a
# window mapped while it was still starting up.
start_openbox() {
  local i
  need_tools openbox xprop xwininfo
  openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 </dev/null &
  WM_PID=$!
  for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  cat "$E2E_TMP/openbox.log" >&2
  fail "openbox did not start"
}

# Prints "LEFT RIGHT TOP BOTTOM", the frame the window manager has put around
# window $1, waiting up to 10 s for it.
wait_for_frame() {
  local i extents
  for ((i = 0; i < 100; i++)); do
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || true
    if [[ $extents == *=* ]]; then
      echo "${extents#*= }" | tr -d ,
      return 0
    fi
    sleep 0.1
  done
  fail "the window manager did not frame window $1"
}

app_log() {
  echo "---- program output ----" >&2
  cat "$E2E_TMP/app.log" >&2 || true
}

# The libfaketime library, which sets the program's clock.
find_libfaketime() {
  local lib
  for lib in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
    if [ -f "$lib" ]; then
      echo "$lib"
      return 0
    fi
  done
  skip "libfaketime is not installed (./build.sh test installs it)"
}

# Today's date as the window's title shows it: month.day.weekday kanji.
title_for_date() {
  local kanji=(月 火 水 木 金 土 日) # date +%u: 1 = Monday ... 7 = Sunday
  local when=${1:-now}
  echo "$(date -d "$when" +%-m.%-d.)${kanji[$(($(date -d "$when" +%u) - 1))]}"
}

# Prints the id of the program's visible top-level window whose title is
# exactly $1 ('' = any title), waiting up to $2 seconds (default 10).
wait_for_window() {
  local name=$1 timeout=${2:-10} i id
  for ((i = 0; i < timeout * 10; i++)); do
    kill -0 "$APP_PID" 2>/dev/null || { app_log; fail "the program exited before its window showed"; }
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
      if [ -z "$name" ] || [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$name" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  app_log
  fail "no window titled '${name:-any}' within ${timeout}s"
}

# Prints the id of a visible window of the program other than $1 (a menu, a
# message box, a tooltip), waiting up to 5 s; $2 names it for the failure.
wait_for_other_window() {
  local main=$1 what=${2:-another window} i id
  for ((i = 0; i < 50; i++)); do
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
      [ "$id" != "$main" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  fail "no $what within 5s"
}

# Ctrl+Q in window $1 where the save cannot work: the message box saying so
# shows while the program waits (a screenshot of it goes to shots/), Return
# closes it, and the program then quits cleanly.
quit_past_save_failed_box() {
  local win=$1 box
  xdotool windowfocus --sync "$win" key ctrl+q
  box=$(wait_for_other_window "$win" "message box saying the settings were not saved")
  settled_screenshot "$box" "$E2E_TMP/shots/message.png"
  kill -0 "$APP_PID" 2>/dev/null || fail "the program quit without telling that the settings were not saved"
  xdotool windowfocus --sync "$box" key Return
  wait_for_exit 5
  ((EXIT_STATUS == 0)) || { app_log; fail "the program quit with status $EXIT_STATUS"; }
}

window_title() {
  xdotool getwindowname "$1"
}

# "W H X Y" of a window. Without a window manager X and Y are the content area's.
window_geometry() {
  # shellcheck disable=SC2034 # all set by the eval; only some are used
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$WIDTH $HEIGHT $X $Y"
}

window_size() {
  local g
  read -ra g <<<"$(window_geometry "$1")"
  echo "${g[0]}x${g[1]}"
}

# Waits up to $3 seconds (default 5) for window $1 to take the size $2 (WxH).
wait_for_size() {
  local id=$1 want=$2 timeout=${3:-5} i
  for ((i = 0; i < timeout * 10; i++)); do
    [ "$(window_size "$id")" = "$want" ] && return 0
    sleep 0.1
  done
  fail "window size is $(window_size "$id"), expected $want"
}

# Screenshot of one window (its content area) into $2. Every look at the
# pictures (ImageMagick's convert and compare) starts with one.
screenshot() {
  need_tools import convert compare
  import -window "$1" "$2" || fail "could not take a screenshot of window $1"
}

# Screenshot of window $1 into $2 once it has been painted and stands still:
# a freshly mapped window is black until its first paint, and a click is
# answered some moments later.
settled_screenshot() {
  local id=$1 out=$2 i colours previous="$E2E_TMP/shots/previous.png"
  screenshot "$id" "$previous"
  for ((i = 0; i < 50; i++)); do
    sleep 0.1
    screenshot "$id" "$out"
    colours=$(convert "$out" -format %k info:)
    if ((colours > 2)) && [ "$(pixel_difference "$previous" "$out")" = 0 ]; then
      return 0
    fi
    cp "$out" "$previous"
  done
  fail "window $id did not settle into a painted picture within 5s"
}

# Clicks button $4 (default 1) at window position ($2, $3), then moves the
# pointer off the window so the hover-only corner buttons hide again.
click_at() {
  local id=$1 x=$2 y=$3 button=${4:-1}
  xdotool mousemove --sync --window "$id" "$x" "$y" click "$button"
  xdotool mousemove 0 0
}

# Number of pixels in $1 within 25% of the colour $2.
count_colour() {
  convert "$1" -fuzz 25% -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

# The day grid of a calendar-window screenshot $1, written to $2: everything
# below the month heading, with the corner buttons blanked out, since they show
# and hide with the pointer and are no part of the month.
grid_of() {
  convert "$1" -crop 102x74+0+40 +repage -fill black -draw 'rectangle 74,61 101,73' "$2" ||
    fail "could not cut the grid out of $1"
}

# Number of pixels that differ between two pictures of the same size.
pixel_difference() {
  local diff
  # compare prints the count on stderr and exits 1 when the pictures differ.
  diff=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [[ $diff =~ ^[0-9]+$ ]] || fail "compare failed: $diff"
  echo "$diff"
}

# A picture that passed through a conversion or a scaling on its way (a
# pixmap's premultiplied alpha, smooth scaling, blending onto the window, a
# window system's icon property) comes back only up to rounding, and how it
# rounds depends on the machine. Two such pictures are the same when no
# channel of any pixel differs by more than this many levels of 255, colour
# taken premultiplied by alpha, as it is blended: so the colour of a nearly
# transparent pixel, which the round trip may move far, weighs what it shows.
PIXEL_TOLERANCE=2

# The picture $1 as one grey strip in $2: red, green and blue premultiplied
# by alpha, then alpha, side by side.
premultiplied_strip() {
  convert "$1" -alpha on \( -clone 0 -background black -alpha remove -alpha off -separate \) \
    \( -clone 0 -alpha extract \) -delete 0 +append "$2"
}

# Prints how many pixels of pictures $1 and $2 differ beyond rounding
# (PIXEL_TOLERANCE); pictures of different sizes fail the test.
pixels_beyond_rounding() {
  local a="$E2E_TMP/rounding-a.png" b="$E2E_TMP/rounding-b.png" threshold
  premultiplied_strip "$1" "$a" || fail "could not read $1"
  premultiplied_strip "$2" "$b" || fail "could not read $2"
  [ "$(identify -format %wx%h "$a")" = "$(identify -format %wx%h "$b")" ] || fail "$1 and $2 differ in size"
  threshold=$(awk -v t="$PIXEL_TOLERANCE" 'BEGIN { print (t + 0.5) * 100 / 255 }')
  # The largest difference of the four channels, pixel by pixel; white where
  # it is beyond the tolerance.
  convert "$a" "$b" -compose difference -composite -crop 4x1@ +repage -evaluate-sequence max \
    -threshold "$threshold%" -format '%[fx:round(mean * w * h)]' info:
}

# Waits up to $1 seconds for the program to end and sets EXIT_STATUS to its
# exit status. Not for a subshell: only this shell can wait for its child.
EXIT_STATUS=""
# shellcheck disable=SC2034 # the scripts read EXIT_STATUS
wait_for_exit() {
  local timeout=$1 i
  for ((i = 0; i < timeout * 10; i++)); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      EXIT_STATUS=0
      wait "$APP_PID" || EXIT_STATUS=$?
      APP_PID=""
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not exit within ${timeout}s"
}
