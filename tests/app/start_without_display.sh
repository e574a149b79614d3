#!/usr/bin/env bash
# Without a display corvale ends at once: a non-zero status, the reason on
# standard error in one friendly line (no internal name, no source path, none
# of the toolkit's own messages), and no pool report (there was no session).
# That holds with no display named, and with DISPLAY naming one where no
# server answers.
# Usage: start_without_display.sh CORVALE
set -euo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$err" >&2
  exit 1
}

# expect_friendly_end REASON ENV...: corvale under env ENV... ends with status 1 and only REASON said.
expect_friendly_end() {
  local reason=$1
  shift
  local status=0
  env "$@" "$corvale" >"$out" 2>"$err" || status=$?
  [ "$status" = 1 ] || fail "$*: status $status"
  grep -qF "$reason" "$err" || fail "$*: no reason given:"
  [ "$(wc -l <"$err")" = 1 ] || fail "$*: more than the friendly line:"
  ! grep -qE '[A-Z_]+\.[A-Z_]+|\.cpp' "$err" || fail "$*: an internal name:"
  [ ! -s "$out" ] || fail "$*: a report after a failed start: $(cat "$out")"
}

# A display number no server holds: neither its lock file nor its socket exists.
dead_display() {
  for n in $(seq 150 400); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || {
      echo ":$n"
      return
    }
  done
  fail "no free display number"
}

corvale=$1
expect_friendly_end "there is no display" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
dead=$(dead_display)
expect_friendly_end "cannot open a window on the display $dead" \
  -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$dead"

# A platform that needs no display starts whatever DISPLAY names; SIGTERM,
# once the program catches it, then ends its session cleanly.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen DISPLAY="$dead" "$corvale" >"$out" 2>"$err" &
pid=$!
# The kernel's mask of caught signals, in hex: SIGTERM (15) is its bit 14.
catches_term() {
  local caught
  caught=$(sed -n 's/^SigCgt:\t//p' "/proc/$pid/status" 2>/dev/null) || return 1
  ((16#${caught:-0} >> 14 & 1))
}
for _ in $(seq 200); do
  catches_term && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
catches_term || fail "offscreen with DISPLAY=$dead: no window session"
kill -s TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "offscreen with DISPLAY=$dead: status $status"
grep -qxF "checked pool: no blocks still allocated" "$out" || fail "offscreen: no clean report"
echo "without a display, or with a dead one: status 1, the reason on standard error, no report;" \
  "offscreen with a dead one: a session"
