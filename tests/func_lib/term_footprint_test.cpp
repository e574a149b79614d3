// What one term of a long chain costs in memory, in the pool's own
// accounting. A test program of its own, so that the pool has no slots left
// idle by other tests that the chain could take without growing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "debug_options/checked_pool.h"
#include "full_vocabulary.h"
#include "func_lib/f80_parser.h"

namespace {

using namespace func_lib::f80_parser;
using debug_options::d_pool;

constexpr int terms = 100000;

// A term of "x+x+...+x" holds two nodes (the "+" and the "x"), the name and
// the description of each, and the operator's vector of two operands: seven
// blocks. The nodes take 288 bytes of heap, the four short texts 176 and the
// vector 48; the pool's record of each block adds 24, 168 in all: 680.
// Nothing of it depends on the allocator: the footprint follows the sizes
// asked for. 700 leaves room for one text a granule of 16 bytes longer (696),
// not for nodes of 144 bytes (712) or records of 48 bytes a block (848).
constexpr std::size_t most_bytes_per_term = 700;

TEST(term_footprint, a_term_of_a_chain_holds_its_blocks_and_little_more) {
  func_lib_testing::full_vocabulary v;
  const debug_options::pool_configuration before = d_pool.configuration();
  debug_options::pool_configuration held_back_nothing = before;
  held_back_nothing.maximum_logically_freed_memory = 0;  // only what the tree holds counts
  d_pool.configure(held_back_nothing);

  std::string text = "x";
  for (int k = 1; k < terms; ++k) {
    text += "+x";
  }
  text.push_back('\0');
  const std::size_t at_start = d_pool.footprint();
  std::size_t per_term = 0;
  {
    func_list fl;
    std::int32_t position = 1;
    do_func_list({text, 1}, v.d, position, fl);
    ASSERT_EQ(get_count(fl), 1);
    per_term = (d_pool.footprint() - at_start) / terms;
  }
  d_pool.configure(before);
  EXPECT_LE(per_term, most_bytes_per_term);
  EXPECT_GE(per_term, 288u + 176u + 48u) << "the tree's own blocks are missing from the count";
}

}  // namespace
