/*
 * Checks that cli::parallel_for runs each index exactly once for several counts, zero included,
 * and that an exception thrown inside a task comes out of the call.
 */
#include "app/cli/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(parallel_for, RunsEveryTaskOnce) {
  for (const std::size_t count : {0u, 1u, 7u, 1000u}) {
    std::vector<std::atomic<int>> runs(count);
    cli::parallel_for(count, [&](std::size_t k) { ++runs[k]; });
    for (std::size_t k = 0; k < count; ++k) {
      EXPECT_EQ(runs[k], 1) << k << " of " << count;
    }
  }
}

TEST(parallel_for, AFailureReachesTheCaller) {
  std::atomic<int> started = 0;
  EXPECT_THROW(cli::parallel_for(100,
                                 [&](std::size_t k) {
                                   ++started;
                                   if (k == 37) {
                                     throw std::runtime_error("task 37");
                                   }
                                 }),
               std::runtime_error);
  // Index 37 is the 38th task, so the bound expects tasks 0 to 37 to have started; how many later
  // ones did is left open.
  EXPECT_GE(started, 38);
}

}  // namespace
