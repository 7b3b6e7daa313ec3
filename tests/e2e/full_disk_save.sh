#!/usr/bin/env bash
# A save onto a really full disk: Ctrl+Q says the settings could not be
# saved, and the old settings file stays byte for byte, with no temporary
# file left beside it. The configuration folder is a tiny tmpfs, mounted in a
# private mount namespace and filled up; where no such mount can be made, the
# test is skipped (exit 77) and says why.
# Usage: full_disk_save.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

if [ -z "${TARV_E2E_PRIVATE_MOUNTS:-}" ]; then
  command -v unshare >/dev/null || skip "unshare is not installed"
  # It needs root or CAP_SYS_ADMIN, and a root folder that is a mount point
  # (in a chroot it may be none); unshare says which it lacks.
  refusal=$(unshare --mount --propagation private true 2>&1) ||
    skip "cannot make a private mount namespace: ${refusal:-unshare failed}"
  TARV_E2E_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

e2e_setup
mount -t tmpfs -o size=64k,mode=0700 tmpfs "$XDG_CONFIG_HOME" 2>"$E2E_TMP/mount.log" ||
  skip "cannot mount a tmpfs: $(cat "$E2E_TMP/mount.log")"
# The mount goes first, so that the cleanup can remove the folder under it.
trap 'umount "$XDG_CONFIG_HOME" 2>/dev/null || true; e2e_cleanup' EXIT

prefs_dir="$XDG_CONFIG_HOME/Hollowcrag"
prefs="$prefs_dir/Tarv prefs"
mkdir -m 700 "$prefs_dir"
printf '200\n300\n0\n128\n0\nFalse\n90\nFalse\n0\n' >"$prefs"
cp "$prefs" "$E2E_TMP/prefs.before"
dd if=/dev/zero of="$XDG_CONFIG_HOME/filler" bs=4k 2>/dev/null || true
if printf x 2>/dev/null >"$XDG_CONFIG_HOME/probe"; then fail "the tmpfs did not fill up"; fi
rm -f "$XDG_CONFIG_HOME/probe"
note "$(df -h --output=size,used,avail "$XDG_CONFIG_HOME" | tail -1)"

start_app "$tarv"
win=$(wait_for_window "")
settled_screenshot "$win" "$E2E_TMP/shots/start.png"
quit_past_save_failed_box "$win"

cmp "$E2E_TMP/prefs.before" "$prefs" || fail "the settings file changed: $(od -c "$prefs" | head -5)"
[ "$(ls -A "$prefs_dir")" = "Tarv prefs" ] || fail "left beside the settings: $(ls -A "$prefs_dir")"
echo "PASS"
