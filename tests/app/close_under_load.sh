#!/usr/bin/env bash
# Not a test but a measurement: how often the real corvale under Xvfb misses
# a single close request (WM_DELETE_WINDOW, as a window manager's close
# button sends it) made one second into a long drawing in a 960x540 window,
# as the Xvfb test makes it, on a loaded machine. Run it pinned to the cores
# to load: it keeps one busy loop per core it may use. A request that has not
# ended the program in 10 s counts as missed, and the run then tells where it
# went: a harmless change on the window (after which the toolkit reads its
# events again) that ends the program means the request waited unread in the
# toolkit; a second request that ends it means the first was dropped.
# The request's own start-up time matters: run it with the python3 the tests
# get (a slow wrapper in front of python3 makes a miss rarer).
# Usage: close_under_load.sh CORVALE DISPLAY RUNS [RATIO]
#   e.g. taskset -c 6,7 tests/app/close_under_load.sh build/src/app/window/corvale :41 20 2
corvale=$1
xvfb_display=$2
runs=$3
ratio=${4:-1}
source "$(dirname "$0")/corvale_session.sh"

busy=()
for _ in $(seq "$(nproc)"); do
  sh -c 'while :; do :; done' &
  busy+=($!)
done
trap 'kill "${busy[@]}"; cleanup' EXIT

# Whether the program ends within the given number of seconds.
ends_within() {
  for _ in $(seq $(($1 * 20))); do
    kill -0 "$program_pid" 2>/dev/null || return 0
    sleep 0.05
  done
  return 1
}

# Where a missed request went; leaves the program ended.
diagnose_missed() {
  xprop -id "$window" -f _CORVALE_PROBE 32c -set _CORVALE_PROBE 1
  if ends_within 5; then
    echo "waited unread in the toolkit until the window's next event"
    return
  fi
  request_close
  if ends_within 5; then
    echo "dropped: a second request ended the program"
    return
  fi
  echo "no request ends the program"
  kill "$program_pid"
}

missed=0
for run in $(seq "$runs"); do
  start_corvale
  xdotool windowsize "$window" "$(px 960)" "$(px 540)"
  command "integral(sin(intvar*x),0,1,1000000)"
  sleep 1
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before the close request"
  asked=$(date +%s%N)
  request_close
  if ends_within 10; then
    echo "run $run: ended $((($(date +%s%N) - asked) / 1000000)) ms after the request"
  else
    missed=$((missed + 1))
    echo "run $run: missed; $(diagnose_missed)"
  fi
  wait "$program_pid" 2>/dev/null || true
  program_pid=
done
echo "missed $missed of $runs single close requests during a drawing (ratio $ratio, $(nproc) cores, $(nproc) busy loops)"
