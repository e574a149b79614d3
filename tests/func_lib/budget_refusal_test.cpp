// Parses and copies refused by the memory budget at each of their
// allocations in turn: whatever the refused step had taken goes back to the
// pool, and nothing is counted as a misuse.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "debug_options/checked_pool.h"
#include "debug_options/memory_budget.h"
#include "full_vocabulary.h"
#include "func_lib/f80_parser.h"

namespace {

using namespace func_lib::f80_parser;
using debug_options::d_pool;

constexpr std::size_t budget_step = 8;  // finer than any block's cost, so every allocation is hit

class budget_refusal : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    before_ = d_pool.configuration();
    blocks_ = d_pool.allocated_blocks();
    misuses_ = d_pool.misuses();
  }
  void TearDown() override {
    d_pool.configure(before_);
    EXPECT_EQ(d_pool.allocated_blocks(), blocks_) << "blocks leaked";
  }

  // A budget `headroom` bytes above what the pool holds now, with no
  // quarantine, so that the footprint follows the steps exactly.
  void allow(std::size_t headroom) {
    debug_options::pool_configuration c = before_;
    c.maximum_logically_freed_memory = 0;
    c.memory_budget = 0;  // gives the quarantine back before the footprint is read
    d_pool.configure(c);
    c.memory_budget = d_pool.footprint() + headroom;
    d_pool.configure(c);
  }

  void parse(func_list& fl) {
    std::string text = GetParam();
    text.push_back('\0');
    std::int32_t position = 1;
    do_func_list({text, 1}, v_.d, position, fl);
  }

  void expect_all_back(std::size_t held, std::size_t headroom) {
    EXPECT_EQ(d_pool.allocated_blocks(), held) << "refused with " << headroom << " bytes to go";
    EXPECT_EQ(d_pool.misuses(), misuses_);
  }

  func_lib_testing::full_vocabulary v_;
  debug_options::pool_configuration before_;
  std::size_t blocks_ = 0;
  std::size_t misuses_ = 0;
};

TEST_P(budget_refusal, a_refused_parse_gives_back_what_it_took) {
  const std::size_t held = d_pool.allocated_blocks();
  for (std::size_t headroom = 0;; headroom += budget_step) {
    allow(headroom);
    func_list fl;
    try {
      parse(fl);
    } catch (const debug_options::budget_exhausted&) {
      fl.release();  // the expressions before the refused one stay in the list
      expect_all_back(held, headroom);
      continue;
    }
    EXPECT_GT(get_count(fl), 0);
    break;
  }
}

TEST_P(budget_refusal, a_refused_copy_gives_back_what_it_took_and_leaves_the_source) {
  func_list source;
  parse(source);
  const std::size_t held = d_pool.allocated_blocks();
  for (std::size_t headroom = 0;; headroom += budget_step) {
    allow(headroom);
    try {
      const func_list copy = source;
      EXPECT_EQ(get_count(copy), get_count(source));
    } catch (const debug_options::budget_exhausted&) {
      expect_all_back(held, headroom);
      continue;
    }
    break;
  }
  EXPECT_EQ(d_pool.allocated_blocks(), held);
}

INSTANTIATE_TEST_SUITE_P(texts, budget_refusal,
                         ::testing::Values("1+2*3-x/4+x+x", "-(x+1)^2^x", "sin(x)+poly(x,1,2,3)",
                                           "integral(sin(intvar*x),0,1,10)", "x,x^2 2x 0.5e3"));

}  // namespace
