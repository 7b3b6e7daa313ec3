#!/usr/bin/env bash
# The settings file kept as a link into the user's dotfiles, as dotfile
# managers keep it, through a chain of relative links: the program starts
# with what the file at the end holds, and Ctrl+Q saves into that file,
# keeping its permission bits, while the links stay links.
# Usage: linked_prefs.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

SHRINK=(95 108) # the corner button that appears under the pointer

e2e_setup
prefs_dir="$XDG_CONFIG_HOME/Hollowcrag"
dotfiles="$HOME/dotfiles"
stored="$dotfiles/tarv/prefs"
mkdir -p "$prefs_dir" "$dotfiles/tarv"
printf '%s\n' 200 300 0 128 0 False 90 False 0 >"$stored"
chmod 640 "$stored"
ln -s ../../dotfiles/current "$prefs_dir/Tarv prefs"
ln -s tarv/prefs "$dotfiles/current"

start_app "$tarv"
win=$(wait_for_window "")
wait_for_size "$win" 102x114
note "into the small form, then Ctrl+Q"
click_at "$win" "${SHRINK[@]}"
wait_for_size "$win" 19x14
xdotool windowfocus --sync "$win" key ctrl+q
wait_for_exit 5
((EXIT_STATUS == 0)) || { app_log; fail "the program quit with status $EXIT_STATUS"; }

# $1 is still a link to $2.
expect_link() {
  if [ ! -L "$1" ] || [ "$(readlink "$1")" != "$2" ]; then
    fail "$1 is no longer a link to $2: $(ls -l "$1")"
  fi
}
expect_link "$prefs_dir/Tarv prefs" ../../dotfiles/current
expect_link "$dotfiles/current" tarv/prefs
# The stored colour and opacity are in the save: read through the links, then written through them.
mapfile -t lines <"$stored"
[ "${lines[*]}" = "200 300 0 128 0 True 90 False 0" ] || fail "the dotfile holds: ${lines[*]}"
[ "$(stat -c %a "$stored")" = 640 ] || fail "the dotfile's mode is $(stat -c %a "$stored"), not 640"
leftovers=$(find "$XDG_CONFIG_HOME" "$dotfiles" -name '*.saving-*')
[ -z "$leftovers" ] || fail "left behind: $leftovers"
note "saved through the links: ${lines[*]}"
echo "PASS"
