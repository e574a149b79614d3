#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking need,
# when any of them is missing. Needs root (or sudo) only in that case.
set -euo pipefail

packages=(
  g++ clang-14 libclang-rt-14-dev cmake ninja-build pkg-config
  qt6-base-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core libpng-dev zlib1g-dev
  libgtest-dev libbenchmark-dev libmuparser-dev gnuplot-nox xvfb xdotool python3 imagemagick libcairo2-dev librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
