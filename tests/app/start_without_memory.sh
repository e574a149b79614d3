#!/usr/bin/env bash
# A memory budget too small for the vocabulary ends corvale at start: status
# 1, "out of memory" on standard error in one line, and no pool report (there
# was no session). The offscreen platform stands in for a display.
# Usage: start_without_memory.sh CORVALE
set -euo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
CORVALE_MEMORY_BUDGET=1K QT_QPA_PLATFORM=offscreen "$1" >"$out" 2>"$err" || status=$?
[ "$status" = 1 ] || { echo "FAIL: status $status" >&2; cat "$err" >&2; exit 1; }
[ "$(cat "$err")" = "corvale: out of memory" ] || { echo "FAIL: said:" >&2; cat "$err" >&2; exit 1; }
[ ! -s "$out" ] || { echo "FAIL: a report after a failed start:" >&2; cat "$out" >&2; exit 1; }
echo "a budget of 1K: status 1, out of memory, no report"
