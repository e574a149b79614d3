#!/usr/bin/env bash
# The real corvale in a real X server (Xvfb, no window manager), driven by
# xdotool as a user drives it. After every step the plot field on the screen
# must be, pixel for pixel, what corvale-cli render draws for the same text
# and view. "exit" and a close request from the window system (during a long
# drawing) both end the program with status 0 and a pool report without leaks.
# The window's class is the one the desktop entry names, so that a desktop
# matches the running window to its entry.
# With a RATIO other than 1 the toolkit scales the screen by it
# (QT_SCALE_FACTOR): the screen's pixels are then device pixels, RATIO of them
# per pixel of the program's geometry, and the field must be corvale-cli
# render --pixel-ratio RATIO.
# Usage: corvale_under_xvfb.sh CORVALE CORVALE_CLI RATIO DESKTOP_ENTRY [SCREENSHOT.png]
corvale=$1
cli=$2
ratio=$3
entry=$4
screenshot=${5:-}
source "$(dirname "$0")/corvale_session.sh"

start_corvale
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "$(px 600)x$(px 300)" ] || fail "the client area is $geometry"
window_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$window_class" = "$entry_class" ] || fail "window class '$window_class', entry's '$entry_class'"
expect_field start x

command "sin(x) cos(x)"
expect_field typed "sin(x) cos(x)"

# A left drag by (+50, -20) pixels pans by (-0.5, -0.2) units.
xdotool mousemove --window "$window" "$(px 400)" "$(px 150)" mousedown 1
xdotool mousemove --window "$window" "$(px 450)" "$(px 130)" mouseup 1
pointer_off_the_windows  # no readout over the field it compares
expect_field panned --center -0.5,-0.2 "sin(x) cos(x)"

# A wheel step up at the field's centre zooms by 1.5 about it.
xdotool mousemove --window "$window" "$(px 450)" "$(px 150)" click 4
pointer_off_the_windows  # no readout over the field it compares
expect_field zoomed --scale 150 --center -0.5,-0.2 "sin(x) cos(x)"

# An emptied box leaves the grid on a clear field, and a pan keeps it clear: 75 pixels right at
# scale 150 is half a unit.
command ""
expect_field emptied --scale 150 --center -0.5,-0.2 ""
xdotool mousemove --window "$window" "$(px 400)" "$(px 150)" mousedown 1
xdotool mousemove --window "$window" "$(px 475)" "$(px 150)" mouseup 1
pointer_off_the_windows  # no readout over the field it compares
expect_field "emptied-panned" --scale 150 --center -1,-0.2 ""

command exit
expect_clean_end "exit"

# A close request while a long integral is drawn ends the pass and the program.
start_corvale
if [ -n "$screenshot" ]; then
  xdotool windowsize "$window" "$(px 960)" "$(px 540)"
  command "sin(x) cos(x) x*x/4 sqrt(x) integral(cos(intvar),0,x,100)"
  xdotool mousemove --window "$window" "$(px 630)" "$(px 270)" click 5
  sleep 2
  /usr/bin/import -window "$window" "$screenshot"
fi
command "integral(sin(intvar*x),0,1,1000000)"
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the program ended before the close request"
request_close
expect_clean_end "close during a drawing"

echo "corvale under Xvfb at pixel ratio $ratio: field matches corvale-cli after typing, pan, zoom and an emptied box; exit and close end cleanly"
