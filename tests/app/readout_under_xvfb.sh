#!/usr/bin/env bash
# The readout under a resting pointer on a real X server (Xvfb, no window
# manager): a window of its own over the field, right of and below the
# pointer, that changes no pixel of the field and goes when the pointer
# leaves the window or a key is pressed. The field is compared with
# corvale-cli render as in corvale_under_xvfb.sh.
# Usage: readout_under_xvfb.sh CORVALE CORVALE_CLI [SCREENSHOT.png]
corvale=$1
cli=$2
screenshot=${3:-}
source "$(dirname "$0")/corvale_session.sh"

text="sin(x) cos(x) x*x/4"
rest_seconds=1.5

# The part of the field, in field pixels, where the screen differs from corvale-cli render
# (WxH+X+Y); empty when it does not differ.
differing_part() {
  "$cli" render --out "$work/reference.png" "$text" || fail "corvale-cli render $text"
  /usr/bin/import -window "$window" "$work/shown.png"
  /usr/bin/convert "$work/shown.png" -crop 300x300+300+0 +repage "$work/shown-field.png"
  /usr/bin/convert "$work/shown-field.png" "$work/reference.png" -compose difference -composite \
    -threshold 0 -format '%@' info:
}

start_corvale
command "$text"
expect_field typed "$text"

# Resting at field point (250, 150): the readout covers only a part below and right of it.
xdotool mousemove --window "$window" 551 150 mousemove --window "$window" 550 150
sleep "$rest_seconds"
part=$(differing_part)
[[ "$part" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no readout over the field ($part)"
((BASH_REMATCH[3] >= 265 && BASH_REMATCH[4] >= 165)) ||
  fail "the readout stands at $part of the field, not right of and below the pointer"

# Out of the window, it goes and leaves the field as it was.
xdotool mousemove 1000 900
expect_field left "$text"

# A key takes it away too.
xdotool mousemove --window "$window" 451 100 mousemove --window "$window" 450 100
sleep "$rest_seconds"
[ -n "$(differing_part)" ] || fail "no readout at the second rest"
xdotool key End
expect_field key "$text"

if [ -n "$screenshot" ]; then
  xdotool windowmove "$window" 0 0 windowsize "$window" 1200 700
  command "$text"
  xdotool mousemove --window "$window" 921 230 mousemove --window "$window" 920 230
  sleep 3
  read -r x y < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
  /usr/bin/import -window root -crop "1200x700+$x+$y" +repage "$screenshot"
fi

command exit
expect_clean_end "exit"
echo "readout under Xvfb: shown beside the resting pointer over an unchanged field; gone on leaving and at a key"
