#!/usr/bin/env bash
# cmake --install into a temporary root (DESTDIR): the two programs, the
# desktop entry, the metainfo, the icons, the manual pages and the licence
# land where desktops and man look for them, and the installed command line
# runs.
# Usage: installed_tree.sh BUILD_DIR APP_ID
source "$(dirname "$0")/installed_root.sh"
prefix="$root/usr"
for program in corvale corvale-cli; do
  [ -x "$prefix/bin/$program" ] || fail "no bin/$program"
done
entry="$prefix/share/applications/$app_id.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qxF 'Exec=corvale' "$entry" || fail "the entry does not start corvale"
grep -qxF 'Icon=corvale' "$entry" || fail "the entry names no icon"
grep -qxF 'Categories=Education;Math;' "$entry" || fail "wrong categories"
grep -qxF 'Comment[ru]=Введите выражение или "help" или "exit"' "$entry" || fail "the comment is not the prompt"
[ -f "$prefix/share/metainfo/$app_id.metainfo.xml" ] || fail "no metainfo"
for page in corvale corvale-cli; do
  [ -f "$prefix/share/man/man1/$page.1.gz" ] || fail "no manual page for $page"
done
grep -qF 'Permission is hereby granted' "$prefix/share/doc/corvale/copyright" || fail "no licence"
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/corvale.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  file_size=$(/usr/bin/identify -format '%wx%h' "$icon")
  [ "$file_size" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $file_size"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/corvale.svg" ] || fail "no scalable icon"
"$prefix/bin/corvale-cli" eval "1+1" | grep -qP '^1\+1\t2\t' || fail "the installed corvale-cli does not run"
# The SVG writer is a module of its own, found relative to the program.
"$prefix/bin/corvale-cli" render --out "$root/x.svg" x || fail "the installed corvale-cli writes no SVG"
"$prefix/bin/corvale-cli" render --from "$root/x.svg" --out "$root/x.png" ||
  fail "the installed corvale-cli does not read the SVG's record"
echo "installed tree: programs, SVG writer, desktop entry, metainfo, icons, manual pages and licence in place"
