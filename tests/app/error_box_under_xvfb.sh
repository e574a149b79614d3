#!/usr/bin/env bash
# The error box of the real corvale in a real X server, with no window
# manager (a kiosk session) or under openbox: the box takes the keyboard when
# it opens, Return, Space and Esc each dismiss it, and the expression box has
# the keyboard again, so that what is typed next goes there.
# Usage: error_box_under_xvfb.sh CORVALE CORVALE_CLI [openbox]
# Without openbox installed, the run under it is skipped (status 77).
corvale=$1
cli=$2
manager=${3:-}
if [ "$manager" = openbox ] && ! type -P openbox >/dev/null; then
  echo "openbox is not installed"
  exit 77
fi
source "$(dirname "$0")/corvale_session.sh"

if [ "$manager" = openbox ]; then
  start_openbox
fi

# Waits up to 5 s for the error box to go.
expect_no_box() {
  for _ in $(seq 50); do
    xdotool search --name '^ERROR$' >/dev/null || return 0
    sleep 0.1
  done
  fail "$1: the error box is still open"
}

start_corvale
for key in Return space Escape; do
  command '(('
  box=$(timeout 5 xdotool search --sync --name '^ERROR$' | head -1) || fail "$key: no error box for (("
  pointer_off_the_windows
  expect_focus "$key: the box opened" "$box"
  xdotool key "$key"
  expect_no_box "$key"
  expect_focus "$key: the box dismissed" "$window"
  xdotool key ctrl+a
  xdotool type --delay 10 'cos(x)'
  xdotool key Return
  expect_field "typed after $key dismissed the box" 'cos(x)'
done
command exit
expect_clean_end "exit after the boxes"

echo "error box under Xvfb${manager:+ and $manager}: it takes the keyboard, Return, Space and Esc dismiss it, the expression box has the keyboard again"
