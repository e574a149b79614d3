/*
 * Checks how long a pool keeps released memory before giving it back. Released blocks count as
 * logically freed until their total exceeds a configured limit; then the oldest go first, and the
 * tests follow that total from release to release. A handle must be recognised as stale whether or
 * not its memory is still held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "debug_options/checked_pool.h"

namespace debug_options {
namespace {

TEST(checked_pool_quarantine, keeps_released_memory_from_being_handed_out) {
  checked_pool pool;
  const block_handle released = pool.allocate(64, 16);
  pool.deallocate(released);

  std::vector<block_handle> fresh;
  // Same size and alignment as the released block, many times over, which gives the allocator
  // every chance to return that address if the pool had let it go.
  for (int i = 0; i < 1000; ++i) {
    fresh.push_back(pool.allocate(64, 16));
  }
  EXPECT_TRUE(std::none_of(fresh.begin(), fresh.end(),
                           [&](const block_handle& b) { return b.address == released.address; }));
  for (const block_handle& b : fresh) {
    pool.deallocate(b);
  }
}

// The two vectors run in parallel and need the same length, since one index serves both.
struct overflow_case {
  std::size_t limit;
  std::size_t minimum_to_free;
  std::vector<std::size_t> released_sizes;
  std::vector<std::size_t> held_after_each;  // logically freed bytes after each release
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as overflow_case.
void PrintTo(const overflow_case& c, std::ostream* os) {
  *os << "limit " << c.limit << ", minimum to free " << c.minimum_to_free << ", released sizes";
  for (std::size_t size : c.released_sizes) {
    *os << ' ' << size;
  }
}

class checked_pool_quarantine_overflow : public ::testing::TestWithParam<overflow_case> {};

TEST_P(checked_pool_quarantine_overflow, gives_back_the_oldest) {
  const overflow_case& c = GetParam();
  checked_pool pool;
  pool.configure({.maximum_logically_freed_memory = c.limit, .minimum_to_free = c.minimum_to_free});
  std::vector<block_handle> blocks;
  // Everything is allocated before the first release, so the order of the list is also the order
  // of age in the quarantine.
  for (std::size_t size : c.released_sizes) {
    blocks.push_back(pool.allocate(size, 8));
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    pool.deallocate(blocks[i]);
    EXPECT_EQ(pool.logically_freed_bytes(), c.held_after_each[i]) << "after release " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    cases, checked_pool_quarantine_overflow,
    ::testing::Values(
        // 110 > 100: the oldest (60) goes, not the newest (20) nor the middle one (30).
        overflow_case{100, 0, {60, 30, 20}, {60, 90, 50}},
        overflow_case{100, 0, {100}, {100}},  // at the limit is not over it
        overflow_case{100, 0, {150}, {0}},    // a block larger than the limit goes at once
        overflow_case{0, 0, {8, 8}, {0, 0}},  // no quarantine at all
        // At least minimum_to_free once over the limit: 60 + 30 >= 80.
        overflow_case{100, 80, {60, 30, 20}, {60, 90, 20}},
        // ... but nothing while under it.
        overflow_case{100, 1000, {50, 40}, {50, 90}}));

TEST(checked_pool_quarantine, shrinks_when_the_limit_is_lowered) {
  checked_pool pool;
  const block_handle a = pool.allocate(40, 8);
  const block_handle b = pool.allocate(40, 8);
  pool.deallocate(a);
  pool.deallocate(b);
  EXPECT_EQ(pool.logically_freed_bytes(), 80u);
  // The new limit applies at once, without waiting for another release: 80 is over 50, so the
  // older 40 bytes go and the other 40 fit.
  pool.configure({.maximum_logically_freed_memory = 50});
  EXPECT_EQ(pool.logically_freed_bytes(), 40u);
}

TEST(checked_pool_quarantine, stale_handle_is_detected_after_its_memory_was_given_back) {
  checked_pool pool;
  // With a limit of 0 the block goes back during its release, so recognising the handle afterwards
  // cannot rely on reading the block's memory.
  pool.configure({.maximum_logically_freed_memory = 0});
  const block_handle b = pool.allocate(16, 8);
  pool.deallocate(b);
  EXPECT_EQ(pool.logically_freed_bytes(), 0u);
  EXPECT_THROW(pool.dereference(b), accessing_deallocated_storage);
  EXPECT_THROW(pool.deallocate(b), freeing_deallocated_storage);
}

}  // namespace
}  // namespace debug_options
