#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 14, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, then runs each for a bounded
# time (FUZZ_SECONDS each, default 45) from its seed corpus:
#   parse_evaluate_fuzzer: any text parsed, evaluated, copied and released;
#   draw_pass_fuzzer: a whole drawing pass over any text and view.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-45}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALE_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz --target parse_evaluate_fuzzer draw_pass_fuzzer
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp

# fuzz TARGET SEEDS: a fresh working corpus from the seeds, so runs stay independent.
fuzz() {
  local corpus
  corpus=$(mktemp -d)
  cp "$2"/* "$corpus"/
  mkdir -p build-fuzz/artifacts
  build-fuzz/fuzz/"$1" -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix=build-fuzz/artifacts/ \
    -dict=fuzz/expressions.dict -print_final_stats=1 "$corpus"
  rm -rf "$corpus"
}

fuzz parse_evaluate_fuzzer fuzz/corpus
fuzz draw_pass_fuzzer fuzz/pass_corpus
