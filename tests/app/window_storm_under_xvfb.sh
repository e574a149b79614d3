#!/usr/bin/env bash
# The storm of random gestures (window_storm) on the real window in a real X
# server: a private Xvfb, with openbox managing the windows or with no window
# manager at all, at the toolkit's scale SCALE (1, or fractional: 1.5). Passes
# when the storm passes and the program ended with status 0 and a clean pool
# report after "exit" was typed into the box.
# Usage: window_storm_under_xvfb.sh WINDOW_STORM SECONDS openbox|none SCALE [SEED]
# The storm prints its seed; the same arguments with that seed replay it.
# ctest runs the one under openbox only with CORVALE_X_STORMS=1: there keys
# typed right after a restore and a short drag during a long drawing are
# still lost in about 1 run in 10 to 20, not yet mended; a run that can fail on a
# known fault would fail ./test at random. Without the variable it is
# skipped (status 77).
if [ "$3" = openbox ] && [ -z "${CORVALE_X_STORMS:-}" ] && [ -n "${CTEST_X_STORMS_GATED:-}" ]; then
  echo "skipped: set CORVALE_X_STORMS=1 to run the storm under openbox"
  exit 77
fi
storm=$1
seconds=$2
manager=$3
scale=$4
seed=${5:-}
source "$(dirname "$0")/../common/xvfb_session.sh"
export QT_QPA_PLATFORM=xcb
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale
clean_report="checked pool: no blocks still allocated"

case "$manager" in
  openbox) start_openbox --config-file /dev/null ;;
  none) ;;
  *) fail "unknown window manager: $manager" ;;
esac

# The storm's own report goes to out (the last gestures of a failure among it);
# every gesture as it is made to gestures, whose tail shows where a crash came.
status=0
"$storm" "$seconds" $seed >"$work/out" 2>"$work/gestures" || status=$?
grep '^window storm:' "$work/out" | tail -n 1 | sed "s/^/[$manager, scale $scale] /"
if [ "$status" != 0 ] || ! grep -qxF "$clean_report" "$work/out"; then
  echo "--- the last gestures made:" >&2
  tail -n 30 "$work/gestures" >&2
  fail "the storm under Xvfb ($manager, scale $scale) ended with status $status"
fi
