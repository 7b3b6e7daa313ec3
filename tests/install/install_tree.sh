#!/usr/bin/env bash
# `cmake --install` into a throw-away DESTDIR gives a tree that a desktop and a
# software centre accept, with every name a desktop looks for being the one
# application id, the icon in every theme size and a manual page, and the
# installed program, started from an unrelated folder, finds its pictures.
# Usage: install_tree.sh path/to/build-dir path/to/build-dir/tarv docdir
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
build=${1:?usage: $0 build-dir path/to/tarv docdir}
built_tarv=${2:?usage: $0 build-dir path/to/tarv docdir}
docdir=${3:?usage: $0 build-dir path/to/tarv docdir} # relative to the prefix

need_tools desktop-file-validate appstreamcli identify xprop man
e2e_setup

dest="$E2E_TMP/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >"$E2E_TMP/install.log" 2>&1 ||
  { cat "$E2E_TMP/install.log" >&2; fail "cmake --install failed"; }
usr="$dest/usr"
[ -x "$usr/bin/tarv" ] || fail "no program at usr/bin/tarv"

# The licence, in the documentation folder the build was configured with.
cmp -s "$(dirname "$0")/../../LICENSE" "$usr/$docdir/LICENSE" || fail "LICENSE is not installed in usr/$docdir"

pictures="$usr/share/tarv/pictures"
for name in BakYea BakYea2 BakMon BakMon2 Reset Reset2 NextMon NextMon2 NextYea NextYea2 \
  smal smal2 Set Set2 Blank Tarv3; do
  [ -f "$pictures/$name.png" ] || fail "picture $name.png is not installed in share/tarv/pictures"
done
# Each button picture also at twice its size, beside it.
for name in BakYea BakYea2 BakMon BakMon2 Reset Reset2 NextMon NextMon2 NextYea NextYea2 \
  smal smal2 Set Set2 Blank; do
  [ -f "$pictures/$name@2x.png" ] || fail "picture $name@2x.png is not installed in share/tarv/pictures"
  read -r w h <<<"$(identify -format '%w %h' "$pictures/$name.png")"
  actual=$(identify -format '%wx%h' "$pictures/$name@2x.png")
  [ "$actual" = "$((2 * w))x$((2 * h))" ] || fail "$name@2x.png is $actual, not twice ${w}x$h"
done

# The software centre's description names the application id; every other
# file a desktop looks for is named after it.
metainfo=$(find "$usr/share/metainfo" -name '*.metainfo.xml')
if [ "$(wc -l <<<"$metainfo")" != 1 ] || [ ! -f "$metainfo" ]; then
  fail "expected one metainfo file, found: $metainfo"
fi
id=$(basename "$metainfo" .metainfo.xml)
tag() { sed -n "s|.*<$1>\\(.*\\)</$1>.*|\\1|p" "$metainfo" | head -1; }
[ "$(tag id)" = "$id" ] || fail "the metainfo file is named $id, but its id is '$(tag id)'"

# The launcher entry: valid, and naming the installed program and icon.
entry="$usr/share/applications/$id.desktop"
[ -f "$entry" ] || fail "no share/applications/$id.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
! grep -Eq 'error|warning' <<<"$report" || fail "desktop-file-validate: $report"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Exec)" = tarv ] || fail "Exec is '$(key Exec)', expected the installed program tarv"
[ "$(key Icon)" = "$id" ] || fail "Icon is '$(key Icon)', expected the application id $id"
for k in 'Name\[ja\]' 'GenericName\[ja\]' 'Comment\[ja\]'; do
  [ -n "$(key "$k")" ] || fail "the entry has no Japanese ${k//\\/}"
done
# The program gives Qt the same name for its windows (a Wayland app id).
grep -aqF "$id" "$usr/bin/tarv" || fail "the program does not name its launcher entry $id"
note "desktop entry valid: $(basename "$entry")"

# The description alone, with and without the network (a validation that
# fetches anything fails here, where there is none), and together with the
# tree it points into (the launchable must name an installed entry). A
# warning fails as an error does.
validate() {
  local report
  report=$(appstreamcli "$@" 2>&1) || fail "appstreamcli $*: $report"
  ! grep -Eq '^ *[EW]: ' <<<"$report" || fail "appstreamcli $*: $report"
}
validate validate "$metainfo"
validate validate --no-net "$metainfo"
validate validate-tree --no-net "$usr"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no MIT licence"
grep -q '<release version="[0-9.]*" date="[0-9-]*"' "$metainfo" || fail "the metainfo names no release"
for element in name summary; do
  grep -q "<$element xml:lang=\"ja\">" "$metainfo" || fail "the metainfo has no Japanese $element"
done
note "metainfo valid: $(basename "$metainfo")"

# The manual page, which man reads without a complaint.
manual="$usr/share/man/man1/tarv.1"
[ -f "$manual" ] || fail "no share/man/man1/tarv.1"
report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null) || fail "man: $report"
[ -z "$report" ] || fail "man: $report"
for word in XDG_CONFIG_HOME QT_QPA_PLATFORM 'Tarv prefs'; do
  grep -qF "$word" "$manual" || fail "the manual page does not mention $word"
done
note "manual page reads cleanly"

# The icon in each size folder of the theme, at that size.
for size in 16 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x$size/apps/$id.png"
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
