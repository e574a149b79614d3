/*
 * Checks the elementary functions case by case. Each row holds a label, a call and an outcome, and
 * one parameterised test hands every row to expect_outcome. An outcome is an exact bit pattern,
 * some NaN, or one of two errors: argument errors for inputs outside the domain, constraint errors
 * for poles. Where a result comes from libm, the expected value repeats the same primitive on an
 * opaque argument, so even the last bit must agree. Two separate tests at the end look closely at
 * pi and at the poles of the tangent.
 */
#include "float_80/elementary_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "call_case.h"
#include "float_80/bits.h"
#include "float_80/constants.h"
#include "float_80/nan.h"
#include "runtime/named_error.h"

namespace {

namespace ef = float_80::elementary_functions;
using float_80::half_pi;
using float_80::minus_half_pi;
using float_80::pi;
using float_80::quarter_pi;
using float_80::sqrt_epsilon;

const f80 infinity = std::numeric_limits<f80>::infinity();
// Needed as an expectation of its own because results are compared by bits, where a lost sign on
// zero counts as a failure.
const f80 minus_zero = -0.0L;

// The suites below all instantiate this one fixture, so a new function needs only a table of rows.
// The lambdas must stay free of captures, since call_case stores a plain function pointer.
class ElementaryFunction : public testing::TestWithParam<call_case> {};

TEST_P(ElementaryFunction, SettlesItsCaseAsDescribed) {
  expect_outcome(GetParam());
}

// Negative zero is not treated as negative: it comes back with its sign, while -1e-30 raises
// however close to zero it lies.
INSTANTIATE_TEST_SUITE_P(
    Sqrt, ElementaryFunction,
    testing::Values(
        call_case{"sqrt(-1e-30)", [] { return ef::sqrt(-1e-30L); }, raises_argument_error},
        call_case{"sqrt(-inf)", [] { return ef::sqrt(-infinity); }, raises_argument_error},
        call_case{"sqrt(-0)", [] { return ef::sqrt(-0.0L); }, gives(minus_zero)},
        call_case{"sqrt(+0)", [] { return ef::sqrt(0.0L); }, gives(0.0L)},
        call_case{"sqrt(6.25)", [] { return ef::sqrt(6.25L); }, gives(2.5L)},
        call_case{"sqrt(2)", [] { return ef::sqrt(2.0L); }, gives(::sqrtl(opaque(2.0L)))},
        call_case{"sqrt(NaN)", [] { return ef::sqrt(float_80::nan()); }, gives_nan}));

// Zero of either sign is a pole and raises constraint_error, unlike a negative argument, which
// raises argument_error.
INSTANTIATE_TEST_SUITE_P(
    Log, ElementaryFunction,
    testing::Values(call_case{"log(-1)", [] { return ef::log(-1.0L); }, raises_argument_error},
                    call_case{"log(0)", [] { return ef::log(0.0L); }, raises_constraint_error},
                    call_case{"log(-0)", [] { return ef::log(-0.0L); }, raises_constraint_error},
                    call_case{"log(1)", [] { return ef::log(1.0L); }, gives(0.0L)},
                    call_case{"log(10)", [] { return ef::log(10.0L); },
                              gives(::logl(opaque(10.0L)))},
                    call_case{"log(NaN)", [] { return ef::log(float_80::nan()); }, gives_nan}));

// The rows with two things wrong fix the order of the checks. log(0, 1) and log(0, -2) raise
// argument_error, so a bad base wins over the pole at zero, which shows only with a good base, as
// in log(0, 2). An argument of 1 gives zero even for a NaN base. The general case is a quotient of
// two rounded logarithms, so log(1000, 10) is held to that quotient and not to 3.
INSTANTIATE_TEST_SUITE_P(
    LogToBase, ElementaryFunction,
    testing::Values(
        call_case{"log(-1, 2)", [] { return ef::log(-1.0L, 2.0L); }, raises_argument_error},
        call_case{"log(-1, 1)", [] { return ef::log(-1.0L, 1.0L); }, raises_argument_error},
        call_case{"log(8, 0)", [] { return ef::log(8.0L, 0.0L); }, raises_argument_error},
        call_case{"log(8, -2)", [] { return ef::log(8.0L, -2.0L); }, raises_argument_error},
        call_case{"log(8, 1)", [] { return ef::log(8.0L, 1.0L); }, raises_argument_error},
        call_case{"log(0, 1)", [] { return ef::log(0.0L, 1.0L); }, raises_argument_error},
        call_case{"log(0, -2)", [] { return ef::log(0.0L, -2.0L); }, raises_argument_error},
        call_case{"log(0, 2)", [] { return ef::log(0.0L, 2.0L); }, raises_constraint_error},
        call_case{"log(1, 10)", [] { return ef::log(1.0L, 10.0L); }, gives(0.0L)},
        call_case{"log(1, 0.5)", [] { return ef::log(1.0L, 0.5L); }, gives(0.0L)},
        call_case{"log(1, NaN)", [] { return ef::log(1.0L, float_80::nan()); }, gives(0.0L)},
        call_case{"log(1000, 10)", [] { return ef::log(1000.0L, 10.0L); },
                  gives(::logl(opaque(1000.0L)) / ::logl(opaque(10.0L)))},
        call_case{"log(8, NaN)", [] { return ef::log(8.0L, float_80::nan()); }, gives_nan}));

// Overflow and underflow raise nothing here: exp(100000) is about 10^43429, far above the largest
// f80 of about 10^4932, and gives infinity, while its mirror gives positive zero.
INSTANTIATE_TEST_SUITE_P(
    Exp, ElementaryFunction,
    testing::Values(call_case{"exp(0)", [] { return ef::exp(0.0L); }, gives(1.0L)},
                    call_case{"exp(-0)", [] { return ef::exp(-0.0L); }, gives(1.0L)},
                    call_case{"exp(1)", [] { return ef::exp(1.0L); }, gives(::expl(opaque(1.0L)))},
                    call_case{"exp(100000)", [] { return ef::exp(100000.0L); }, gives(infinity)},
                    call_case{"exp(-100000)", [] { return ef::exp(-100000.0L); }, gives(0.0L)},
                    call_case{"exp(NaN)", [] { return ef::exp(float_80::nan()); }, gives_nan}));

// 1e-10 lies below sqrt_epsilon, about 3.3e-10, and must come back unchanged. The cubic term it
// leaves out is x*x/6 of the value, about 1.7e-21, too small to reach the last bit. Negative zero
// keeps its sign on the same grounds.
INSTANTIATE_TEST_SUITE_P(
    Sin, ElementaryFunction,
    testing::Values(call_case{"sin(1e-10)", [] { return ef::sin(1e-10L); }, gives(1e-10L)},
                    call_case{"sin(-1e-10)", [] { return ef::sin(-1e-10L); }, gives(-1e-10L)},
                    call_case{"sin(-0)", [] { return ef::sin(-0.0L); }, gives(minus_zero)},
                    call_case{"sin(sqrt_epsilon)", [] { return ef::sin(sqrt_epsilon); },
                              gives(::sinl(opaque(sqrt_epsilon)))},
                    call_case{"sin(1)", [] { return ef::sin(1.0L); }, gives(::sinl(opaque(1.0L)))},
                    call_case{"sin(NaN)", [] { return ef::sin(float_80::nan()); }, gives_nan}));

// The sqrt_epsilon row shows that the shortcut to 1 must stop short of that bound. There x*x/2 is
// about 2^-64, exactly the spacing of f80 values just below 1, so the cosine is already one step
// under 1. For 1e-10 the same term is about 5e-21 and vanishes in rounding.
INSTANTIATE_TEST_SUITE_P(
    Cos, ElementaryFunction,
    testing::Values(call_case{"cos(0)", [] { return ef::cos(0.0L); }, gives(1.0L)},
                    call_case{"cos(-0)", [] { return ef::cos(-0.0L); }, gives(1.0L)},
                    call_case{"cos(1e-10)", [] { return ef::cos(1e-10L); }, gives(1.0L)},
                    call_case{"cos(-1e-10)", [] { return ef::cos(-1e-10L); }, gives(1.0L)},
                    call_case{"cos(sqrt_epsilon)", [] { return ef::cos(sqrt_epsilon); },
                              gives(::cosl(opaque(sqrt_epsilon)))},
                    call_case{"cos(1)", [] { return ef::cos(1.0L); }, gives(::cosl(opaque(1.0L)))},
                    call_case{"cos(NaN)", [] { return ef::cos(float_80::nan()); }, gives_nan}));

// The pole is recognised at the f80 nearest to pi/2, of either sign. The row through arctan
// reaches the same value because multiplying by 4 and halving are exact, so a pi computed by a
// user of the library meets the pole too.
INSTANTIATE_TEST_SUITE_P(
    Tan, ElementaryFunction,
    testing::Values(
        call_case{"tan(1e-10)", [] { return ef::tan(1e-10L); }, gives(1e-10L)},
        call_case{"tan(pi/2)", [] { return ef::tan(half_pi); }, raises_constraint_error},
        call_case{"tan(-pi/2)", [] { return ef::tan(minus_half_pi); }, raises_constraint_error},
        call_case{"tan(4 arctan(1, 1) / 2)", [] { return ef::tan(4 * ef::arctan(1.0L, 1.0L) / 2); },
                  raises_constraint_error},
        call_case{"tan(1)", [] { return ef::tan(1.0L); }, gives(::tanl(opaque(1.0L)))},
        call_case{"tan(NaN)", [] { return ef::tan(float_80::nan()); }, gives_nan}));

// Both zeros raise instead of giving a signed infinity. For 1e-12 the plain reciprocal is
// expected, since the next term of the series, x/3, is far below the last bit of 1e12.
INSTANTIATE_TEST_SUITE_P(
    Cot, ElementaryFunction,
    testing::Values(
        call_case{"cot(0)", [] { return ef::cot(0.0L); }, raises_constraint_error},
        call_case{"cot(-0)", [] { return ef::cot(-0.0L); }, raises_constraint_error},
        call_case{"cot(1e-12)", [] { return ef::cot(1e-12L); }, gives(1.0L / 1e-12L)},
        call_case{"cot(-1e-12)", [] { return ef::cot(-1e-12L); }, gives(1.0L / -1e-12L)},
        call_case{"cot(1)", [] { return ef::cot(1.0L); }, gives(1.0L / ::tanl(opaque(1.0L)))},
        call_case{"cot(NaN)", [] { return ef::cot(float_80::nan()); }, gives_nan}));

// The domain ends at exactly 1 and -1, where the results must be the named constants bit for bit.
// One ten-millionth beyond them is already an argument error, not a NaN.
INSTANTIATE_TEST_SUITE_P(
    Arcsin, ElementaryFunction,
    testing::Values(
        call_case{"arcsin(1.0000001)", [] { return ef::arcsin(1.0000001L); },
                  raises_argument_error},
        call_case{"arcsin(-1.0000001)", [] { return ef::arcsin(-1.0000001L); },
                  raises_argument_error},
        call_case{"arcsin(1e-10)", [] { return ef::arcsin(1e-10L); }, gives(1e-10L)},
        call_case{"arcsin(1)", [] { return ef::arcsin(1.0L); }, gives(half_pi)},
        call_case{"arcsin(-1)", [] { return ef::arcsin(-1.0L); }, gives(minus_half_pi)},
        call_case{"arcsin(0.5)", [] { return ef::arcsin(0.5L); }, gives(::asinl(opaque(0.5L)))},
        call_case{"arcsin(NaN)", [] { return ef::arcsin(float_80::nan()); }, gives_nan}));

// Small arguments are subtracted from half_pi instead of being passed to libm, and -0 gives
// half_pi as well. The result at 1 is a positive zero.
INSTANTIATE_TEST_SUITE_P(
    Arccos, ElementaryFunction,
    testing::Values(
        call_case{"arccos(1.0000001)", [] { return ef::arccos(1.0000001L); },
                  raises_argument_error},
        call_case{"arccos(-1.0000001)", [] { return ef::arccos(-1.0000001L); },
                  raises_argument_error},
        call_case{"arccos(1e-10)", [] { return ef::arccos(1e-10L); }, gives(half_pi - 1e-10L)},
        call_case{"arccos(-0)", [] { return ef::arccos(-0.0L); }, gives(half_pi)},
        call_case{"arccos(1)", [] { return ef::arccos(1.0L); }, gives(0.0L)},
        call_case{"arccos(-1)", [] { return ef::arccos(-1.0L); }, gives(pi)},
        call_case{"arccos(0.5)", [] { return ef::arccos(0.5L); }, gives(::acosl(opaque(0.5L)))},
        call_case{"arccos(-0.5)", [] { return ef::arccos(-0.5L); }, gives(::acosl(opaque(-0.5L)))},
        call_case{"arccos(NaN)", [] { return ef::arccos(float_80::nan()); }, gives_nan}));

// Expected values mirror the reduction: arctangent of the smaller magnitude over the larger, taken
// from half_pi if the first argument is the larger, then from pi if the second is negative, and
// the first argument's sign last. For arctan(-2, -1) that is 0.4636, then 1.1071, then 2.0344,
// then -2.0344. Regrouping these subtractions may change the last bit. The sign of a zero first
// argument matters only on the negative side: arctan(-0, 1) gives +0, but arctan(-0, -1) gives
// -pi.
INSTANTIATE_TEST_SUITE_P(
    Arctan, ElementaryFunction,
    testing::Values(
        call_case{"arctan(0, 0)", [] { return ef::arctan(0.0L, 0.0L); }, raises_argument_error},
        call_case{"arctan(-0, -0)", [] { return ef::arctan(-0.0L, -0.0L); }, raises_argument_error},
        call_case{"arctan(1, 0)", [] { return ef::arctan(1.0L, 0.0L); }, gives(half_pi)},
        call_case{"arctan(-1, 0)", [] { return ef::arctan(-1.0L, 0.0L); }, gives(minus_half_pi)},
        call_case{"arctan(0, 1)", [] { return ef::arctan(0.0L, 1.0L); }, gives(0.0L)},
        call_case{"arctan(-0, 1)", [] { return ef::arctan(-0.0L, 1.0L); }, gives(0.0L)},
        call_case{"arctan(0, -1)", [] { return ef::arctan(0.0L, -1.0L); }, gives(pi)},
        call_case{"arctan(-0, -1)", [] { return ef::arctan(-0.0L, -1.0L); }, gives(-pi)},
        call_case{"arctan(1, 1)", [] { return ef::arctan(1.0L, 1.0L); }, gives(quarter_pi)},
        call_case{"arctan(1)", [] { return ef::arctan(1.0L); }, gives(quarter_pi)},
        call_case{"arctan(-3, -3)", [] { return ef::arctan(-3.0L, -3.0L); },
                  gives(-(pi - quarter_pi))},
        call_case{"arctan(1e-12, 1)", [] { return ef::arctan(1e-12L); }, gives(1e-12L)},
        call_case{"arctan(1, 1e-12)", [] { return ef::arctan(1.0L, 1e-12L); },
                  gives(half_pi - 1e-12L)},
        call_case{"arctan(0.5, 1)", [] { return ef::arctan(0.5L); }, gives(::atanl(opaque(0.5L)))},
        call_case{"arctan(2, 1)", [] { return ef::arctan(2.0L); },
                  gives(half_pi - ::atanl(opaque(0.5L)))},
        call_case{"arctan(-0.5, 1)", [] { return ef::arctan(-0.5L); },
                  gives(-::atanl(opaque(0.5L)))},
        call_case{"arctan(0.5, -1)", [] { return ef::arctan(0.5L, -1.0L); },
                  gives(pi - ::atanl(opaque(0.5L)))},
        call_case{"arctan(-2, -1)", [] { return ef::arctan(-2.0L, -1.0L); },
                  gives(-(pi - (half_pi - ::atanl(opaque(0.5L)))))},
        call_case{"arctan(1, NaN)", [] { return ef::arctan(1.0L, float_80::nan()); }, gives_nan},
        call_case{"arctan(NaN, 1)", [] { return ef::arctan(float_80::nan()); }, gives_nan}));

// The outcomes are those of arctan with its arguments exchanged: arccot(2, -1) equals arctan(-1,
// 2), hence the negative angle. With the second argument left out, arccot(-1) lands at three
// quarters of pi, not at minus a quarter.
INSTANTIATE_TEST_SUITE_P(
    Arccot, ElementaryFunction,
    testing::Values(
        call_case{"arccot(0, 1)", [] { return ef::arccot(0.0L, 1.0L); }, gives(half_pi)},
        call_case{"arccot(0)", [] { return ef::arccot(0.0L); }, gives(half_pi)},
        call_case{"arccot(1)", [] { return ef::arccot(1.0L); }, gives(quarter_pi)},
        call_case{"arccot(-1)", [] { return ef::arccot(-1.0L); }, gives(pi - quarter_pi)},
        call_case{"arccot(2, -1)", [] { return ef::arccot(2.0L, -1.0L); },
                  gives(-::atanl(opaque(0.5L)))},
        call_case{"arccot(0, 0)", [] { return ef::arccot(0.0L, 0.0L); }, raises_argument_error}));

// Multiplying by 4 only raises the exponent by two, from 0x3FFE to 0x4000, so any deviation here
// comes from arctan itself.
TEST(Arctan, FourTimesTheUnitDiagonalIsExactlyPi) {
  // The parentheses around the braced value keep the macro from splitting it at its comma.
  EXPECT_EQ(float_80::to_bits(4 * ef::arctan(1.0L, 1.0L)),
            (float_80::f80_bits{0x4000, 0xC90FDAA22168C235}));
}

// Only the exact f80 pole may raise. The true pi/2 is not an f80 value, so the tangent next to it
// is finite.
TEST(Tan, NeighboursOfThePoleGiveLargeFiniteValues) {
  for (const f80 pole : {half_pi, minus_half_pi}) {
    // Aiming at 2 * pole moves away from zero for both signs of the pole, so the pair covers both
    // sides.
    for (const f80 neighbour : {::nextafterl(pole, 0), ::nextafterl(pole, 2 * pole)}) {
      const f80 value = ef::tan(neighbour);
      EXPECT_TRUE(std::isfinite(value)) << neighbour;
      // The sign flips across the pole, hence the magnitude. One step there is 2^-63, about
      // 1.1e-19, which puts the tangent near 1e19 and leaves room above the limit.
      EXPECT_GT(::fabsl(value), 1e18L) << neighbour;
    }
  }
}

}  // namespace
