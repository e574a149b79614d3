#!/usr/bin/env bash
# The installed desktop entry, metainfo and manual pages pass their
# validators without a word, and the manual pages describe every command and
# option that the programs' --help lists, at the programs' version.
# Usage: desktop_metadata.sh BUILD_DIR APP_ID
source "$(dirname "$0")/installed_root.sh"
share="$root/usr/share"

entry="$share/applications/$app_id.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"

metainfo="$share/metainfo/$app_id.metainfo.xml"
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
  fail "appstreamcli: $report"
[ "$report" = "✔ Validation was successful." ] || fail "appstreamcli: $report"

# page_text PROGRAM: the program's manual page as plain text.
page_text() {
  zcat "$share/man/man1/$1.1.gz" | groff -man -Tascii -P-c -P-b -P-o -P-u 2>/dev/null
}

for program in corvale corvale-cli; do
  page="$share/man/man1/$program.1.gz"
  [ -f "$page" ] || fail "no manual page for $program"
  report=$(zcat "$page" | groff -man -ww -z 2>&1) || fail "groff on $program.1: $report"
  [ -z "$report" ] || fail "groff on $program.1: $report"
  text=$(page_text "$program")
  version=$("$root/usr/bin/$program" --version)
  grep -qF "Corvale ${version##* }" <<<"$text" || fail "$program.1 is not of version $version"
  # Every option and command word of the usage, as the page's text shows it.
  usage=$("$root/usr/bin/$program" --help)
  for word in $(grep -oE -- '(^|[ |[])(-{1,2}[a-z]+(-[a-z]+)*|eval|table|render|help)\b' <<<"$usage" |
    tr -d ' |[' | sort -u); do
    grep -qE -- "(^|[^-a-z])$word([^-a-z]|$)" <<<"$text" || fail "$program.1 does not describe $word"
  done
done
grep -qE '^ +64 ' <<<"$(page_text corvale-cli)" || fail "corvale-cli.1 lists no usage status"
echo "desktop entry, metainfo and manual pages valid; the pages cover every option of --help"
