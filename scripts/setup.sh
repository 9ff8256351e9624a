#!/usr/bin/env bash
# Installs what Roadquiz 2015 needs on Debian 12 (only the packages that are missing),
# then configures and builds it. The build prepares the program folder
# build/share/roadquiz2015 beside build/bin, the same layout an installed copy has.
# The desktop tools check the menu entry, metainfo and file type (xdg-mime finds file
# types through libfile-mimeinfo-perl outside a desktop session); dpkg-dev and file let
# cpack work out the package's dependencies.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${RQ_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-charts-dev qt6-webengine-dev
  libsimpleini-dev
  fonts-dejavu-core
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
  dpkg-dev file
  "$@"
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# RQ_SETUP_NO_BUILD=1: only the packages (for scripts that build something else).
if [ -n "${RQ_SETUP_NO_BUILD:-}" ]; then exit 0; fi
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel "$(nproc)"
