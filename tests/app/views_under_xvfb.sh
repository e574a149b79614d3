#!/usr/bin/env bash
# The field's views on the real corvale in a real X server (Xvfb, no window
# manager), driven by xdotool: Ctrl+0 shows what a fresh window shows, Alt+Left
# and Alt+Right step through the views, a Ctrl + left drag draws its band on
# the screen over the picture and zooms to it, Esc cancels the band. Every
# field is compared, pixel for pixel, with corvale-cli render or with the
# field the fresh window showed.
# Usage: views_under_xvfb.sh CORVALE CORVALE_CLI
corvale=$1
cli=$2
source "$(dirname "$0")/corvale_session.sh"

# The field right of the 300-pixel control column, WxH, into $work/NAME.png.
field_shot() {
  /usr/bin/import -window "$window" "$work/$1-window.png"
  /usr/bin/convert "$work/$1-window.png" -crop "$2+300+0" +repage "$work/$1.png"
}

differing() {
  /usr/bin/compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true
}

# Waits up to 10 s until the field shows the field saved as REFERENCE.
expect_field_as() {
  local name=$1 reference=$2 size=$3 d
  for _ in $(seq 50); do
    field_shot "$name" "$size"
    d=$(differing "$name" "$reference")
    [ "$d" = "0" ] && return 0
    sleep 0.2
  done
  fail "$name: the field differs from $reference in $d pixels"
}

drag_from_to() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  xdotool mousemove --window "$window" "$3" "$4" mouseup 1
}

start_corvale
expect_field start x

# A pan by (+50, -20) and a notch at the centre, then Ctrl+0, Alt+Left, Alt+Right.
drag_from_to 400 150 450 130
xdotool mousemove --window "$window" 450 150 click 4
pointer_off_the_windows  # no readout over the field it compares
expect_field moved --scale 150 --center -0.5,-0.2 x
xdotool key ctrl+0
expect_field reset x
xdotool key alt+Left
expect_field back --scale 150 --center -0.5,-0.2 x
xdotool key alt+Left
expect_field back-to-the-pan --center -0.5,-0.2 x
xdotool key alt+Right alt+Right alt+Right
expect_field forward x

# The band from (350, 40) to (430, 100): on the screen while it is drawn, gone with Esc.
xdotool keydown ctrl mousemove --window "$window" 350 40 mousedown 1
xdotool mousemove --window "$window" 380 60 mousemove --window "$window" 430 100
sleep 0.5
field_shot banding 300x300
[ "$(differing banding start-cli)" != "0" ] || fail "the band is not on the screen"
xdotool key Escape
xdotool mouseup 1 keyup ctrl
pointer_off_the_windows  # no readout over the field it compares
expect_field cancelled x
# Again, released: its centre (90, 70) of the field goes to the centre, the
# scale times min(300 / 80, 300 / 60).
xdotool keydown ctrl mousemove --window "$window" 350 40 mousedown 1
xdotool mousemove --window "$window" 380 60 mousemove --window "$window" 430 100 mouseup 1
xdotool keyup ctrl
pointer_off_the_windows  # no readout over the field it compares
expect_field banded --scale 375 --center -0.6,0.8 x
command exit
expect_clean_end "exit"

# A fresh window resized once to 900 x 500; after gestures and resizes Ctrl+0
# shows its field again.
start_corvale
xdotool windowsize --sync "$window" 900 500
sleep 1
field_shot fresh 600x500
expect_field_as fresh-again fresh 600x500
drag_from_to 500 250 530 200
xdotool mousemove --window "$window" 600 100 click 5
pointer_off_the_windows  # no readout over the field it compares
xdotool windowsize --sync "$window" 1000 600
sleep 0.5
xdotool windowsize --sync "$window" 900 500
sleep 0.5
xdotool key ctrl+0
expect_field_as fresh-reset fresh 600x500
command exit
expect_clean_end "exit after the resize"

echo "views under Xvfb: Ctrl+0, Alt+Left/Right and the zoom band show the fields they should"
