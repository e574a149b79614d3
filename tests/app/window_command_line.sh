#!/usr/bin/env bash
# corvale --version and --help answer on standard output and end with status
# 0 without opening a window (there is no display to open one on); the usage
# names every key and gesture of the window. A bad option or value is a usage
# error, status 64, said in one line on standard error that names it, before
# any window is tried.
# Usage: window_command_line.sh CORVALE VERSION
set -euo pipefail
corvale=$1
version=$2
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run ARGS...: corvale without a display; sets status.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$corvale" "$@" >"$out" 2>"$err" || status=$?
}

run --version
[ "$status" = 0 ] || fail "--version: status $status"
[ "$(cat "$out")" = "corvale $version" ] || fail "--version printed: $(cat "$out")"
[ ! -s "$err" ] || fail "--version: $(cat "$err")"

for option in --help -h; do
  run "$option"
  [ "$status" = 0 ] || fail "$option: status $status"
  head -n 1 "$out" | grep -q '^usage: corvale ' || fail "$option printed: $(cat "$out")"
  grep -qx '' "$out" && fail "$option: more than one paragraph"
  [ ! -s "$err" ] || fail "$option: $(cat "$err")"
done

for key in Enter Alt+E Alt+T "left drag" "right drag" wheel Ctrl+S Ctrl+O Ctrl+Shift+C Ctrl+0 \
  Alt+Left Alt+Right "Ctrl+left drag" Esc "pointer at rest" Up Down --size --scale --center; do
  grep -qF -- "$key" "$out" || fail "--help does not name $key"
done

# Each row: the arguments, then what the one line must name.
while IFS='|' read -r arguments named; do
  # shellcheck disable=SC2086 # the arguments are several words
  run $arguments
  [ "$status" = 64 ] || fail "$arguments: status $status"
  [ "$(wc -l <"$err")" = 1 ] || fail "$arguments: not one line: $(cat "$err")"
  grep -q "^corvale: .*$named" "$err" || fail "$arguments: $(cat "$err") names no $named"
  [ ! -s "$out" ] || fail "$arguments printed: $(cat "$out")"
done <<'ROWS'
--verbose|--verbose
--help extra|--help
--pixel-ratio 2|--pixel-ratio
--scale 0|--scale: must be a positive finite number: 0
--scale -1|--scale
--scale 1e5000|--scale
--scale x|--scale: not a number
--scale|--scale needs a value
--scale 2 --scale 3|--scale given twice
--size 99x300|--size: the width must be a whole number from 100
--size 300x299|--size.*the height from 300
--size 8193x300|--size
--size 300.5x300|--size
--size 300|--size: expected two numbers
--center 1|--center: expected two numbers
--center 1e5000,0|--center
sin(x) cos(x)|unexpected argument cos(x)
ROWS
echo "corvale --version and --help answer without a window; bad options are usage errors"
