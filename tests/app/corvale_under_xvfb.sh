#!/usr/bin/env bash
# The real corvale in a real X server (Xvfb, no window manager), driven by
# xdotool as a user drives it. After every step the plot field on the screen
# must be, pixel for pixel, what corvale-cli render draws for the same text
# and view. "exit" and a close request from the window system (during a long
# drawing) both end the program with status 0 and a pool report without leaks.
# With a RATIO other than 1 the toolkit scales the screen by it
# (QT_SCALE_FACTOR): the screen's pixels are then device pixels, RATIO of them
# per pixel of the program's geometry, and the field must be corvale-cli
# render --pixel-ratio RATIO.
# Usage: corvale_under_xvfb.sh CORVALE CORVALE_CLI RATIO [SCREENSHOT.png]
corvale=$1
cli=$2
ratio=$3
screenshot=${4:-}
xvfb_screen="$((1280 * ratio))x$((1024 * ratio))x24"
source "$(dirname "$0")/../common/xvfb_session.sh"
[ "$ratio" = 1 ] || export QT_SCALE_FACTOR=$ratio

# Screen pixels of a length in the program's pixels.
px() { echo $(($1 * ratio)); }
close_request="$(dirname "$0")/close_request.py"
clean_report="checked pool: no blocks still allocated"

start_corvale() {
  "$corvale" >"$work/out" 2>"$work/err" &
  program_pid=$!
  window=$(timeout 10 xdotool search --sync --name "^Введите выражение" | head -1) ||
    fail "no window titled with the prompt"
}

# Types a command into the expression box and presses Enter.
command() {
  xdotool mousemove --window "$window" "$(px 100)" "$(px 12)" click 1
  xdotool key ctrl+a BackSpace
  xdotool type --delay 10 "$1"
  xdotool key Return
}

# Waits up to 10 s until the 300 x 300 field right of the controls shows
# what corvale-cli render draws with the given view options and text.
expect_field() {
  local name=$1
  shift
  "$cli" render --pixel-ratio "$ratio" "$@" --out "$work/$name-cli.png" ||
    fail "corvale-cli render $*"
  local field
  field="$(px 300)x$(px 300)+$(px 300)+0"
  for _ in $(seq 50); do
    /usr/bin/import -window "$window" "$work/$name-window.png"
    /usr/bin/convert "$work/$name-window.png" -crop "$field" +repage "$work/$name-field.png"
    local differing
    differing=$(/usr/bin/compare -metric AE "$work/$name-field.png" "$work/$name-cli.png" null: 2>&1) || true
    [ "$differing" = "0" ] && return 0
    sleep 0.2
  done
  fail "$name: the field differs from corvale-cli render $* in $differing pixels"
}

# Waits up to 5 s for the program to end, then checks its status and report.
expect_clean_end() {
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$program_pid" 2>/dev/null && fail "$1: the program is still running"
  local status=0
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" = 0 ] || fail "$1: status $status"
  grep -qxF "$clean_report" "$work/out" || fail "$1: no clean pool report"
}

start_corvale
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "$(px 600)x$(px 300)" ] || fail "the client area is $geometry"
expect_field start x

command "sin(x) cos(x)"
expect_field typed "sin(x) cos(x)"

# A left drag by (+50, -20) pixels pans by (-0.5, -0.2) units.
xdotool mousemove --window "$window" "$(px 400)" "$(px 150)" mousedown 1
xdotool mousemove --window "$window" "$(px 450)" "$(px 130)" mouseup 1
expect_field panned --center -0.5,-0.2 "sin(x) cos(x)"

# A wheel step up at the field's centre zooms by 1.5 about it.
xdotool mousemove --window "$window" "$(px 450)" "$(px 150)" click 4
expect_field zoomed --scale 150 --center -0.5,-0.2 "sin(x) cos(x)"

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
/usr/bin/python3 "$close_request" "$window"
expect_clean_end "close during a drawing"

echo "corvale under Xvfb at pixel ratio $ratio: field matches corvale-cli after typing, pan and zoom; exit and close end cleanly"
