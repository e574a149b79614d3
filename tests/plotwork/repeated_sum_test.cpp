/*
 * Checks add_repeatedly against a plain loop that makes the same rounded additions one by one.
 * Each row runs through both with the same arguments, and the end value and the number of
 * additions must agree exactly, with no tolerance.
 */
#include "plotwork/repeated_sum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using plotwork::add_repeatedly;
using plotwork::trepeated_sum;

// A row with this limit needs a bound it climbs to or an increment too small to move it, or the
// reference loop would not end in practical time.
constexpr std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();
constexpr f80 no_bound = std::numeric_limits<f80>::infinity();

// What the drawing loops do: one rounded addition after another.
trepeated_sum one_at_a_time(f80 value, f80 increment, std::uint64_t limit, f80 bound) {
  std::uint64_t additions = 0;
  while (additions < limit && value < bound) {
    const f80 next = value + increment;
    // A sum that rounds back to its start would do so for ever, so the walk stops here and that
    // addition is not counted.
    if (next == value) {
      break;
    }
    value = next;
    ++additions;
  }
  return {value, additions};
}

struct sum_case {
  std::string name;
  f80 start;
  f80 increment;
  std::uint64_t limit;
  // The walk ends once the value is no longer below this, so it cannot stop a negative increment
  // on its way down; such rows rely on the limit.
  f80 bound;
};

class RepeatedSum : public ::testing::TestWithParam<sum_case> {};

TEST_P(RepeatedSum, EndsWhereAdditionOneAtATimeEnds) {
  const sum_case& c = GetParam();
  const trepeated_sum expected = one_at_a_time(c.start, c.increment, c.limit, c.bound);
  const trepeated_sum walked = add_repeatedly(c.start, c.increment, c.limit, c.bound);
  EXPECT_EQ(walked.additions, expected.additions);
  EXPECT_EQ(walked.value, expected.value)
      << std::hexfloat << walked.value << " instead of " << expected.value;
}

constexpr f80 two_63 = 0x1p63L;
constexpr f80 two_64 = 0x1p64L;

// From -5000 by 100 the value reaches -1000 after 40 additions and stops, as the bound itself is
// not below the bound. In tie_that_sticks the unit is 1: 2^63 + 1.5 rounds to the even 2^63 + 2,
// then 2^63 + 2.5 rounds back to it, leaving one addition.
INSTANTIATE_TEST_SUITE_P(
    Walks, RepeatedSum,
    ::testing::Values(
        // Towards zero through twenty binades, each addition rounded to a coarser unit first.
        sum_case{"grid_line_from_far_left", -2.0e9L, 60.891234567890123L, unlimited, -1024},
        sum_case{"through_zero_and_away", -1.0e5L, 0.7L, unlimited, 1.0e5L},
        sum_case{"lands_on_the_bound", -5000, 100, unlimited, -1000},
        sum_case{"already_at_the_bound", -1000, 100, unlimited, -1000},
        sum_case{"upwards_by_count", 7.25L, 3.1L, 100000, no_bound},
        sum_case{"downwards_by_count", 1.0e6L, -60.891234567890123L, 30000, no_bound},
        // Line indices of 2^64 and more: adding one is a tie or nothing at all.
        sum_case{"index_across_two_64", -two_64 - 6, 1, 100, no_bound},
        sum_case{"index_down_across_two_64", two_64 + 10, -1, 50, no_bound},
        sum_case{"index_down_from_two_64", two_64, -1, 50, no_bound},
        sum_case{"index_too_large_to_change", -0x1p90L, 1, 1000, no_bound},
        // Ties between two multiples of the unit go to the even one.
        sum_case{"tie_from_an_odd_start", two_63 + 1, 1.5L, 10000, no_bound},
        sum_case{"tie_that_sticks", two_63 + 1, 0.5L, 10000, no_bound},
        sum_case{"negative_tie", -two_63 - 3, 2.5L, 10000, no_bound},
        sum_case{"increment_below_half_a_unit", -1.0e30L, 60, unlimited, -1024},
        sum_case{"below_the_normal_range", 0x1p-16440L, 0x1p-16444L, 100, no_bound},
        sum_case{"never_moves_from_infinity", -no_bound, 1, 100, no_bound}),
    [](const auto& row) { return row.param.name; });

}  // namespace
