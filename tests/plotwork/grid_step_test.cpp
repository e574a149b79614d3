/*
 * Checks how the distance between grid lines is chosen. nearest_1_2_5 rounds a positive number
 * down to 1, 2 or 5 times a power of ten, and get_step applies that rounding to the width of 150
 * pixels in units, 150 / scale. Results go through expect_close, which allows for the rounding of
 * powers of ten. Arguments that have no such value must end in an error: argument_error for
 * negative ones, constraint_error for zero, infinity and NaN.
 */
#include "plotwork/grid_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "float_80/nan.h"
#include "runtime/named_error.h"

namespace {

using plotwork::get_step;
using plotwork::nearest_1_2_5;

// Most powers of ten are not representable, and those of large exponents come from repeated
// squaring, which loses a few of the last bits; a step is its decimal value to 16 digits.
void expect_close(f80 actual, f80 expected) {
  // The bound is relative, so expected must be positive: a negative one would make the bound
  // negative and fail even an exact match. A NaN result fails too, because its comparison is
  // false.
  EXPECT_LE(std::fabs(actual - expected), 1e-16L * expected)
      << actual << " instead of " << expected;
}

struct rounding_down {
  f80 f;
  f80 result;
};

void PrintTo(const rounding_down& r, std::ostream* out) {
  *out << r.f;
}

class Nearest125 : public testing::TestWithParam<rounding_down> {};

TEST_P(Nearest125, IsTheLargestOneTwoFiveValueNotAboveTheArgument) {
  expect_close(nearest_1_2_5(GetParam().f), GetParam().result);
}

// The rows sit on both sides of the thresholds: 4.99 still gives 2 and 5 gives 5, while 9.99 gives
// 5 and 10 opens the next decade.
INSTANTIATE_TEST_SUITE_P(Plotwork, Nearest125,
                         testing::Values(rounding_down{1, 1}, rounding_down{1.99L, 1},
                                         rounding_down{2, 2}, rounding_down{4.99L, 2},
                                         rounding_down{5, 5}, rounding_down{9.99L, 5},
                                         rounding_down{10, 10}, rounding_down{0.03L, 0.02L},
                                         rounding_down{150, 100}, rounding_down{0.15L, 0.1L},
                                         rounding_down{7e-300L, 5e-300L},
                                         rounding_down{3.3e3000L, 2e3000L}));

TEST(Nearest125, RejectsZeroAndNegativeArguments) {
  EXPECT_THROW(nearest_1_2_5(0), runtime::constraint_error);
  // Negative zero counts as zero, not as a negative argument, hence the same error as the line
  // above.
  EXPECT_THROW(nearest_1_2_5(-0.0L), runtime::constraint_error);
  EXPECT_THROW(nearest_1_2_5(-1), runtime::argument_error);
  EXPECT_THROW(nearest_1_2_5(-std::numeric_limits<f80>::infinity()), runtime::argument_error);
}

TEST(Nearest125, RejectsArgumentsWithoutADecade) {
  EXPECT_THROW(nearest_1_2_5(std::numeric_limits<f80>::infinity()), runtime::constraint_error);
  EXPECT_THROW(nearest_1_2_5(float_80::nan()), runtime::constraint_error);
}

plotwork::tdrawing_params at_scale(f80 scale) {
  plotwork::tdrawing_params dp;
  dp.scale = scale;
  return dp;
}

struct scale_step {
  f80 scale;
  f80 step;
};

void PrintTo(const scale_step& s, std::ostream* out) {
  *out << "scale " << s.scale;
}

class GridStep : public testing::TestWithParam<scale_step> {};

TEST_P(GridStep, Brings150PixelsDownToAOneTwoFiveValue) {
  expect_close(get_step(at_scale(GetParam().scale)), GetParam().step);
}

// The last row divides 150 by 2e-4930, giving 7.5e4931, which still fits below the f80 maximum of
// about 1.19e4932 and comes down to 5e4931.
INSTANTIATE_TEST_SUITE_P(
    Plotwork, GridStep,
    testing::Values(scale_step{100, 1}, scale_step{30, 5}, scale_step{1000, 0.1L},
                    scale_step{75, 2}, scale_step{150, 1}, scale_step{1e-4000L, 1e4002L},
                    scale_step{1e4000L, 1e-3998L},
                    scale_step{std::numeric_limits<f80>::max(), 1e-4930L},
                    // Just above the smallest scale whose 150 pixels are finitely wide.
                    scale_step{2e-4930L, 5e4931L}));

// The widest gap between neighbouring 1-2-5 values is the factor 2.5 from 2 to 5, so rounding down
// keeps more than 150 / 2.5 = 60 pixels.
TEST(GridStep, KeepsGridLinesMoreThan60AndAtMost150PixelsApart) {
  for (int k = -300; k <= 300; ++k) {
    // Takes 37 scales per decade, from about 10^-8.1 to 10^8.1, so that widths all over a decade
    // are rounded.
    const f80 scale = std::pow(10.0L, k / 37.0L);
    const f80 spacing = get_step(at_scale(scale)) * scale;
    EXPECT_GT(spacing, 60) << "scale " << scale;
    EXPECT_LE(spacing, 150) << "scale " << scale;
  }
}

TEST(GridStep, FailsWhenThe150PixelsHaveNoFiniteWidth) {
  // 150 / scale overflows to infinity, whose logarithm has no 32-bit floor.
  EXPECT_THROW(get_step(at_scale(1e-4931L)), runtime::constraint_error);
  EXPECT_THROW(get_step(at_scale(std::numeric_limits<f80>::denorm_min())),
               runtime::constraint_error);
  EXPECT_THROW(get_step(at_scale(0)), runtime::constraint_error);
  EXPECT_THROW(get_step(at_scale(float_80::nan())), runtime::constraint_error);
  // 150 / -100 is a finite but negative width, so the error is the one for negative arguments.
  EXPECT_THROW(get_step(at_scale(-100)), runtime::argument_error);
}

}  // namespace
