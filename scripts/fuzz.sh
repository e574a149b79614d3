#!/usr/bin/env bash
# Builds into build-fuzz/ with clang 14, AddressSanitizer and
# UndefinedBehaviorSanitizer, runs the tests of long and deep input and of
# parses refused by the memory budget there, the window, forms and
# demonstration suites on the offscreen platform and a storm of random gestures
# on the window (STORM_SECONDS, default 30), then runs each libFuzzer target
# for a bounded time (FUZZ_SECONDS each, default 45) from its seed corpus:
#   parse_evaluate_fuzzer: any text parsed, evaluated, copied and released;
#   draw_pass_fuzzer: a whole drawing pass over any text and view.
# Each step prints one summary line and keeps its full log in build-fuzz/logs/;
# a failure or a finding prints the log's tail (and the reproducer's path) and
# makes the script fail once every step has run.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
seconds=${FUZZ_SECONDS:-45}
storm_seconds=${STORM_SECONDS:-30}
logs=build-fuzz/logs
failed=0

# bounded SECONDS COMMAND...: a step that hangs fails instead of holding the
# run. The window takes a termination signal as a close, which waits behind an
# open dialog, so a kill follows.
bounded() {
  timeout -k 10 "$@"
}

# fail LOG: shows the end of the log and marks the whole run failed.
fail() {
  echo "  last lines of $1:"
  tail -n 40 "$1" | sed 's/^/    /'
  failed=1
}

build() {
  local log=$logs/build.log
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALE_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null &&
    cmake --build build-fuzz --target parse_evaluate_fuzzer draw_pass_fuzzer func_lib_tests \
      cli_tests picture_files_tests app_core_tests window_tests views_tests recall_tests \
      start_view_tests winapi_forms_tests winapi_demo_tests window_storm >"$log" 2>&1
}

# sanitized SUITE FOLDER FILTER: the chosen tests of a suite, built with the
# sanitizers. The window system's suites run on the offscreen platform; a
# filter that ends the program's message loop needs a process of its own.
sanitized() {
  local name=$1${4:+.$4} start=$SECONDS
  local log=$logs/$name.log
  QT_QPA_PLATFORM=offscreen bounded 600 build-fuzz/tests/"$2"/"$1" --gtest_filter="$3" >"$log" 2>&1
  local status=$? passed
  passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$log")
  printf 'sanitized %-32s %4d s  %s tests passed\n' "$name" $((SECONDS - start)) "${passed:-0}"
  if ((status != 0)); then
    echo "  failed with status $status"
    fail "$log"
  fi
}

# fuzz TARGET SEEDS: a fresh working corpus from the seeds, so runs stay independent.
fuzz() {
  local log=$logs/$1.log start=$SECONDS corpus
  corpus=$(mktemp -d)
  cp "$2"/* "$corpus"/
  build-fuzz/fuzz/"$1" -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix=build-fuzz/artifacts/ \
    -dict=fuzz/expressions.dict -print_final_stats=1 "$corpus" >"$log" 2>&1
  local status=$?
  rm -rf "$corpus"
  local runs rate coverage reproducers
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)
  reproducers=$(sed -n 's/.*Test unit written to \(.*\)/\1/p' "$log")
  printf 'fuzz      %-32s %4d s  %s runs  %s exec/s  %s  findings: %d\n' "$1" \
    $((SECONDS - start)) "${runs:-?}" "${rate:-?}" "${coverage:-cov: ?}" \
    "$(grep -c . <<<"$reproducers")"
  if [[ -n $reproducers ]]; then
    sed 's/^/  reproducer: /' <<<"$reproducers"
  fi
  if ((status != 0)) || [[ -n $reproducers ]]; then
    echo "  failed with status $status"
    fail "$log"
  fi
}

mkdir -p "$logs" build-fuzz/artifacts
if ! build; then
  echo "fuzz build failed"
  fail "$logs/build.log"
  exit 1
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp

# storm: random gestures on the window; its summary line, or its log's tail.
storm() {
  local log=$logs/window_storm.log start=$SECONDS
  QT_QPA_PLATFORM=offscreen bounded $((storm_seconds + 240)) build-fuzz/tests/app/window_storm \
    "$storm_seconds" >"$log" 2>&1
  local status=$?
  printf 'sanitized %-32s %4d s  %s\n' window_storm $((SECONDS - start)) \
    "$(sed -n 's/^window storm: seed \(.*\)/seed \1/p' "$log" | tail -n 1)"
  if ((status != 0)); then
    echo "  failed with status $status"
    fail "$log"
  fi
}

sanitized func_lib_tests func_lib 'long_chain.EachOperator*:truly_nested/*:texts/budget_refusal.*'
sanitized cli_tests cli 'cli_eval.LongChains*:cli_eval.DeepNesting*'
sanitized cli_tests cli 'views/cli_from.*:cli_record.*' from
sanitized picture_files_tests picture_files '*'
sanitized app_core_tests app 'formats/app_picture.*:app_picture_report.*' picture
sanitized window_tests app 'window.*:ways/*:window_keys_after_a_drag.*:keys/*:ends/*' all
sanitized window_tests app window_close.exit_closes_the_window_and_ends_run exit
sanitized window_tests app window_close.close_during_a_long_drawing_abandons_the_pass close
sanitized window_tests app window_close.a_termination_signal_during_a_long_drawing_closes_the_window signal
sanitized views_tests app '*'
# Each part of the recall suite is the first session of its own process.
for part in $(build-fuzz/tests/app/recall_tests --gtest_list_tests |
  awk '/^[a-z]/ { suite = $1 } /^  / { print suite $1 }'); do
  sanitized recall_tests app "$part" "${part#*.}"
done
sanitized start_view_tests app '*'
sanitized winapi_forms_tests platform/winapi '*'
sanitized winapi_demo_tests platform/winapi 'demo_input.*' input
sanitized winapi_demo_tests platform/winapi demo_close.close_request_ends_run close
sanitized winapi_demo_tests platform/winapi demo_close.close_while_a_handler_pumps_ends_run_cleanly close_in_pump
storm
fuzz parse_evaluate_fuzzer fuzz/corpus
fuzz draw_pass_fuzzer fuzz/pass_corpus
exit "$failed"
