#!/usr/bin/env bash
# With no font at all (an empty font configuration) corvale still opens its
# window and draws, and says once on standard error which face it asked for.
# Usage: window_without_fonts.sh CORVALE
set -euo pipefail
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$work/err" >&2
  exit 1
}

printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/fonts.conf"
FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
  "$1" >"$work/out" 2>"$work/err" &
pid=$!
word='corvale: no font found for "Lucida Console" (nor any scalable font); text is left out'
for _ in $(seq 100); do
  grep -qxF "$word" "$work/err" && break
  kill -0 "$pid" 2>/dev/null || fail "corvale ended"
  sleep 0.1
done
sleep 0.5  # the first picture's other labels
kill -0 "$pid" 2>/dev/null || fail "corvale ended"
[ "$(grep -cxF "$word" "$work/err")" = 1 ] || fail "not said exactly once"
echo "without fonts corvale runs and says once that no font was found"
