#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds Tarv, then starts it or
# runs the tests.
#   ./build.sh run    build and start Tarv
#   ./build.sh test   build and run every test through CTest
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake g++ make
  qt6-base-dev libgl-dev
  fonts-ipafont-gothic
  libgtest-dev libbenchmark-dev
  xvfb xdotool libfaketime x11-utils imagemagick
  qt6-wayland weston # the Wayland session tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)"

case "${1:-run}" in
  run)
    exec build/tarv
    ;;
  test) cd build && exec ctest --output-on-failure --timeout 120 -j"$(nproc)" ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
