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
)

# What the tests need on top, one package a line.
test_packages=(
  libgtest-dev
  libbenchmark-dev
  xvfb
  xdotool
  libfaketime
  x11-utils
  imagemagick
  desktop-file-utils
  appstream
  qt6-wayland  # the Wayland session tests
  weston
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
  test) cd build && exec ctest --output-on-failure --timeout 120 -j"$(nproc)" ;;
esac
