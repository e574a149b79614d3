#!/usr/bin/env bash
# The picture keys on the real corvale in a real X server (Xvfb, no window
# manager), driven by xdotool through the toolkit's own file dialog: a whole
# path typed into it and Enter save the field (a PNG when the name has no
# extension, an SVG for .svg) as exactly the bytes corvale-cli render writes
# from the file's record, showing what the field showed; Ctrl+O of a picture
# corvale-cli rendered shows it in the field pixel for pixel; corvale FILE.png
# starts with it; a file without a record ends a start with status 1.
# Usage: picture_dialogs_under_xvfb.sh CORVALE CORVALE_CLI
corvale=$1
cli=$2
source "$(dirname "$0")/corvale_session.sh"

# Waits for the program's dialog of that title to take the keyboard, types the path, Enter.
answer_dialog() {
  local title=$1 path=$2 dialog=
  for _ in $(seq 100); do
    for w in $(xdotool search --pid "$program_pid" --name "" 2>/dev/null); do
      [ "$(xdotool getwindowname "$w")" = "$title" ] && dialog=$w
    done
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "no dialog titled $title"
  expect_focus "the dialog $title" "$dialog"
  xdotool type --delay 10 "$path"
  xdotool key Return
}

wait_for_file() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "no file $1"
}

start_corvale
expect_field start x
xdotool mousemove --window "$window" 400 150 mousedown 1
xdotool mousemove --window "$window" 450 130 mouseup 1
xdotool mousemove --window "$window" 450 150 click 4
pointer_off_the_windows  # no readout over the field it compares
expect_field moved --scale 150 --center -0.5,-0.2 x

xdotool key ctrl+s
answer_dialog "Сохранить график" "$work/saved"
wait_for_file "$work/saved.png"
"$cli" render --from "$work/saved.png" --out "$work/saved-again.png" || fail "render --from saved.png"
cmp "$work/saved.png" "$work/saved-again.png" || fail "the saved PNG is not what render writes"
differing=$(/usr/bin/compare -metric AE "$work/saved.png" "$work/moved-field.png" null: 2>&1) || true
[ "$differing" = 0 ] || fail "the saved PNG differs from the field in $differing pixels"

xdotool key ctrl+s
answer_dialog "Сохранить график" "$work/saved.svg"
wait_for_file "$work/saved.svg"
"$cli" render --from "$work/saved.svg" --out "$work/saved-again.svg" || fail "render --from saved.svg"
cmp "$work/saved.svg" "$work/saved-again.svg" || fail "the saved SVG is not what render writes"

"$cli" render --scale 80 --center 0.5,0.25 --out "$work/other.png" "sin(x) x*x/4" ||
  fail "render other.png"
xdotool key ctrl+o
answer_dialog "Открыть график" "$work/other.png"
expect_field opened --scale 80 --center 0.5,0.25 "sin(x) x*x/4"
command exit
expect_clean_end "exit after the dialogs"

start_corvale "$work/other.png"
expect_field started --scale 80 --center 0.5,0.25 "sin(x) x*x/4"
command exit
expect_clean_end "exit after a start from a picture"

printf 'x*x\n' >"$work/notes.png"
status=0
"$corvale" "$work/notes.png" >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "a start from a file that is no picture: status $status"
[ "$(cat "$work/err")" = "corvale: $work/notes.png is not a PNG or SVG picture" ] ||
  fail "a start from a file that is no picture said: $(cat "$work/err")"

echo "picture dialogs under Xvfb: saved as render writes, opened and started as the field shows"
