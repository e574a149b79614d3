/*
 * Checks a pool that hands out handles made of an address, a slot and a generation, and that
 * refuses handles whose block is no longer allocated. The tests allocate, release and then misuse
 * handles, reading the pool's counters to see that a refused call left them alone. Two settings
 * matter to the order of steps: the quarantine, which keeps released memory with the pool, and the
 * overwriting of released content. Each test has a pool of its own, so no counts or slots carry
 * over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "debug_options/checked_pool.h"

namespace debug_options {
namespace {

// Releasing moves bytes from one counter to the other: of 10 + 20 + 30 = 60, releasing b leaves 40
// allocated and 20 logically freed. The logically freed count ends at 60, the sum of all the
// releases.
TEST(checked_pool_counts, follow_allocation_and_release) {
  checked_pool pool;
  const block_handle a = pool.allocate(10, 1);
  const block_handle b = pool.allocate(20, 4);
  const block_handle c = pool.allocate(30, 8);
  EXPECT_EQ(pool.allocated_blocks(), 3u);
  EXPECT_EQ(pool.allocated_bytes(), 60u);

  pool.deallocate(b);
  EXPECT_EQ(pool.allocated_blocks(), 2u);
  EXPECT_EQ(pool.allocated_bytes(), 40u);
  EXPECT_EQ(pool.logically_freed_bytes(), 20u);

  pool.deallocate(a);
  pool.deallocate(c);
  EXPECT_EQ(pool.allocated_blocks(), 0u);
  EXPECT_EQ(pool.allocated_bytes(), 0u);
  EXPECT_EQ(pool.logically_freed_bytes(), 60u);
}

TEST(checked_pool_handles, are_never_null_and_pass_the_check) {
  checked_pool pool;
  std::vector<block_handle> blocks;
  for (int i = 0; i < 200; ++i) {  // past the first growth of the slot arrays
    // Sizes run through 0, 1 and 2, so a block of no bytes must get an address too.
    blocks.push_back(pool.allocate(i % 3, 8));
  }
  // Checked only after the last allocation, so handles given out before the arrays grew must still
  // be valid.
  for (const block_handle& b : blocks) {
    EXPECT_NE(b.address, nullptr);
    EXPECT_NE(b.slot, 0u);
    // An odd generation marks a live block.
    EXPECT_EQ(b.generation % 2, 1u);
    EXPECT_TRUE(pool.is_allocated(b));
    EXPECT_EQ(pool.dereference(b), b.address);
  }
  for (const block_handle& b : blocks) {
    pool.deallocate(b);
  }
}

class checked_pool_alignment : public ::testing::TestWithParam<std::size_t> {};

TEST_P(checked_pool_alignment, is_honoured) {
  checked_pool pool;
  const block_handle b = pool.allocate(24, GetParam());
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.address) % GetParam(), 0u);
  pool.deallocate(b);
}

INSTANTIATE_TEST_SUITE_P(powers_of_two, checked_pool_alignment,
                         ::testing::Values(1, 2, 8, 16, 64, 4096));

class checked_pool_bad_alignment : public ::testing::TestWithParam<std::size_t> {};

// A refused alignment must leave no block counted. The cases are zero, an odd number, and 24,
// which is a multiple of 8 but no power of two.
TEST_P(checked_pool_bad_alignment, raises_constraint_error) {
  checked_pool pool;
  EXPECT_THROW(pool.allocate(24, GetParam()), runtime::constraint_error);
  EXPECT_EQ(pool.allocated_blocks(), 0u);
}

INSTANTIATE_TEST_SUITE_P(not_powers_of_two, checked_pool_bad_alignment,
                         ::testing::Values(0, 3, 24));

// The calls differ on an empty handle: deallocate accepts it silently, while check_release and
// dereference raise, each its own error.
TEST(checked_pool_null_handle, fails_the_check_without_any_allocation) {
  checked_pool pool;
  EXPECT_FALSE(pool.is_allocated(block_handle{}));
  EXPECT_THROW(pool.dereference(block_handle{}), runtime::constraint_error);
  EXPECT_THROW(pool.check_release(block_handle{}), freeing_deallocated_storage);
  pool.deallocate(block_handle{});  // no-op
  EXPECT_EQ(pool.logically_freed_bytes(), 0u);
}

TEST(checked_pool_release, twice_raises_and_changes_nothing) {
  checked_pool pool;
  const block_handle b = pool.allocate(16, 8);
  pool.deallocate(b);
  EXPECT_THROW(pool.check_release(b), freeing_deallocated_storage);
  EXPECT_THROW(pool.deallocate(b), freeing_deallocated_storage);
  EXPECT_EQ(pool.allocated_blocks(), 0u);
  // Still 16, not 32: the refused second release is not counted.
  EXPECT_EQ(pool.logically_freed_bytes(), 16u);
}

TEST(checked_pool_release, of_a_handle_with_a_foreign_address_raises) {
  checked_pool pool;
  const block_handle b = pool.allocate(16, 8);
  int elsewhere = 0;
  // Slot and generation are those of a live block and only the address differs, so the address has
  // to be compared as well. The refusal must leave b allocated, or the proper release below would
  // raise.
  EXPECT_THROW(pool.deallocate(block_handle{&elsewhere, b.slot, b.generation}),
               freeing_deallocated_storage);
  EXPECT_TRUE(pool.is_allocated(b));
  pool.deallocate(b);
}

TEST(checked_pool_slots, are_reused_and_every_stale_handle_stays_detected) {
  checked_pool pool;
  // No quarantine, so that each block's slot is free again at once; no
  // traceback, so that each misuse message is one line.
  pool.configure({.stack_trace_depth = 0, .maximum_logically_freed_memory = 0});
  std::vector<block_handle> stale;
  for (int cycle = 0; cycle < 300; ++cycle) {
    const block_handle b = pool.allocate(8, 8);
    if (!stale.empty()) {
      EXPECT_EQ(b.slot, stale.front().slot);
      // The step of two keeps the generation odd for each new allocation of the slot. Had the
      // first handle generation 1, the 300th would have 1 + 299 * 2 = 599.
      EXPECT_EQ(b.generation, stale.back().generation + 2);
    }
    pool.deallocate(b);
    stale.push_back(b);
  }
  const block_handle live = pool.allocate(8, 8);
  EXPECT_EQ(live.slot, stale.front().slot);
  // All these handles name the slot that live now occupies, so the slot alone cannot tell them
  // apart; their generations can.
  for (const block_handle& b : stale) {
    EXPECT_FALSE(pool.is_allocated(b));
    EXPECT_THROW(pool.dereference(b), accessing_deallocated_storage);
    EXPECT_THROW(pool.deallocate(b), freeing_deallocated_storage);
  }
  // The 300 refused releases must not have touched the block that holds the slot now.
  EXPECT_EQ(pool.dereference(live), live.address);
  pool.deallocate(live);
}

TEST(checked_pool_tracebacks, one_call_site_is_stored_once) {
  checked_pool pool;
  std::vector<block_handle> blocks;
  // The loop passes through a single call, so 100 allocations share one traceback. Unrolling it,
  // or moving the later allocation into it, would change the expected counts.
  for (int i = 0; i < 100; ++i) {
    blocks.push_back(pool.allocate(8, 8));
  }
  EXPECT_EQ(pool.distinct_tracebacks(), 1u);
  blocks.push_back(pool.allocate(8, 8));  // a second call site
  EXPECT_EQ(pool.distinct_tracebacks(), 2u);
  for (const block_handle& b : blocks) {
    pool.deallocate(b);
  }
}

struct content_case {
  bool reset_content_on_free;
  unsigned char expected;  // every byte of the released block
};

class checked_pool_released_content : public ::testing::TestWithParam<content_case> {};

TEST_P(checked_pool_released_content, is_kept_or_overwritten) {
  checked_pool pool;
  // The options not named keep their defaults, the quarantine among them. With
  // maximum_logically_freed_memory at 0, as in the slot test, the reads below would touch memory
  // the pool may have given up.
  pool.configure({.reset_content_on_free = GetParam().reset_content_on_free});
  const block_handle b = pool.allocate(32, 8);
  std::memset(b.address, 0x5A, 32);
  pool.deallocate(b);
  // The block is quarantined, so its memory still belongs to the pool.
  const auto* bytes = static_cast<const unsigned char*>(b.address);
  for (int i = 0; i < 32; ++i) {
    // Stops at the first wrong byte instead of reporting up to 32 of them.
    ASSERT_EQ(bytes[i], GetParam().expected) << "byte " << i;
  }
}

// The fill written by the test, 0x5A, differs from the 0xDD expected after a reset, so kept and
// overwritten content cannot be confused.
INSTANTIATE_TEST_SUITE_P(both, checked_pool_released_content,
                         ::testing::Values(content_case{false, 0x5A}, content_case{true, 0xDD}));

}  // namespace
}  // namespace debug_options
