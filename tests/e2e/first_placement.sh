#!/usr/bin/env bash
# A first start, with no settings, puts the 102 x 114 calendar in the middle
# of the screen (placed at the size it opens with, not the larger design).
# Usage: first_placement.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

e2e_setup
start_app "$tarv"
win=$(wait_for_window "")
wait_for_size "$win" 102x114
read -r _ _ x y <<<"$(window_geometry "$win")"
screen_w=${SCREEN_SIZE%x*} screen_h=${SCREEN_SIZE#*x}
want_x=$(((screen_w - 102) / 2)) want_y=$(((screen_h - 114) / 2))
((x == want_x && y == want_y)) || fail "the first start is at $x,$y, expected the centre $want_x,$want_y"
note "centred at $x,$y on ${SCREEN_SIZE}"
echo "PASS"
