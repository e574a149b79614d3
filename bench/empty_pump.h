#pragma once
// One pump call with nothing queued, as long drawings make it after every interval.

#include <benchmark/benchmark.h>

#include "platform/winapi/message_loop.h"

namespace bench {

inline void empty_pump(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(winapi::forms::process_messages());
  }
}

}  // namespace bench
