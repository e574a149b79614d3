// Parts shared between the caller and the helper thread: every part runs once, whenever the
// helper takes them up, and the caller returns only after the last part is done.

#include "platform/gdi/copy_helper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(run_in_parts, runs_every_part_once_before_it_returns) {
  for (const int count : {0, 1, 2, 7, 64}) {
    for (int round = 0; round < 200; ++round) {
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
      gdi::run_in_parts(count, [&](int i) {
        if (round % 2 == 0) {
          std::this_thread::sleep_for(std::chrono::microseconds(20));  // the helper catches up
        }
        runs[static_cast<std::size_t>(i)].fetch_add(1);
      });
      for (int i = 0; i < count; ++i) {
        ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1)
            << "part " << i << " of " << count << ", round " << round;
      }
    }
  }
}

TEST(run_in_parts, callers_on_two_threads_take_turns) {
  std::atomic<int> total{0};
  const auto call = [&] {
    for (int round = 0; round < 200; ++round) {
      gdi::run_in_parts(8, [&](int) { total.fetch_add(1); });
    }
  };
  std::thread other(call);
  call();
  other.join();
  EXPECT_EQ(total.load(), 2 * 200 * 8);
}

}  // namespace
