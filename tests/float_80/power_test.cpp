/*
 * Checks the power function down to the last bit, because its result depends on how the exponent
 * is split. One table settles zero, negative, unit and NaN operands, and a second follows the
 * split into an integer power, square roots and a remaining primitive power. Two loops then
 * compare the squaring shortcut with the general routine and test powers of ten against exact
 * products.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "call_case.h"
#include "float_80/bits.h"
#include "float_80/elementary_functions.h"
#include "float_80/nan.h"

namespace {

namespace ef = float_80::elementary_functions;

const f80 infinity = std::numeric_limits<f80>::infinity();

// The fraction 0.8 of 3 ** 2.8 in the order of its products: the integer power, the square
// root, the fourth root, then the primitive power of what is left.
f80 three_to_two_point_eight() {
  const f80 three = opaque(3.0L);
  // Subtracting step by step keeps the rounding error of 2.8L in the remainder of about 0.05.
  // Writing 0.05L instead could give a slightly different exponent and so different last bits.
  const f80 rest = 2.8L - 2 - 0.5L - 0.25L;
  // The factors multiply from left to right, each product rounding once, so reordering them may
  // break the bit comparison.
  return 9.0L * ::sqrtl(three) * ::sqrtl(::sqrtl(three)) * ::powl(three, rest);
}

class Power : public testing::TestWithParam<call_case> {};

TEST_P(Power, SettlesItsCaseAsDescribed) {
  expect_outcome(GetParam());
}

// Precedence is what these rows fix. A negative base raises even for exponent 0 or a whole
// exponent, and so does 0 ** 0. After that, exponent 0 gives 1 even for a NaN base, and a base of
// 0 or 1 settles the result even for a NaN exponent. Zero with a negative exponent is a pole and
// raises constraint_error.
INSTANTIATE_TEST_SUITE_P(
    SpecialCases, Power,
    testing::Values(
        call_case{"0 ** 0", [] { return ef::pow(0.0L, 0.0L); }, raises_argument_error},
        call_case{"-0 ** 0", [] { return ef::pow(-0.0L, 0.0L); }, raises_argument_error},
        call_case{"-2 ** 2", [] { return ef::pow(-2.0L, 2.0L); }, raises_argument_error},
        call_case{"-8 ** 3", [] { return ef::pow(-8.0L, 3.0L); }, raises_argument_error},
        call_case{"-2 ** 0", [] { return ef::pow(-2.0L, 0.0L); }, raises_argument_error},
        call_case{"-1e-300 ** 2", [] { return ef::pow(-1e-300L, 2.0L); }, raises_argument_error},
        call_case{"NaN ** 0", [] { return ef::pow(float_80::nan(), 0.0L); }, gives(1.0L)},
        call_case{"5 ** -0", [] { return ef::pow(5.0L, -0.0L); }, gives(1.0L)},
        call_case{"0 ** -1", [] { return ef::pow(0.0L, -1.0L); }, raises_constraint_error},
        call_case{"0 ** -0.5", [] { return ef::pow(0.0L, -0.5L); }, raises_constraint_error},
        call_case{"0 ** 2", [] { return ef::pow(0.0L, 2.0L); }, gives(0.0L)},
        call_case{"0 ** NaN", [] { return ef::pow(0.0L, float_80::nan()); }, gives(0.0L)},
        call_case{"1 ** NaN", [] { return ef::pow(1.0L, float_80::nan()); }, gives(1.0L)},
        call_case{"1 ** inf", [] { return ef::pow(1.0L, infinity); }, gives(1.0L)},
        call_case{"1.1 ** 1", [] { return ef::pow(1.1L, 1.0L); }, gives(1.1L)},
        call_case{"NaN ** 3", [] { return ef::pow(float_80::nan(), 3.0L); }, gives_nan},
        call_case{"3 ** NaN", [] { return ef::pow(3.0L, float_80::nan()); }, gives_nan}));

// Powers of 16 expose the split with exact numbers: 16 ** 2.75 is 256 * 4 * 2 = 2048, and the
// negative exponent gives its reciprocal. 2 ** 0.3 expects a single powl with no fourth root taken
// out, unlike 3 ** 2.8. The huge exponents end at the largest 32-bit integer, 2147483647, where
// the outcome is compared with powl directly; results out of range become infinity or zero without
// an error.
INSTANTIATE_TEST_SUITE_P(
    Algorithm, Power,
    testing::Values(
        call_case{"1.1 ** 2", [] { return ef::pow(1.1L, 2.0L); }, gives(1.1L * 1.1L)},
        call_case{"4 ** 0.5", [] { return ef::pow(4.0L, 0.5L); }, gives(2.0L)},
        call_case{"2 ** 0.5", [] { return ef::pow(2.0L, 0.5L); }, gives(::sqrtl(opaque(2.0L)))},
        call_case{"16 ** 1.5", [] { return ef::pow(16.0L, 1.5L); }, gives(64.0L)},
        call_case{"16 ** 2.25", [] { return ef::pow(16.0L, 2.25L); }, gives(512.0L)},
        call_case{"16 ** 2.75", [] { return ef::pow(16.0L, 2.75L); }, gives(2048.0L)},
        call_case{"16 ** -2.75", [] { return ef::pow(16.0L, -2.75L); }, gives(1.0L / 2048)},
        call_case{"1.5 ** 3", [] { return ef::pow(1.5L, 3.0L); }, gives(3.375L)},
        call_case{"3 ** 2.8", [] { return ef::pow(3.0L, 2.8L); },
                  gives(three_to_two_point_eight())},
        call_case{"3 ** -2.8", [] { return ef::pow(3.0L, -2.8L); },
                  gives(1.0L / three_to_two_point_eight())},
        call_case{"2 ** 0.3", [] { return ef::pow(2.0L, 0.3L); },
                  gives(::powl(opaque(2.0L), 0.3L))},
        call_case{"2 ** -1", [] { return ef::pow(2.0L, -1.0L); }, gives(0.5L)},
        call_case{"10 ** -1", [] { return ef::pow(10.0L, -1.0L); },
                  gives(::powl(opaque(10.0L), -1.0L))},
        call_case{"1.5 ** 2147483646", [] { return ef::pow(1.5L, 2147483646.0L); },
                  gives(infinity)},
        call_case{"1.5 ** -2147483646", [] { return ef::pow(1.5L, -2147483646.0L); }, gives(0.0L)},
        call_case{"2 ** 2147483647", [] { return ef::pow(2.0L, 2147483647.0L); },
                  gives(::powl(opaque(2.0L), 2147483647.0L))},
        call_case{"2 ** -2147483647", [] { return ef::pow(2.0L, -2147483647.0L); },
                  gives(::powl(opaque(2.0L), -2147483647.0L))}));

// The square is taken inline before the general algorithm: both give the same bits for every
// base that is not negative, zeros, the unit, extremes and NaN included.
TEST(Power, SquareInlineIsTheGeneralAlgorithmsSquare) {
  const f80 bases[] = {0.0L,
                       -0.0L,
                       1.0L,
                       3.0L,
                       1.1L,
                       1e-2500L,
                       1e2500L,
                       infinity,
                       0x1p-16445L,
                       float_80::nan(),
                       std::numeric_limits<f80>::max()};
  for (const f80 base : bases) {
    // The trace is only a hint: as a double, 1e2500 and the largest f80 both show as infinity, and
    // the tiny bases show as zero.
    SCOPED_TRACE(static_cast<double>(base));
    // Bits are compared because a NaN never equals itself. Squaring 1e2500 overflows and squaring
    // 1e-2500 underflows, so both ends of the range are covered.
    EXPECT_EQ(float_80::to_bits(ef::pow(opaque(base), opaque(2.0L))),
              float_80::to_bits(ef::pow_beyond_square(opaque(base), 2.0L)));
  }
}

// 10^27 is 5^27 * 2^27, and 5^27 is about 7.5e18, which fits in 64 bits, while 5^28 does not. The
// running product is therefore exact, and its reciprocal is rounded just once. The loop starts at
// 2 because 10 ** -1 is held to powl in the table above.
TEST(Power, OfTenIsExactForIntegralExponentsUpTo27) {
  f80 exact = 10.0L;  // every power of ten up to 10^27 fits the significand
  for (int k = 2; k <= 27; ++k) {
    exact *= 10;
    EXPECT_EQ(float_80::to_bits(ef::pow(10.0L, k)), float_80::to_bits(exact)) << k;
    EXPECT_EQ(float_80::to_bits(ef::pow(10.0L, -k)), float_80::to_bits(1.0L / exact)) << k;
  }
  // Checks the end of the loop against a literal, independently of the running product.
  EXPECT_EQ(float_80::to_bits(ef::pow(10.0L, 27)), float_80::to_bits(1e27L));
  EXPECT_EQ(float_80::to_bits(ef::pow(10.0L, 1)), float_80::to_bits(10.0L));
  EXPECT_EQ(float_80::to_bits(ef::pow(10.0L, 0)), float_80::to_bits(1.0L));
}

}  // namespace
