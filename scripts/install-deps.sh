#!/usr/bin/env bash
# Installs the Debian packages that are missing for one purpose:
#   install-deps.sh run   building and running the two programs;
#   install-deps.sh test  that, and everything the tests, the fuzzers and the
#                         benchmarks need.
# Needs root (or sudo) only when something is missing. It never removes or
# replaces an installed package: where apt-get would have to, it stops and
# says so.
set -euo pipefail

# Each entry is a package, or PACKAGE:COMMAND when any installed provider of
# COMMAND will do and PACKAGE is only what to install if there is none.
run_packages=(
  g++ cmake ninja-build qt6-base-dev libfreetype-dev libfontconfig-dev
  fonts-dejavu-core libpng-dev zlib1g-dev
  libisal-dev           # deflating corvale-cli's PNG image data
  libcairo2-dev         # corvale-cli's SVG output
  qt6-translations-l10n # the toolkit's own texts (context menus) in Russian, as the window is
)
test_packages=(
  clang-14 libclang-rt-14-dev libgtest-dev libbenchmark-dev # fuzzers, suites, benchmarks
  pkg-config libmuparser-dev gnuplot-nox:gnuplot            # the benchmarks' peers
  xvfb xdotool x11-utils python3 imagemagick                # the tests under a real X server
  openbox                                                   # a window manager: the error box's keyboard and the storm under X
  librsvg2-bin                                              # rasterising the SVG output in its test
  desktop-file-utils appstream groff-base                   # validating the entry, metainfo, man pages
  dpkg-dev file lintian                                     # building and checking the Debian package
)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 64
    ;;
esac

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for entry in "${wanted[@]}"; do
  package=${entry%%:*}
  if [[ $entry == *:* ]] && command -v "${entry#*:}" >/dev/null; then
    continue
  fi
  installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
if ! "${as_root[@]}" apt-get install -y --no-install-recommends --no-remove "${missing[@]}"; then
  echo "$0: apt-get cannot install ${missing[*]} without removing installed packages" \
    "(or failed otherwise, see above); nothing was removed. Install them by hand, or free" \
    "what conflicts with them, and run this again." >&2
  exit 1
fi
