#!/usr/bin/env bash
# The real corvale in a real X server (Xvfb, no window manager) ends on
# SIGTERM, SIGINT and SIGHUP as on a close request: idle or during a long
# drawing, with status 0 and a clean pool report. A close request made by a
# signal waits for an open error box, as the window manager's close button's
# does; a second signal ends the program at once, by that signal. A signal
# the program was started ignoring stays ignored.
# Usage: signals_under_xvfb.sh CORVALE
real_corvale=$1
source "$(dirname "$0")/corvale_session.sh"

# A background job of a script starts with SIGINT ignored, and corvale keeps
# a signal ignored as it found it; a terminal's Ctrl+C finds it not ignored.
corvale="$work/corvale"
printf '#!/bin/sh\nexec env --default-signal=INT,TERM,HUP "%s"\n' "$real_corvale" >"$corvale"
chmod +x "$corvale"

# Waits for the program to end and checks that the signal ended it, without a report.
expect_end_by() {
  expect_end "$2"
  [ "$status" = $((128 + $(kill -l "$1"))) ] || fail "$2: status $status"
  [ ! -s "$work/out" ] || fail "$2: a report after the program was ended"
}

open_error_box() {
  command 'x$'
  timeout 5 xdotool search --sync --name '^ERROR$' >/dev/null || fail "no error box for x\$"
}

for signal in TERM INT HUP; do
  start_corvale
  kill -s "$signal" "$program_pid"
  expect_clean_end "SIG$signal while idle"

  start_corvale
  command "integral(sin(intvar*x),0,x,100000) tg(x)"
  sleep 1
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before SIG$signal"
  kill -s "$signal" "$program_pid"
  expect_clean_end "SIG$signal during a long drawing"
done

start_corvale
open_error_box
kill -s TERM "$program_pid"
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "SIGTERM closed the window from under its open box"
box=$(xdotool search --name '^ERROR$' | head -1) || fail "SIGTERM closed the error box"
xdotool windowfocus --sync "$box"
xdotool key Return
expect_clean_end "SIGTERM while an error box was open"

start_corvale
open_error_box
kill -s TERM "$program_pid"
sleep 0.5
kill -s INT "$program_pid"
expect_end_by INT "SIGINT after SIGTERM while an error box was open"

# Started with SIGINT ignored (nohup does so with SIGHUP), it keeps ignoring it.
corvale="$work/corvale-ignoring-int"
printf '#!/bin/sh\nexec env --ignore-signal=INT "%s"\n' "$real_corvale" >"$corvale"
chmod +x "$corvale"
start_corvale
kill -s INT "$program_pid"
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "an ignored SIGINT ended the program"
kill -s TERM "$program_pid"
expect_clean_end "SIGTERM after an ignored SIGINT"

echo "corvale under Xvfb: SIGTERM, SIGINT and SIGHUP end it cleanly, idle and drawing; behind an error box the first waits for the box, a second ends it at once; an ignored signal stays ignored"
