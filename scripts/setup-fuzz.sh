#!/usr/bin/env bash
# Installs what the sanitizer build and the fuzz targets need on Debian 12 beyond
# scripts/setup.sh: clang 14 with its sanitizer and libFuzzer runtimes.
set -euo pipefail

PACKAGES=(clang-14 libclang-rt-14-dev llvm-14 "$@")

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
