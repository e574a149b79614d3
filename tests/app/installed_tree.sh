#!/usr/bin/env bash
# cmake --install into a temporary root (DESTDIR): the two programs, the
# desktop entry and the icons land where desktops look for them, and the
# installed command line runs.
# Usage: installed_tree.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
prefix="$root/usr"
for program in corvale corvale-cli; do
  [ -x "$prefix/bin/$program" ] || fail "no bin/$program"
done
entry="$prefix/share/applications/corvale.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qxF 'Exec=corvale' "$entry" || fail "the entry does not start corvale"
grep -qxF 'Icon=corvale' "$entry" || fail "the entry names no icon"
grep -qxF 'Categories=Education;Math;' "$entry" || fail "wrong categories"
grep -qxF 'Comment=Введите выражение или "help" или "exit"' "$entry" || fail "the comment is not the prompt"
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/corvale.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  file_size=$(/usr/bin/identify -format '%wx%h' "$icon")
  [ "$file_size" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $file_size"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/corvale.svg" ] || fail "no scalable icon"
"$prefix/bin/corvale-cli" eval "1+1" | grep -qP '^1\+1\t2\t' || fail "the installed corvale-cli does not run"
echo "installed tree: programs, desktop entry and icons in place"
