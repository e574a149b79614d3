/*
 * Checks the rounding of f80 values to 32-bit integers in two parameterised suites: one lists
 * values with the integer they must give, the other lists values that must raise constraint_error.
 */
#include "float_80/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "float_80/nan.h"
#include "runtime/named_error.h"

namespace {

struct rounding {
  f80 value;
  std::int32_t nearest;
};

void PrintTo(const rounding& r, std::ostream* out) {
  *out << r.value;
}

class ToInt32Rounds : public testing::TestWithParam<rounding> {};

TEST_P(ToInt32Rounds, ToTheNearestWithHalvesAwayFromZero) {
  EXPECT_EQ(float_80::to_int32(GetParam().value), GetParam().nearest);
}

// The neighbours of a half catch the shortcut of adding 0.5 and truncating: just below 0.5 the sum
// is a tie that rounds up to 1, while the right answer is 0. The last two rows are the outermost
// values that still round into range.
INSTANTIATE_TEST_SUITE_P(
    Float80, ToInt32Rounds,
    testing::Values(rounding{2.5L, 3}, rounding{-2.5L, -3}, rounding{0.5L, 1}, rounding{-0.5L, -1},
                    rounding{1.5L, 2}, rounding{-1.5L, -2}, rounding{::nextafterl(0.5L, 0), 0},
                    rounding{::nextafterl(-0.5L, 0), 0}, rounding{::nextafterl(2.5L, 0), 2},
                    rounding{2.4L, 2}, rounding{-2.6L, -3}, rounding{-0.0L, 0}, rounding{7.0L, 7},
                    rounding{::nextafterl(2147483647.5L, 0), 2147483647},
                    rounding{::nextafterl(-2147483648.5L, 0), -2147483647 - 1}));

class ToInt32Rejects : public testing::TestWithParam<f80> {};

TEST_P(ToInt32Rejects, RaisesConstraintError) {
  EXPECT_THROW(float_80::to_int32(GetParam()), runtime::constraint_error);
}

// Range is judged after rounding: 2147483647.5 would become 2147483648, one too many.
INSTANTIATE_TEST_SUITE_P(Float80, ToInt32Rejects,
                         testing::Values(2147483647.5L, -2147483648.5L, 1e10L, -1e10L,
                                         std::numeric_limits<f80>::infinity(),
                                         -std::numeric_limits<f80>::infinity(), float_80::nan()));

}  // namespace
