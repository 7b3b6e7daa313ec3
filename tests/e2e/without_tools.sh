#!/usr/bin/env bash
# A distribution builds with the tests on but without the test tools: each
# end-to-end and install test that needs Xvfb or xdotool is skipped, saying
# which one is missing, and CTest passes. Runs those tests through CTest with
# a PATH that has every program but the one left out. The tests look for
# Xvfb first, so leaving out one tool proves something only while the other
# is there; where the caller's PATH lacks both, nothing is left to prove here
# (the window tests of the same run are skipped for it) and this one skips.
# Usage: without_tools.sh path/to/ctest build-dir
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
ctest=${1:?usage: $0 path/to/ctest build-dir}
build=${2:?usage: $0 path/to/ctest build-dir}

# Every program on the PATH except $1, as links in folder $2; the first of a
# name wins, as on the PATH itself.
path_without() {
  local dir
  mkdir -p "$2"
  IFS=: read -ra dirs <<<"$PATH"
  for dir in "${dirs[@]}"; do
    [ -d "$dir" ] || continue
    find "$dir" -maxdepth 1 ! -type d ! -name "$1" -perm -u+x -exec ln -s -t "$2" {} + 2>/dev/null || true
  done
}

trap e2e_cleanup EXIT
make_temp_home
# A copy of the build's end-to-end and install test lists, so that this
# inner run keeps its logs apart from the run it is part of.
tests="$E2E_TMP/tests"
mkdir -p "$tests/e2e" "$tests/install"
cp "$build/tests/e2e/CTestTestfile.cmake" "$tests/e2e/"
cp "$build/tests/install/CTestTestfile.cmake" "$tests/install/"
printf 'subdirs("e2e")\nsubdirs("install")\n' >"$tests/CTestTestfile.cmake"

TOOLS=(Xvfb xdotool)
proved=0
for missing in "${TOOLS[@]}"; do
  for other in "${TOOLS[@]}"; do
    if [ "$other" != "$missing" ] && ! command -v "$other" >/dev/null; then
      note "without $missing: not tried, since $other is missing as well"
      continue 2
    fi
  done
  note "without $missing"
  path_without "$missing" "$E2E_TMP/bin-$missing"
  log="$E2E_TMP/ctest-$missing.log"
  (cd "$tests" && PATH="$E2E_TMP/bin-$missing" "$ctest" -V -E '^e2e_without_tools$' >"$log" 2>&1) ||
    { cat "$log" >&2; fail "ctest without $missing failed"; }
  # Each test ran; only the one that needs no X server passed, every other was skipped.
  ran=$(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log") || { cat "$log" >&2; fail "no test ran"; }
  others=$(grep -v ' e2e_no_display \.' <<<"$ran" | grep -v '\*Skipped ' || true)
  [ -z "$others" ] || { cat "$log" >&2; fail "not skipped without $missing: $others"; }
  grep -q "SKIP: $missing is not installed" "$log" || { cat "$log" >&2; fail "no test said that $missing is missing"; }
  proved=$((proved + 1))
done
((proved > 0)) || skip "Xvfb and xdotool are both missing, so no run can leave out just one of them"
echo "PASS"
