#!/usr/bin/env bash
# Without a display corvale ends at once: a non-zero status, the reason on
# standard error in one friendly line (no internal name, no source path), and
# no pool report (there was no session).
# Usage: start_without_display.sh CORVALE
set -euo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" >"$out" 2>"$err" || status=$?
[ "$status" != 0 ] || { echo "FAIL: status 0 without a display" >&2; exit 1; }
grep -q "there is no display" "$err" || { echo "FAIL: no reason given:" >&2; cat "$err" >&2; exit 1; }
[ "$(wc -l <"$err")" = 1 ] || { echo "FAIL: more than the friendly line:" >&2; cat "$err" >&2; exit 1; }
! grep -qE '[A-Z_]+\.[A-Z_]+|\.cpp' "$err" || { echo "FAIL: an internal name:" >&2; cat "$err" >&2; exit 1; }
[ ! -s "$out" ] || { echo "FAIL: a report after a failed start:" >&2; cat "$out" >&2; exit 1; }
echo "without a display: status $status, the reason on standard error, no report"
