# Sourced by the tests of the installed tree: installs BUILD_DIR into a
# temporary root (DESTDIR, prefix /usr) that goes when the test ends. Sets
# build, app_id and root from the arguments BUILD_DIR APP_ID.
set -euo pipefail
build=$1
app_id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
