#!/usr/bin/env bash
# On a machine without any Japanese font every text of the program would be
# empty boxes: the program says once which package to install, then runs on.
# With any Japanese font it says nothing, whatever the font is called and
# in whatever language the font list names it (IPAゴシック under a Japanese
# locale).
# Usage: missing_font.sh path/to/tarv
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
tarv=${1:?usage: $0 path/to/tarv}

need_tools fc-list
japanese_font=$(fc-list :lang=ja file | sed -n '1s/: *$//p')
[ -n "$japanese_font" ] || skip "no Japanese font is installed (Debian package fonts-ipafont-gothic)"

# Cases: locale, the fonts fontconfig sees, how often the package is named.
# "japanese" is an installed Japanese font, "renamed" the same font under a
# family name the program has never heard of.
CASES=(
  "C.UTF-8 dejavu 1"
  "ja_JP.UTF-8 dejavu 1"
  "C.UTF-8 japanese 0"
  "ja_JP.UTF-8 japanese 0"
  "C.UTF-8 renamed 0"
  "ja_JP.UTF-8 renamed 0"
)

# Writes a fontconfig setup that sees only the DejaVu fonts and, unless $2 is
# "dejavu", the Japanese font (renamed for "renamed") into $1.
font_setup() {
  local conf=$1 fonts=$2 dir="$E2E_TMP/fonts-$2" rename=""
  mkdir -p "$dir"
  [ "$fonts" = dejavu ] || ln -sf "$japanese_font" "$dir/"
  if [ "$fonts" = renamed ]; then
    rename='<match target="scan"><test name="lang" compare="contains"><string>ja</string></test>
    <edit name="family" mode="assign_replace"><string>Kasumi Mincho</string></edit></match>'
  fi
  cat >"$conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>$dir</dir>
  <cachedir>$E2E_TMP/fontconfig-cache-$fonts</cachedir>
  $rename
</fontconfig>
CONF
}

e2e_setup
for entry in "${CASES[@]}"; do
  read -r locale fonts expected <<<"$entry"
  note "LANG=$locale with fonts: $fonts"
  conf="$E2E_TMP/fonts-$fonts.conf"
  font_setup "$conf" "$fonts"
  start_app LANG="$locale" LC_ALL= FONTCONFIG_FILE="$conf" "$tarv"
  win=$(wait_for_window "")
  settled_screenshot "$win" "$E2E_TMP/shots/$locale-$fonts.png"
  said=$(grep -c "fonts-ipafont-gothic" "$E2E_TMP/app.log" || true)
  ((said == expected)) || { app_log; fail "LANG=$locale, fonts $fonts: the package was named $said times, not $expected"; }

  kill -TERM "$APP_PID"
  wait_for_exit 5
  ((EXIT_STATUS == 0)) || { app_log; fail "the program ended with status $EXIT_STATUS"; }
done
echo "PASS"
