#!/usr/bin/env bash
# The error box of the real corvale stays in front of the window it belongs
# to on a real X server with no window manager (a kiosk session), as a modal
# box does: a click on the window while the box is open (which the toolkit
# answers by activating the window) gives the keyboard back to the box, also
# and raises the box over the window when the window had come over it (as a
# restored window may); then Return dismisses the box, and what is typed next
# goes to the expression box.
# Usage: error_box_in_front_under_xvfb.sh CORVALE CORVALE_CLI
corvale=$1
cli=$2
source "$(dirname "$0")/corvale_session.sh"

# Opens the error box of (( and sets box to it.
open_the_box() {
  command '(('
  box=$(timeout 5 xdotool search --sync --name '^ERROR$' | head -1) || fail "$1: no error box for (("
  expect_focus "$1: the box opened" "$box"
}

# Return dismisses the box; then the expression box has the keyboard.
dismiss_by_return_and_type() {
  xdotool key Return
  for _ in $(seq 50); do
    xdotool search --name '^ERROR$' >/dev/null || break
    sleep 0.1
  done
  xdotool search --name '^ERROR$' >/dev/null && fail "$1: Return left the box open"
  expect_focus "$1: the box dismissed" "$window"
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
  expect_field "$1" "$2"
}

start_corvale

open_the_box "the field clicked"
xdotool mousemove --window "$window" "$(px 450)" "$(px 150)" click 1
pointer_off_the_windows
expect_focus "the field clicked behind the box" "$box"
dismiss_by_return_and_type "the field clicked" 'cos(x)'

# Waits up to 5 s for the box to be stacked over the window.
expect_box_in_front() {
  local order
  for _ in $(seq 50); do
    # Top first: the first of the two named is the one in front.
    order=$(xwininfo -root -children | awk -v box="$(printf '0x%x' "$box")" \
      -v window="$(printf '0x%x' "$window")" '
      $1 == box { print "box"; exit }
      $1 == window { print "window"; exit }')
    [ "$order" = box ] && return 0
    sleep 0.1
  done
  fail "$1: the window is in front of the box"
}

# The window raised over the box, then clicked: the box comes back over it.
open_the_box "the window raised over the box"
xdotool windowraise "$window"
xdotool mousemove --window "$window" "$(px 450)" "$(px 150)" click 1
pointer_off_the_windows
expect_focus "the window raised over the box and clicked" "$box"
expect_box_in_front "the window raised over the box and clicked"
dismiss_by_return_and_type "the window raised over the box" 'x*x/4'

command exit
expect_clean_end "exit after the boxes"

echo "error box without a window manager: a click on its window gives it the keyboard back, Return dismisses it, the expression box has the keyboard again"
