#!/usr/bin/env bash
# corvale --version and --help answer on standard output and end with status
# 0 without opening a window (there is no display to open one on); any other
# argument is a usage error, status 64, said on standard error.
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

for arguments in --verbose "sin(x)" "--help extra"; do
  # shellcheck disable=SC2086 # "--help extra" is two arguments
  run $arguments
  [ "$status" = 64 ] || fail "$arguments: status $status"
  grep -q 'corvale --help shows the usage' "$err" || fail "$arguments: $(cat "$err")"
  [ ! -s "$out" ] || fail "$arguments printed: $(cat "$out")"
done
echo "corvale --version and --help answer without a window; other arguments are usage errors"
