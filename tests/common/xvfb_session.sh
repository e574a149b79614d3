# Sourced by the tests that drive a program in a real X server: a private
# Xvfb (no window manager) on a free display, a work folder, and cleanup of
# both when the test ends. Sets DISPLAY, work and xvfb_pid; a test puts its
# program's pid in program_pid so that a failed test does not leave it behind.
# A test may set xvfb_screen (WxHxDEPTH) before, for a larger screen.
set -euo pipefail
work=$(mktemp -d)
xvfb_pid=
program_pid=

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- program output:" >&2
  cat "$work/out" "$work/err" >&2 || true
  exit 1
}

Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM
