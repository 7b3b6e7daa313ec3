#!/usr/bin/env bash
# `cmake --install` into a throw-away DESTDIR gives a tree that a desktop and a
# software centre accept, with the icon in every theme size, and the installed
# program, started from an unrelated folder, finds its pictures.
# Usage: install_tree.sh path/to/build-dir path/to/build-dir/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
build=${1:?usage: $0 build-dir path/to/tarv}
built_tarv=${2:?usage: $0 build-dir path/to/tarv}

need_tools desktop-file-validate appstreamcli identify xprop
e2e_setup

dest="$E2E_TMP/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >"$E2E_TMP/install.log" 2>&1 ||
  { cat "$E2E_TMP/install.log" >&2; fail "cmake --install failed"; }
usr="$dest/usr"
[ -x "$usr/bin/tarv" ] || fail "no program at usr/bin/tarv"

pictures="$usr/share/tarv/pictures"
for name in BakYea BakYea2 BakMon BakMon2 Reset Reset2 NextMon NextMon2 NextYea NextYea2 \
  smal smal2 Set Set2 Blank Tarv3; do
  [ -f "$pictures/$name.png" ] || fail "picture $name.png is not installed in share/tarv/pictures"
done

# The launcher entry: valid, and naming the installed program and icon.
entry="$usr/share/applications/tarv.desktop"
[ -f "$entry" ] || fail "no share/applications/tarv.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
! grep -Eq 'error|warning' <<<"$report" || fail "desktop-file-validate: $report"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Exec)" = tarv ] || fail "Exec is '$(key Exec)', expected the installed program tarv"
[ "$(key Icon)" = tarv ] || fail "Icon is '$(key Icon)', expected tarv"
for k in 'Name\[ja\]' 'GenericName\[ja\]' 'Comment\[ja\]'; do
  [ -n "$(key "$k")" ] || fail "the entry has no Japanese ${k//\\/}"
done
note "desktop entry valid"

# The software centre's description, alone and together with the tree it
# points into (the launchable must name an installed entry).
metainfo=$(find "$usr/share/metainfo" -name '*.metainfo.xml')
if [ "$(wc -l <<<"$metainfo")" != 1 ] || [ ! -f "$metainfo" ]; then
  fail "expected one metainfo file, found: $metainfo"
fi
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
report=$(appstreamcli validate-tree --no-net "$usr" 2>&1) || fail "appstreamcli validate-tree: $report"
grep -q '<launchable type="desktop-id">tarv.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch tarv.desktop"
for tag in name summary; do
  grep -q "<$tag xml:lang=\"ja\">" "$metainfo" || fail "the metainfo has no Japanese $tag"
done
note "metainfo valid: $(basename "$metainfo")"

# The icon in each size folder of the theme, at that size.
for size in 16 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x$size/apps/tarv.png"
  [ -f "$icon" ] || fail "no ${size}x$size icon"
  actual=$(identify -format '%wx%h' "$icon")
  [ "$actual" = "${size}x$size" ] || fail "the ${size}x$size icon is $actual"
done
note "icons in every size"

# The top row of five picture buttons, as window $1 shows it, into $2.
top_row() {
  local shot="$E2E_TMP/shots/whole.png"
  settled_screenshot "$1" "$shot"
  convert "$shot" -crop 102x14+0+0 +repage "$2"
}

# Started from another folder, the installed program shows the same buttons
# as the built one, which reads its pictures from the build tree.
mkdir -p "$E2E_TMP/elsewhere"
start_app -C "$E2E_TMP/elsewhere" "$usr/bin/tarv"
win=$(wait_for_window "")
top_row "$win" "$E2E_TMP/shots/installed.png"
wm_class=$(xprop -id "$win" WM_CLASS)
kill "$APP_PID"
wait_for_exit 10

ink=$(count_colour "$E2E_TMP/shots/installed.png" '#444444')
((ink > 20)) || fail "the installed program shows no button marks in its top row ($ink dark pixels)"
[[ $wm_class == *", \"$(key StartupWMClass)\"" ]] ||
  fail "window class is $wm_class, but the entry's StartupWMClass is '$(key StartupWMClass)'"
note "installed program: $ink dark pixels in the top row; $wm_class"

start_app "$built_tarv"
win=$(wait_for_window "")
top_row "$win" "$E2E_TMP/shots/built.png"
differing=$(pixel_difference "$E2E_TMP/shots/installed.png" "$E2E_TMP/shots/built.png")
((differing == 0)) || fail "the installed program's top row differs from the built one's in $differing pixels"
echo "PASS"
