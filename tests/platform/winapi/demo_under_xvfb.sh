#!/usr/bin/env bash
# The demonstration program in a real X server (Xvfb, no window manager),
# driven by xdotool as a user would: its window appears with its title,
# typed text and Enter reach the button's command, a click reaches the form,
# a resize below the minimum is held, an error box takes the keyboard and
# gives it back, and "exit" ends the program.
# Usage: demo_under_xvfb.sh FORMS_DEMO
demo=$1
source "$(dirname "$0")/../common/xvfb_session.sh"

# Waits up to 10 s for a line in the program's output.
expect_line() {
  for _ in $(seq 200); do
    grep -qxF -- "$1" "$work/out" && return 0
    sleep 0.05
  done
  fail "no line '$1'"
}

"$demo" >"$work/out" 2>"$work/err" &
program_pid=$!

window=$(timeout 10 xdotool search --sync --name "^Демо Corvale$" | head -1) ||
  fail "no window titled 'Демо Corvale'"
[ "$(xdotool getwindowname "$window")" = "Демо Corvale" ] || fail "wrong title"
expect_line "paint"

# Into the expression box (the left half's top row), type, press Enter.
xdotool mousemove --window "$window" 100 12 click 1
xdotool type --delay 30 "+abc"
xdotool key Return
expect_line "command x+abc"

# A click on the form itself.
xdotool mousemove --window "$window" 450 150 click 1
expect_line "left down 450 150"
expect_line "left up 450 150"

# A resize request below the minimum client size is held.
xdotool windowsize "$window" 200 100
expect_line "size 0 400 300"
sleep 0.3
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "400x300" ] || fail "window is $geometry after a resize to 200x100"

# An exception in the command shows the ERROR box: it takes the keyboard,
# Return dismisses it, and the form has the keyboard again with no window
# manager to give it back, so that Alt+E and what is typed reach the edit box.
xdotool mousemove --window "$window" 100 12 click 1
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "raise"
xdotool key Return
box=$(timeout 5 xdotool search --sync --name '^ERROR$' | head -1) || fail "no ERROR box for raise"
pointer_off_the_windows
expect_focus "the box opened" "$box"
xdotool key Return
expect_focus "the box dismissed" "$window"
xdotool key alt+e ctrl+a
xdotool type --delay 30 "after the box"
xdotool key Return
expect_line "command after the box"

# "exit" closes the form and ends the program.
xdotool mousemove --window "$window" 100 12 click --repeat 3 1
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "exit"
xdotool key Return
expect_line "run ended"
wait "$program_pid" || fail "the program ended with status $?"
program_pid=
echo "demo under Xvfb: window, typing, click, minimum size, error box and exit all work"
