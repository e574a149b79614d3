// Releases while memory has run out. The whole program's operator new is
// replaced so that it can be made to fail: this file is a test program of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "debug_options/checked_pool.h"

namespace {

bool allocations_fail = false;

}  // namespace

// The blocks of the pool come from the aligned operator new, which does not
// call this one; the quarantine's records and everything else do.
void* operator new(std::size_t size) {
  if (allocations_fail) {
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace debug_options {
namespace {

// A release runs in destructors and while an exception unwinds: it may not
// raise. The quarantine needs a new record now and then; when it cannot have
// one, the block goes back at once and the pool's counts stay right.
TEST(checked_pool_release_without_memory, gives_the_block_back_and_raises_nothing) {
  constexpr std::size_t count = 1000;  // more than the quarantine's first records hold
  constexpr std::size_t size = 32;
  checked_pool pool;
  pool.configure({.stack_trace_depth = 0});
  std::vector<block_handle> blocks;
  for (std::size_t i = 0; i < count; ++i) {
    blocks.push_back(pool.allocate(size, 16));
  }
  int raised = 0;  // counted here: the test's own checks need memory
  allocations_fail = true;
  for (const block_handle& b : blocks) {
    try {
      pool.deallocate(b);
    } catch (...) {
      ++raised;
    }
  }
  allocations_fail = false;
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(pool.allocated_blocks(), 0u);
  EXPECT_EQ(pool.allocated_bytes(), 0u);
  // Some records fitted where the quarantine had room; the rest went back.
  EXPECT_LT(pool.logically_freed_bytes(), count * size);
  for (const block_handle& b : blocks) {
    EXPECT_FALSE(pool.is_allocated(b));
  }
  const block_handle again = pool.allocate(size, 16);
  EXPECT_TRUE(pool.is_allocated(again));
  pool.deallocate(again);
}

}  // namespace
}  // namespace debug_options
