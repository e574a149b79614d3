# Sourced by the tests that drive the real corvale under Xvfb: starts it,
# types commands, compares its plot field with corvale-cli render and checks
# how it ended. Needs corvale and cli set to the two programs; ratio, when
# set, is the toolkit's scale (QT_SCALE_FACTOR) and the field's pixel ratio.
ratio=${ratio:-1}
xvfb_screen="$((1280 * ratio))x$((1024 * ratio))x24"
source "$(dirname "$0")/../common/xvfb_session.sh"
[ "$ratio" = 1 ] || export QT_SCALE_FACTOR=$ratio

# Screen pixels of a length in the program's pixels.
px() { echo $(($1 * ratio)); }
x_request="$(dirname "$0")/x_request.py"
clean_report="checked pool: no blocks still allocated"

# start_corvale [ARGUMENTS...]
start_corvale() {
  "$corvale" "$@" >"$work/out" 2>"$work/err" &
  program_pid=$!
  # This program's own window: the one of a program that has just ended may
  # still be on a busy server, with the same title.
  window=$(timeout 10 xdotool search --sync --pid "$program_pid" --name "^Введите выражение" | head -1) ||
    fail "no window titled with the prompt"
}

# Types a command into the expression box and presses Enter.
command() {
  xdotool mousemove --window "$window" "$(px 100)" "$(px 12)" click 1
  xdotool key ctrl+a BackSpace
  xdotool type --delay 10 "$1"
  xdotool key Return
}

# Waits up to 10 s until the field right of the controls (field_width x
# field_height, by default 300 x 300) shows what corvale-cli render draws with
# the given view options and text.
expect_field() {
  local name=$1
  shift
  "$cli" render --pixel-ratio "$ratio" "$@" --out "$work/$name-cli.png" ||
    fail "corvale-cli render $*"
  local field
  field="$(px "${field_width:-300}")x$(px "${field_height:-300}")+$(px 300)+0"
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

# Asks the window to close, once, as a window manager's close button does.
request_close() {
  python3 "$x_request" close "$window"
}

# Waits up to 20 s (a loaded machine pumps slowly) for the program to end; sets status to its status.
expect_end() {
  for _ in $(seq 400); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$program_pid" 2>/dev/null && fail "$1: the program is still running"
  status=0
  wait "$program_pid" || status=$?
  program_pid=
}

# Waits for the program to end as expect_end does, then checks its status and report.
expect_clean_end() {
  expect_end "$1"
  [ "$status" = 0 ] || fail "$1: status $status"
  grep -qxF "$clean_report" "$work/out" || fail "$1: no clean pool report"
}

