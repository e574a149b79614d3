#!/usr/bin/env bash
# The real corvale in a real X server (Xvfb, no window manager): gestures that
# only the X server shows, each during or around a long drawing. Requests
# during one drawing never use what they replaced; a left or top border
# dragged past the minimum leaves the opposite edge where it was; keys typed
# at once after a short drag reach the box clicked; a drag ends when the
# window is unmapped under it; a close request while an error box is open
# closes the window once the box is dismissed.
# Usage: gestures_under_xvfb.sh CORVALE CORVALE_CLI
corvale=$1
cli=$2
source "$(dirname "$0")/corvale_session.sh"

no_error_box() {
  ! xdotool search --name '^ERROR$' >/dev/null || fail "$1: an ERROR box is open"
}

# "x y width height" of the window's frame (the window itself: there is no manager).
frame_of() {
  xdotool getwindowgeometry --shell "$window" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}'
}

# Waits up to 3 s for the frame to become the expected one.
expect_frame() {
  local name=$1 expected=$2 now
  for _ in $(seq 30); do
    now=$(frame_of)
    [ "$now" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "$name: the window is at $now, not at $expected"
}

start_corvale
xdotool windowmove --sync "$window" 200 200
expect_frame "start" "200 200 600 300"

# Two new texts during one long drawing, then a short one: it is drawn whole.
command "integral(sin(intvar),0,x,400000)"
sleep 0.5
xdotool key Return
sleep 0.5
xdotool key Return
sleep 0.3
command "cos(x)"
expect_field "requests during a drawing" "cos(x)"
no_error_box "requests during a drawing"

# A short drag during a long drawing, then at once a click in the expression
# box and a new text: the click reaches the box, not the form that still held
# the capture, and so does every key typed after it.
command "integral(sin(intvar*x),0,x,100000) tg(x)"
sleep 0.2
xdotool mousemove --window "$window" 400 150 mousedown 1 mousemove --window "$window" 420 150 mouseup 1
command "cos(x)"
expect_field "keys at once after a short drag" --center -0.2,0 "cos(x)"

# A right click on the table opens its context menu; Esc closes it, and a new
# text typed into the expression box reaches it: the press the table left to
# the form is not queued again for the form, which would take the keyboard.
command "sin(x)"
xdotool mousemove --window "$window" 100 150 click 3
sleep 0.7
xdotool key Escape
sleep 0.3
command "cos(x)"
expect_field "keys after the table's context menu" --center -0.2,0 "cos(x)"

# A right drag during a long drawing moves the border under the running pass.
command "integral(sin(intvar*x),0,x,100000)"
xdotool mousemove --window "$window" 450 150 mousedown 3
for x in 520 590 660 760; do
  sleep 0.3
  xdotool mousemove --window "$window" "$x" 150
done
xdotool mouseup 3
sleep 0.3
kill -0 "$program_pid" 2>/dev/null || fail "right drag during a drawing: the program ended"
no_error_box "right drag during a drawing"
command exit
expect_clean_end "exit after the right drag"

# The left border moved right by 300 in one request (600 -> 300 wide): the
# window is held at 400 wide about its right edge.
start_corvale
xdotool windowmove --sync "$window" 200 200
expect_frame "start" "200 200 600 300"
python3 "$x_request" move-resize "$window" 500 200 300 300
expect_frame "left border past the minimum" "400 200 400 300"
# Grown upward, then the top border moved down past the minimum.
python3 "$x_request" move-resize "$window" 400 100 400 400
expect_frame "grown upward" "400 100 400 400"
python3 "$x_request" move-resize "$window" 400 350 400 150
expect_frame "top border past the minimum" "400 200 400 300"

command exit
expect_clean_end "exit after the border drags"

# The window unmapped during a left drag, the button released meanwhile: the
# drag is over, and moving the pointer afterwards pans nothing.
start_corvale
expect_field "before the drag" x
xdotool mousemove --window "$window" 400 150 mousedown 1
xdotool mousemove --window "$window" 450 130
expect_field "dragged" --center -0.5,-0.2 x
xdotool windowunmap --sync "$window"
xdotool mouseup 1
xdotool windowmap --sync "$window"
xdotool mousemove --window "$window" 350 200
sleep 0.3
xdotool mousemove --window "$window" 420 100
pointer_off_the_windows  # no readout over the field it compares
expect_field "moved after the drag ended" --center -0.5,-0.2 x

# A close request while an error box is open closes once the box is dismissed.
command 'x$'
box=$(timeout 5 xdotool search --sync --name '^ERROR$' | head -1) || fail "no error box for x\$"
python3 "$x_request" close "$window"
sleep 0.3
kill -0 "$program_pid" 2>/dev/null || fail "the window closed from under its open box"
xdotool windowfocus --sync "$box"
xdotool key Return
expect_clean_end "close request while an error box was open"

echo "gestures under Xvfb: requests, keys after a short drag and a right drag during drawings, border limits, a drag ended by an unmap, a close request behind an error box"
