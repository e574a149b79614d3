/*
 * Checks the byte budget of a checked_pool and the functions that work out its size. The refusal
 * tests give a local pool a budget of a whole number of 100-byte blocks, so that each refusal
 * falls at a known allocation. They show that live blocks, quarantined blocks and outside charges
 * draw on one footprint. The last tests feed fixed texts and sources to the reading and choosing
 * functions, so their results do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "debug_options/checked_pool.h"
#include "debug_options/memory_budget.h"

namespace debug_options {
namespace {

// A pool without tracebacks whose budget holds `blocks` blocks of 100 bytes
// (128 bytes of heap and a 24-byte record each) and nothing more.
checked_pool& pool_for(checked_pool& pool, std::size_t blocks, std::size_t quarantine = 50000000) {
  // Each block costs 112 + 24 = 136 bytes, so 3 blocks make a budget of 408. The 112 is 100 plus 8
  // bytes of header, rounded up to a multiple of 16.
  pool.configure({.stack_trace_depth = 0,
                  .maximum_logically_freed_memory = quarantine,
                  .memory_budget = blocks * (112 + 24)});
  return pool;
}

TEST(memory_budget, an_allocation_past_it_raises_and_changes_nothing) {
  checked_pool pool;
  pool_for(pool, 3, 0);
  std::vector<block_handle> blocks;
  for (int i = 0; i < 3; ++i) {
    blocks.push_back(pool.allocate(100, 8));
  }
  const std::size_t footprint = pool.footprint();
  EXPECT_THROW(pool.allocate(100, 8), budget_exhausted);
  EXPECT_THROW(pool.allocate(100, 8), std::bad_alloc);  // what ends a command as exhausted memory
  EXPECT_EQ(pool.allocated_blocks(), 3u);
  // A refused request must charge nothing, or repeated refusals would eat up the budget.
  EXPECT_EQ(pool.footprint(), footprint);
  EXPECT_EQ(pool.misuses(), 0u);
  // With a quarantine of 0 the memory goes back at once, which makes room for one more block.
  pool.deallocate(blocks.back());  // room again
  blocks.back() = pool.allocate(100, 8);
  for (const block_handle& b : blocks) {
    pool.deallocate(b);
  }
  EXPECT_TRUE(pool.clean());
}

// The quarantine holds memory back only for checking: under the budget it
// gives back its oldest blocks before an allocation is refused.
TEST(memory_budget, takes_room_from_the_quarantine_first) {
  checked_pool pool;
  // The default quarantine is far larger than the 200 bytes freed below, so it is the budget that
  // pushes blocks out.
  pool_for(pool, 4);
  const block_handle oldest = pool.allocate(100, 8);
  const block_handle newer = pool.allocate(100, 8);
  pool.deallocate(oldest);
  pool.deallocate(newer);
  std::vector<block_handle> taken;
  // The count drops to 100 when an allocation has pushed out the oldest block, so the last block
  // taken is the one that got its slot.
  while (pool.logically_freed_bytes() == 200) {
    taken.push_back(pool.allocate(100, 8));
  }
  EXPECT_EQ(pool.logically_freed_bytes(), 100u);
  EXPECT_EQ(taken.back().slot, oldest.slot) << "the oldest goes back first";
  while (pool.logically_freed_bytes() == 100) {
    taken.push_back(pool.allocate(100, 8));
  }
  EXPECT_EQ(pool.logically_freed_bytes(), 0u);
  // The two loops took three blocks between them. This fourth fills the budget with live blocks,
  // and the quarantine has nothing left to give up for a fifth.
  taken.push_back(pool.allocate(100, 8));
  EXPECT_EQ(taken.size(), 4u);  // what the budget holds
  EXPECT_THROW(pool.allocate(100, 8), budget_exhausted);
  // The slot of this handle now belongs to a live block, so the slot number alone cannot be what
  // tells a stale handle.
  EXPECT_THROW(pool.dereference(oldest), accessing_deallocated_storage);  // still detected
  EXPECT_THROW(pool.dereference(newer), accessing_deallocated_storage);
  for (const block_handle& h : taken) {
    pool.deallocate(h);
  }
}

TEST(memory_budget, counts_what_is_charged_from_outside) {
  checked_pool pool;
  pool_for(pool, 3, 0);
  const std::size_t before = pool.footprint();
  // These 272 bytes and one block of 136 reach the 408 exactly, so even one more byte is refused.
  pool.charge(2 * (112 + 24));
  EXPECT_EQ(pool.footprint(), before + 2 * (112 + 24));
  const block_handle a = pool.allocate(100, 8);
  EXPECT_THROW(pool.allocate(100, 8), budget_exhausted);
  EXPECT_THROW(pool.charge(1), budget_exhausted);
  pool.uncharge(2 * (112 + 24));
  EXPECT_EQ(pool.footprint(), before + 112 + 24);
  pool.deallocate(a);
}

// The heap the pool's blocks take, as the C library lays them out.
TEST(memory_budget, a_block_counts_as_the_allocator_lays_it_out) {
  struct row {
    std::size_t size;
    std::size_t alignment;
    std::size_t heap;
  };
  // The heap column is the size plus 8, rounded up to a multiple of 16 and at least 32: 24 gives
  // 32, but 25 gives 33 and so 48. Alignment 64 adds 64 to the 112 of a 100-byte block.
  for (const row& r : {row{0, 1, 32}, row{9, 4, 32}, row{24, 8, 32}, row{25, 8, 48},
                       row{144, 16, 160}, row{100, 64, 176}}) {
    checked_pool pool;
    const block_handle b = pool.allocate(r.size, r.alignment);
    // The cost is measured as the growth from the first block to the second, so anything set up
    // along with the first is left out.
    const std::size_t one = pool.footprint();
    const block_handle c = pool.allocate(r.size, r.alignment);
    EXPECT_EQ(pool.footprint() - one, r.heap + 24) << r.size << " bytes";
    pool.deallocate(b);
    pool.deallocate(c);
  }
}

TEST(memory_budget, reads_a_byte_count) {
  struct row {
    const char* text;
    std::optional<std::size_t> bytes;
  };
  // An empty optional means unreadable, which differs from a readable 0. The last two rows
  // overflow at different points: the twenty nines are too large as digits, while 17179869184 is
  // 2^34 and passes size_t only when G multiplies it by 2^30.
  for (const row& r :
       {row{"1000", 1000}, row{"0", 0}, row{"64K", 65536}, row{"200M", 200u << 20},
        row{"2G", std::size_t{2} << 30}, row{"", {}}, row{"M", {}}, row{"12 M", {}}, row{"12m", {}},
        row{"-5", {}}, row{"1.5G", {}}, row{"99999999999999999999", {}}, row{"17179869184G", {}}}) {
    EXPECT_EQ(read_byte_count(r.text), r.bytes) << '"' << r.text << '"';
  }
}

TEST(memory_budget, reads_the_available_memory_of_meminfo) {
  EXPECT_EQ(available_memory("MemTotal:       24678060 kB\nMemFree:        21154660 kB\n"
                             "MemAvailable:   24146132 kB\nBuffers:          1234 kB\n"),
            std::size_t{24146132} * 1024);
  // MemTotal does not stand in for a missing MemAvailable, and a number without its unit is not
  // accepted.
  EXPECT_EQ(available_memory("MemTotal:       24678060 kB\n"), std::nullopt);
  EXPECT_EQ(available_memory("MemAvailable:   24146132"), std::nullopt);
}

TEST(memory_budget, by_default_is_the_smaller_of_the_limit_and_half_the_available_memory) {
  constexpr std::size_t gib = std::size_t{1} << 30;
  constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
  struct row {
    budget_sources sources;
    std::size_t budget;
  };
  // Half of 24 GiB is 12: a limit of 2 is smaller and wins, a limit of 20 does not. With no source
  // there is no bound. A variable of 100G is not cut down to the 24 available, and an unreadable
  // one is passed over.
  for (const row& r : {
           row{{.available_memory = 24 * gib}, 12 * gib},
           row{{.address_space_limit = 2 * gib, .available_memory = 24 * gib}, 2 * gib},
           row{{.address_space_limit = 20 * gib, .available_memory = 24 * gib}, 12 * gib},
           row{{.address_space_limit = 2 * gib}, 2 * gib},
           row{{}, none},
           // the variable, when readable, wins over both
           row{{.variable = "64M", .address_space_limit = 2 * gib, .available_memory = 24 * gib},
               64u << 20},
           row{{.variable = "100G", .available_memory = 24 * gib}, 100 * gib},
           row{{.variable = "a lot", .available_memory = 24 * gib}, 12 * gib},
       }) {
    EXPECT_EQ(memory_budget_of(r.sources), r.budget);
  }
}

}  // namespace
}  // namespace debug_options
