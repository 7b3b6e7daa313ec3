#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds Tarv, then starts it or
# runs the tests.
#   ./build.sh run    build and start Tarv
#   ./build.sh test   build and run every test through CTest
set -euo pipefail
cd "$(dirname "$0")"

# What building and running Tarv needs.
run_packages=(
  cmake g++ make
  qt6-base-dev
  fonts-ipafont-gothic
  qt6-translations-l10n  # Qt's own texts in Japanese
)

# What the tests need on top, one package a line.
test_packages=(
  libgtest-dev
  libbenchmark-dev
  libx11-dev  # bench/startup_probe
  xvfb
  xdotool
  libfaketime
  x11-utils
  x11-xserver-utils  # xrandr: the two-monitor test
  imagemagick
  desktop-file-utils
  appstream
  man-db  # the install test reads the manual page
  qt6-wayland  # the Wayland session tests
  weston
  openbox  # the window-manager tests
  adwaita-qt6  # the dark style tests
)

# Installs those of the given packages that are missing, with apt-get as root
# or through sudo; with neither, says what to run and stops.
install_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}" >&2
      echo "Install them as root, then run $0 again:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 2
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs every test of the build folder $1 (more ctest options after it). A
# failed end-to-end or install test (label e2e) gets a second run, named in the
# log: a window manager or an X server on a loaded machine now and then misses
# a deadline, while a real fault fails both runs. Any other failed test fails
# the suite at once: nothing in it waits on a window system.
run_suite() {
  local folder=$1
  shift
  (cd "$folder" && ctest --output-on-failure -j"$(nproc)" "$@") && return 0
  local failed=() e2e=() late=() faults=() name
  mapfile -t failed < <(cut -d: -f2- "$folder/Testing/Temporary/LastTestsFailed.log" 2>/dev/null)
  mapfile -t e2e < <(cd "$folder" && ctest -N -L e2e | sed -n 's/^ *Test *#[0-9]*: //p')
  ((${#failed[@]})) || return 1
  for name in "${failed[@]}"; do
    if [[ " ${e2e[*]} " == *" $name "* ]]; then late+=("$name"); else faults+=("$name"); fi
  done
  if ((${#faults[@]})); then
    echo "failed, with no second run: ${faults[*]}" >&2
    return 1
  fi
  echo "second run: ${late[*]}"
  local names
  names=$(IFS='|'; echo "${late[*]}")
  (cd "$folder" && ctest --output-on-failure -j"$(nproc)" "$@" -R "^($names)\$")
}

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# in a build folder of its own; any finding fails the run.
sanitizer_suite() {
  local flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
  local suppressions="$PWD/tests/lsan.supp"
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
  cmake --build build-asan -j"$(nproc)"
  # verify_asan_link_order=0: the midnight test preloads libfaketime.
  ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:verify_asan_link_order=0 \
    LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    run_suite build-asan --timeout 240
}

case "${1:-run}" in
  run)
    install_packages "${run_packages[@]}"
    build_targets=(--target tarv)
    ;;
  test)
    install_packages "${run_packages[@]}" "${test_packages[@]}"
    build_targets=()
    ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)" "${build_targets[@]}"

case "${1:-run}" in
  run) exec build/tarv ;;
  test)
    run_suite build --timeout 120
    sanitizer_suite
    ;;
esac
