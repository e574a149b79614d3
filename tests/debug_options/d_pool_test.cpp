/*
 * Checks how checked references behave over the shared d_pool: what a live, stale or null
 * reference does when read or released, and which settings the pool gets. The reference tests
 * mostly run in a fixture that zeroes the element counters first and demands an empty pool before
 * and after. The pool outlives each test, and its misuse and freed-byte totals are not reset, so
 * tests compare these with values read at their own start. The two configuration tests change the
 * shared settings and must put them back before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "debug_options/checked_pool.h"
#include "debug_options/checked_ref.h"
#include "debug_options/memory_budget.h"
#include "lifetime_counter.h"

namespace debug_options {
namespace {

using debug_options_test::construction_refused;
using debug_options_test::lifetime_counter;

// checked_ref always goes through d_pool; every test leaves it empty.
class d_pool_ref : public ::testing::Test {
 protected:
  // The assertion stops a test when an earlier one left a block behind, since absolute counts such
  // as the 2 blocks expected further down would then be wrong.
  void SetUp() override {
    lifetime_counter::reset();
    ASSERT_EQ(d_pool.allocated_blocks(), 0u);
  }
  void TearDown() override {
    EXPECT_EQ(d_pool.allocated_blocks(), 0u);
    EXPECT_EQ(d_pool.allocated_bytes(), 0u);
  }
};

// Turns a raised Error into its full name, so that a test can compare the text and not just the
// type. An exception of another type is not caught here and fails the test; an action that ends
// normally gives a text that matches no expected name.
template <class Error, class Action>
std::string full_name_raised(Action&& action) {
  try {
    action();
  } catch (const Error& e) {
    return e.full_name();
  }
  return "nothing raised";
}

TEST_F(d_pool_ref, stale_copy_raises_accessing_deallocated_storage) {
  checked_ref<lifetime_counter> original = make_checked<lifetime_counter>(7);
  const checked_ref<lifetime_counter> copy = original;
  EXPECT_EQ(copy->value, 7);

  // The reference passed in becomes null, but the copy keeps its own handle to the block, which is
  // what makes it stale.
  release(original);
  EXPECT_TRUE(original.is_null());
  EXPECT_EQ(lifetime_counter::destroyed, 1);
  EXPECT_EQ(full_name_raised<accessing_deallocated_storage>([&] { (void)copy->value; }),
            "DEBUG_OPTIONS.D_POOL.ACCESSING_DEALLOCATED_STORAGE");
  EXPECT_THROW((void)*copy, accessing_deallocated_storage);
}

TEST_F(d_pool_ref, double_release_raises_before_destroying_again) {
  checked_ref<lifetime_counter> original = make_checked<lifetime_counter>(1);
  checked_ref<lifetime_counter> copy = original;
  release(original);

  // The destructor count stays at 1 because the pool's check comes before the destructor; in the
  // other order the element would be destroyed twice before anything was raised.
  EXPECT_EQ(full_name_raised<freeing_deallocated_storage>([&] { release(copy); }),
            "DEBUG_OPTIONS.D_POOL.FREEING_DEALLOCATED_STORAGE");
  EXPECT_EQ(lifetime_counter::destroyed, 1);
  EXPECT_FALSE(copy.is_null());  // the failed release leaves the reference as it was
}

TEST_F(d_pool_ref, null_dereference_raises_constraint_error) {
  const checked_ref<lifetime_counter> null;
  EXPECT_EQ(full_name_raised<runtime::constraint_error>([&] { (void)null->value; }),
            "CONSTRAINT_ERROR");
}

// The checks that let a caller handle a null reference itself: a live object
// as by operator*, a null reference handed to the caller and counted as no
// misuse, a stale one raising like any other dereference.
TEST_F(d_pool_ref, a_null_reference_may_be_left_to_the_caller) {
  // A type unrelated to the pool's errors, so catching it proves that the caller's function ran.
  struct null_seen {};
  const auto raise_null_seen = [] { throw null_seen(); };
  checked_ref<lifetime_counter> live = make_checked<lifetime_counter>(3);
  const checked_ref<lifetime_counter> stale = live;
  const checked_ref<lifetime_counter> null;
  const std::size_t misuses_before = d_pool.misuses();

  // Addresses are compared, since equal values would not show that both ways reach the same
  // object.
  EXPECT_EQ(&live.dereference_or(raise_null_seen), &*live);
  EXPECT_EQ(live.dereference_if_present(), &*live);
  EXPECT_THROW((void)null.dereference_or(raise_null_seen), null_seen);
  EXPECT_EQ(null.dereference_if_present(), nullptr);
  EXPECT_EQ(d_pool.misuses(), misuses_before);

  release(live);
  EXPECT_THROW((void)stale.dereference_or(raise_null_seen), accessing_deallocated_storage);
  EXPECT_THROW((void)stale.dereference_if_present(), accessing_deallocated_storage);
  // Both stale reads count, one misuse each.
  EXPECT_EQ(d_pool.misuses(), misuses_before + 2);
}

TEST_F(d_pool_ref, releasing_null_does_nothing) {
  const std::size_t freed_before = d_pool.logically_freed_bytes();
  checked_ref<lifetime_counter> null;
  release(null);
  d_pool.deallocate(block_handle{});
  EXPECT_TRUE(null.is_null());
  EXPECT_EQ(d_pool.logically_freed_bytes(), freed_before);
  EXPECT_EQ(lifetime_counter::destroyed, 0);
}

TEST_F(d_pool_ref, failed_construction_releases_the_block) {
  const std::size_t freed_before = d_pool.logically_freed_bytes();
  EXPECT_THROW(make_checked<lifetime_counter>(1, true), construction_refused);
  // The freed total rises by one element because the block goes into the quarantine like a
  // released one. Both counters stay at 0: the constructor throws before it counts, and C++ runs
  // no destructor for an object whose constructor threw.
  EXPECT_EQ(d_pool.logically_freed_bytes(), freed_before + sizeof(lifetime_counter));
  EXPECT_EQ(lifetime_counter::constructed, 0);
  EXPECT_EQ(lifetime_counter::destroyed, 0);
}

TEST_F(d_pool_ref, counts_follow_allocation_and_release) {
  checked_ref<lifetime_counter> a = make_checked<lifetime_counter>(1);
  checked_ref<lifetime_counter> b = make_checked<lifetime_counter>(2);
  EXPECT_EQ(d_pool.allocated_blocks(), 2u);
  EXPECT_EQ(d_pool.allocated_bytes(), 2 * sizeof(lifetime_counter));
  release(a);
  EXPECT_EQ(d_pool.allocated_blocks(), 1u);
  EXPECT_EQ(d_pool.allocated_bytes(), sizeof(lifetime_counter));
  EXPECT_EQ(b->value, 2);
  release(b);
  EXPECT_EQ(lifetime_counter::constructed, 2);
  EXPECT_EQ(lifetime_counter::destroyed, 2);
}

TEST_F(d_pool_ref, equality_is_identity_of_the_block) {
  checked_ref<lifetime_counter> a = make_checked<lifetime_counter>(1);
  // Both elements hold 1, so a comparison of contents would call them equal.
  checked_ref<lifetime_counter> b = make_checked<lifetime_counter>(1);
  const checked_ref<lifetime_counter> a_copy = a;
  EXPECT_TRUE(a == a_copy);
  EXPECT_FALSE(a == b);
  release(a);
  release(b);
}

TEST(checked_ref_equality, a_reused_address_in_another_slot_is_another_block) {
  int storage = 0;
  // The handles are built by hand with the same address and the same last field, so slots 3 and 7
  // are the sole difference. The pool did not hand them out, so they must not be dereferenced or
  // released.
  const checked_ref<int> stale(block_handle{&storage, 3, 1});
  const checked_ref<int> fresh(block_handle{&storage, 7, 1});
  EXPECT_FALSE(stale == fresh);
}

TEST(d_pool_configuration, is_the_systems_setting) {
  // A copy, because configuring replaces the pool's settings. The checks below do not stop the
  // test on failure, so the restoring call at the end is still reached.
  const pool_configuration before = d_pool.configuration();
  configure_d_pool();
  const pool_configuration& c = d_pool.configuration();
  EXPECT_EQ(c.stack_trace_depth, 20);
  EXPECT_EQ(c.maximum_logically_freed_memory, 50000000u);
  EXPECT_EQ(c.minimum_to_free, 0u);
  EXPECT_FALSE(c.reset_content_on_free);
  EXPECT_TRUE(c.errors_to_stdout);
  d_pool.configure(before);
}

// The program's budget comes from what the process finds at start; the
// variable stands in for the limit and the available memory here.
TEST(d_pool_configuration, takes_the_memory_budget_of_the_environment) {
  const pool_configuration before = d_pool.configuration();
  const char* const set = std::getenv("CORVALE_MEMORY_BUDGET");
  const bool was_set = set != nullptr;
  // The text is copied because setenv and unsetenv may invalidate the pointer that getenv
  // returned.
  const std::string outside = was_set ? set : "";
  setenv("CORVALE_MEMORY_BUDGET", "123M", 1);
  configure_d_pool();
  // M shifts by 20 bits: 123 * 1048576 = 128974848 bytes.
  EXPECT_EQ(d_pool.configuration().memory_budget, std::size_t{123} << 20);
  unsetenv("CORVALE_MEMORY_BUDGET");
  configure_d_pool();
  EXPECT_EQ(d_pool.configuration().memory_budget, default_memory_budget());
  // The largest size_t stands for no bound, so a smaller value shows that a limit or the available
  // memory was found.
  EXPECT_LT(d_pool.configuration().memory_budget, std::numeric_limits<std::size_t>::max())
      << "this machine has a /proc/meminfo";
  // If the variable was not set at the start, the unsetenv above has already left it that way.
  if (was_set) {
    setenv("CORVALE_MEMORY_BUDGET", outside.c_str(), 1);
  }
  d_pool.configure(before);
}

}  // namespace
}  // namespace debug_options
