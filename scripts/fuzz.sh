#!/usr/bin/env bash
# Builds the libFuzzer target with clang 14, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, then fuzzes parse-then-evaluate
# for a bounded time (FUZZ_SECONDS, default 60) from the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALE_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz --target parse_evaluate_fuzzer
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* "$corpus"/
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-fuzz/fuzz/parse_evaluate_fuzzer -max_total_time="$seconds" -max_len=4096 -timeout=20 \
  -rss_limit_mb=4096 -dict=fuzz/expressions.dict -print_final_stats=1 "$corpus"
