# Sourced by the tests that drive a program in a real X server: a private
# Xvfb (no window manager) on a free display, a work folder, and cleanup of
# both when the test ends. Sets DISPLAY, work and xvfb_pid; a test puts its
# program's pid in program_pid so that a failed test does not leave it behind.
# expect_focus and pointer_off_the_windows serve tests of the keyboard focus.
# A test may set xvfb_screen (WxHxDEPTH) before, for a larger screen, and
# xvfb_display (:N) for that display instead of a free one.
set -euo pipefail
work=$(mktemp -d)
xvfb_pid=
program_pid=
manager_pid=

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null || true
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

# Waits up to 5 s for the X keyboard focus to be on the given window.
expect_focus() {
  local name=$1 expected=$2 now=
  for _ in $(seq 50); do
    now=$(xdotool getwindowfocus 2>/dev/null) || true
    [ "$now" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "$name: the keyboard is at window ${now:-none}, not at $expected"
}

# start_openbox [OPTIONS...]: openbox manages the windows from now on (it is
# stopped with the server). A busy machine can refuse its first connection or
# starve its start for seconds: it is tried three times, 20 s each.
start_openbox() {
  for _ in 1 2 3; do
    openbox --sm-disable "$@" >"$work/openbox" 2>&1 &
    manager_pid=$!
    for _ in $(seq 400); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$manager_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$manager_pid" 2>/dev/null || true
    sleep 0.5
  done
  fail "openbox did not take the screen: $(cat "$work/openbox")"
}

# Keeps keys from reaching a window only because the pointer is over it: on a
# server without a window manager a focus lost to the root follows the pointer.
pointer_off_the_windows() {
  xdotool mousemove 0 "$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] - 1 }')"
}

if [ -n "${xvfb_display:-}" ]; then
  Xvfb "$xvfb_display" -screen 0 "${xvfb_screen:-1280x1024x24}" -nolisten tcp 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "display $xvfb_display is taken"
    xdpyinfo -display "$xvfb_display" >/dev/null 2>&1 && break
    sleep 0.05
  done
  export DISPLAY=$xvfb_display
else
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(cat "$work/display")"
  # The number comes once the server listens; on a busy machine a first
  # client can still be refused for a moment.
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
  done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer"
fi
export XDG_RUNTIME_DIR="$work"
# The texts a program keeps between sessions go into the test's own folder.
export XDG_STATE_HOME="$work/state"
unset QT_QPA_PLATFORM
