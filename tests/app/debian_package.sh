#!/usr/bin/env bash
# cpack builds the Debian package from the install rules: both programs
# stripped, the entry, metainfo, icons, manual pages and licence in place,
# Depends computed from the binaries, and lintian finds no error.
# Usage: debian_package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -f "$build"/package/*.deb
cpack -G DEB --config "$build/CPackConfig.cmake" >"$build/package.log" 2>&1 ||
  fail "cpack: $(cat "$build/package.log")"
deb=$(echo "$build"/package/*.deb)
[ -f "$deb" ] || fail "cpack made no .deb"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in usr/bin/corvale usr/bin/corvale-cli "usr/share/applications/$app_id.desktop" \
  "usr/share/metainfo/$app_id.metainfo.xml" usr/share/icons/hicolor/scalable/apps/corvale.svg \
  usr/share/icons/hicolor/48x48/apps/corvale.png usr/share/man/man1/corvale.1.gz \
  usr/share/man/man1/corvale-cli.1.gz usr/share/doc/corvale/copyright \
  usr/share/doc/corvale/changelog.gz; do
  grep -qxF "./$file" <<<"$contents" || fail "no $file in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6widgets6 libfreetype6 libfontconfig1 libpng16-16; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for program in corvale corvale-cli; do
  file -b "$unpacked/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
dpkg-deb -f "$deb" Version | grep -qxF "$("$unpacked/usr/bin/corvale-cli" --version | cut -d' ' -f2)" ||
  fail "the package's version is not the programs'"

# Warnings are shown, errors fail.
status=0
report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
grep -v 'root privileges is not recommended' <<<"$report" || true
[ "$status" = 0 ] || fail "lintian reports errors"
echo "Debian package: complete, stripped, Depends from the binaries, no lintian error"
