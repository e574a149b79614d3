/*
 * Checks the split of an f80 into a sign-and-exponent word and a 64-bit significand, and the way
 * back. One table pairs bits with ordinary literals and limits. It is read through to_bits, and
 * also built through from_bits during compilation and then read back. Further tests cover patterns
 * that no arithmetic yields, the printed form and the library's named constants.
 */
#include "float_80/bits.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <sstream>

#include "float_80/constants.h"

namespace {

using float_80::f80_bits;
using limits = std::numeric_limits<f80>;

// For example 0.1 is 1.6 * 2^-4, so its exponent word is 0x3FFF - 4 = 0x3FFB, and the leading 1 of
// the significand is stored explicitly as its top bit.
struct pattern {
  f80_bits bits;
  f80 value;
};

// Values whose bits the compiler's own literals and limits fix independently of bits.h.
constexpr pattern arithmetic_patterns[] = {
    {{0x3FFF, 0x8000000000000000}, 1.0L},
    {{0xC000, 0x8000000000000000}, -2.0L},
    {{0x3FFB, 0xCCCCCCCCCCCCCCCD}, 0.1L},
    {{0x0000, 0x0000000000000000}, 0.0L},
    {{0x8000, 0x0000000000000000}, -0.0L},
    {{0x0000, 0x0000000000000001}, limits::denorm_min()},
    {{0x8000, 0x7FFFFFFFFFFFFFFF}, -(limits::min() - limits::denorm_min())},
    {{0x0001, 0x8000000000000000}, limits::min()},
    {{0x7FFE, 0xFFFFFFFFFFFFFFFF}, limits::max()},
    {{0x7FFF, 0x8000000000000000}, limits::infinity()},
    {{0xFFFF, 0x8000000000000000}, -limits::infinity()},
};

// Being constexpr, this makes from_bits run inside the compiler: if it stops being usable in a
// constant expression, the build breaks rather than a test.
constexpr auto built_at_compile_time = [] {
  std::array<f80, std::size(arithmetic_patterns)> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = float_80::from_bits(arithmetic_patterns[i].bits.sign_exponent,
                                    arithmetic_patterns[i].bits.significand);
  }
  return values;
}();

TEST(Bits, ReadsTheFieldsOfKnownValues) {
  for (const pattern& p : arithmetic_patterns) {
    // Comparing bits instead of values tells -0.0 from 0.0, which are equal under ==.
    EXPECT_EQ(float_80::to_bits(p.value), p.bits);
  }
}

TEST(Bits, BuildsKnownValuesInConstantExpressions) {
  for (std::size_t i = 0; i < built_at_compile_time.size(); ++i) {
    EXPECT_EQ(float_80::to_bits(built_at_compile_time[i]), arithmetic_patterns[i].bits);
  }
}

// At run time any pattern survives, the ones without an arithmetic construction included.
TEST(Bits, RoundTripsEveryPatternAtRunTime) {
  const f80_bits patterns[] = {
      {0x3FFF, 0x8000000000000000},  // 1
      {0x0000, 0x0000000000000001},  // smallest denormal
      {0xFFFF, 0xC000000000000000},  // default NaN
      {0x7FFF, 0xC000000000000001},  // quiet NaN with a payload
      {0x7FFF, 0xA000000000000000},  // signalling NaN
      {0x3FFF, 0x4000000000000000},  // unnormal
      {0x0000, 0x8000000000000000},  // pseudo-denormal
  };
  for (const f80_bits& p : patterns) {
    EXPECT_EQ(float_80::to_bits(float_80::from_bits(p.sign_exponent, p.significand)), p);
  }
}

TEST(Bits, PrintsExponentAndSignificandInHex) {
  std::ostringstream out;
  // The second value shows the zero padding to four and sixteen digits.
  out << f80_bits{0x4000, 0xC90FDAA22168C235} << ' ' << f80_bits{0x0000, 0x1};
  EXPECT_EQ(out.str(), "0x4000:C90FDAA22168C235 0x0000:0000000000000001");
}

struct named_constant {
  const char* name;
  f80 value;
  f80_bits bits;
};

void PrintTo(const named_constant& c, std::ostream* out) {
  *out << c.name;
}

class NamedConstant : public testing::TestWithParam<named_constant> {};

TEST_P(NamedConstant, HasItsExactBits) {
  EXPECT_EQ(float_80::to_bits(GetParam().value), GetParam().bits);
}

// The pi family shares one significand and differs in the first word: halving lowers it by one,
// from 0x4000 to 0x3FFF to 0x3FFE, and the sign adds 0x8000. sqrt_epsilon is sqrt(2) * 2^-32, the
// root of 2^-63.
INSTANTIATE_TEST_SUITE_P(
    Float80, NamedConstant,
    testing::Values(
        named_constant{"sqrt_epsilon", float_80::sqrt_epsilon, {0x3FDF, 0xB504F333F9DE6484}},
        named_constant{"quarter_pi", float_80::quarter_pi, {0x3FFE, 0xC90FDAA22168C235}},
        named_constant{"half_pi", float_80::half_pi, {0x3FFF, 0xC90FDAA22168C235}},
        named_constant{"minus_half_pi", float_80::minus_half_pi, {0xBFFF, 0xC90FDAA22168C235}},
        named_constant{"pi", float_80::pi, {0x4000, 0xC90FDAA22168C235}}));

}  // namespace
