// A constant keeps its value bit for bit whichever way evaluation reads it,
// and is read as a double exactly when the double holds it.

#include <gtest/gtest.h>

#include <limits>

#include "float_80/bits.h"
#include "parser/func_tree.h"

namespace {

using float_80::from_bits;
using float_80::to_bits;
using func_lib::f80_parser::constant_value;
using func_lib::f80_parser::func_tree;
using func_lib::f80_parser::set_constant;

struct constant_case {
  f80 value;
  bool is_double;
};

void PrintTo(const constant_case& c, std::ostream* out) {
  *out << to_bits(c.value);
}

class constant_reading : public ::testing::TestWithParam<constant_case> {};

TEST_P(constant_reading, GivesTheValueBitForBit) {
  const constant_case& c = GetParam();
  func_tree node;
  set_constant(node, c.value);
  EXPECT_EQ(node.n_is_double, c.is_double);
  EXPECT_EQ(to_bits(constant_value(node)), to_bits(c.value));
}

// A changed value takes its new double form along, or drops the old one.
TEST(constant_reading, SetAgainReplacesTheDoubleForm) {
  func_tree node;
  set_constant(node, 2.0L);
  set_constant(node, 0.1L);
  EXPECT_FALSE(node.n_is_double);
  EXPECT_EQ(to_bits(constant_value(node)), to_bits(0.1L));
  set_constant(node, -3.0L);
  EXPECT_EQ(to_bits(constant_value(node)), to_bits(-3.0L));
}

constexpr f80 infinity = std::numeric_limits<f80>::infinity();
constexpr f80 least_double = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Rows, constant_reading,
    ::testing::Values(constant_case{2.0L, true}, constant_case{0.5L, true},
                      constant_case{-3.0L, true}, constant_case{0.0L, true},
                      constant_case{-0.0L, true}, constant_case{infinity, true},
                      constant_case{-infinity, true}, constant_case{least_double, true},
                      constant_case{0x1.fffffffffffffp1023L, true},
                      // one bit beyond the double's significand, range or least step
                      constant_case{0.1L, false}, constant_case{1.0L + 0x1p-60L, false},
                      constant_case{0x1p1024L, false}, constant_case{least_double / 2, false},
                      constant_case{std::numeric_limits<f80>::denorm_min(), false},
                      // the quiet NaN with no payload survives the double; others do not
                      constant_case{from_bits(0x7FFF, 0xC000000000000000), true},
                      constant_case{from_bits(0x7FFF, 0xC000000000000001), false},
                      constant_case{from_bits(0x7FFF, 0xA000000000000000), false},
                      // an unnormal: no double stands for it
                      constant_case{from_bits(0x4000, 0x4000000000000000), false}));

}  // namespace
