#!/usr/bin/env bash
# The real corvale under Xvfb, started from its command line and recalling
# texts across sessions. corvale --size WxH --scale S --center X,Y TEXT
# shows, pixel for pixel, what corvale-cli render draws with the same options,
# in a field of that size. Texts submitted in one session come back with Up in
# the next, from the history in XDG_STATE_HOME, and are drawn again. With a
# RATIO other than 1 the toolkit scales the screen by it, and the field is
# corvale-cli render --pixel-ratio RATIO.
# Usage: start_and_recall_under_xvfb.sh CORVALE CORVALE_CLI [RATIO]
corvale=$1
cli=$2
ratio=${3:-1}
source "$(dirname "$0")/corvale_session.sh"

view=(--size 437x321 --scale 61.5 --center 0.75,-1.25)
start_corvale "${view[@]}" "sin(x) 1/x"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "$(px 737)x$(px 321)" ] || fail "the client area is $geometry"
field_width=437 field_height=321 expect_field started "${view[@]}" "sin(x) 1/x"
command "x*x/4"
command "tg(x)"
command exit
expect_clean_end "exit of the first session"
[ "$(cat "$XDG_STATE_HOME/corvale/history")" = $'x*x/4\ntg(x)' ] ||
  fail "the history kept: $(cat "$XDG_STATE_HOME/corvale/history")"

start_corvale
expect_field second-start x
xdotool mousemove --window "$window" "$(px 100)" "$(px 12)" click 1
xdotool key Up Up Return
expect_field recalled "x*x/4"
command exit
expect_clean_end "exit of the second session"

echo "corvale started with a view and a text shows corvale-cli render of them at pixel ratio $ratio; texts of one session come back with Up in the next"
