/*
 * Checks the text f80_to_str gives a number on a grid label. Values within a relative 1e-15 of a
 * whole number read as integers up to 2147483647 in magnitude, other values as fixed decimals of
 * at most 18 significant digits, and those too large or too small for that with an exponent. The
 * LabelText suites compare single values with literal texts. GridLabels instead takes a step from
 * get_step, multiplies it by small indices and compares the labels with decimal, which builds the
 * expected text from integers and so has no rounding of its own.
 */
#include "plotwork/label_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "float_80/bits.h"
#include "float_80/nan.h"
#include "plotwork/grid_step.h"

namespace {

using plotwork::f80_to_str;

constexpr f80 infinity = std::numeric_limits<f80>::infinity();
// The f80 nearest to 10^-20: the largest magnitude still written with an exponent.
constexpr f80 nearest_1e_20 = float_80::from_bits(0x3FBC, 0xBCE5086492111AEB);

struct label {
  f80 value;
  const char* text;
};

// The bits are printed too, because neighbouring values such as nearest_1e_20 and its successor
// look the same in the stream's default precision.
void PrintTo(const label& l, std::ostream* out) {
  *out << float_80::to_bits(l.value) << " (" << l.value << ")";
}

class LabelText : public testing::TestWithParam<label> {};

TEST_P(LabelText, Reads) {
  EXPECT_EQ(f80_to_str(GetParam().value), GetParam().text);
}

// The tolerance grows with the value: 1e6 + 0.9e-9 is off by 0.9e-15 of its size and reads as
// 1000000, while 1e6 + 2e-9 in the Fixed suite is off by 2e-15 and keeps its decimals. Negative
// zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Integers, LabelText,
    testing::Values(label{0, "0"}, label{-0.0L, "0"}, label{5, "5"}, label{10, "10"},
                    label{100, "100"}, label{-20, "-20"}, label{2147483647, "2147483647"},
                    label{-2147483647, "-2147483647"},
                    // Within the relative tolerance of 1e-15 of a whole number.
                    label{2.9999999999999999L, "3"}, label{-2.9999999999999999L, "-3"},
                    label{1 + 0.9e-15L, "1"}, label{1e6L + 0.9e-9L, "1000000"}));

// 1e-12 / 3 has twelve zeros after the point, which leaves 17 of the 29 decimals for its digits.
// The successor of nearest_1e_20 differs from 10^-20 far beyond the 29th decimal, so it reads as
// exactly that power, without trailing zeros.
INSTANTIATE_TEST_SUITE_P(
    Fixed, LabelText,
    testing::Values(label{0.5L, "0.5"}, label{-0.25L, "-0.25"}, label{1.5L, "1.5"},
                    label{1 + 1.1e-15L, "1.0000000000000011"},
                    label{1e6L + 2e-9L, "1000000.000000002"},
                    // 18 significant digits, not the whole binary expansion.
                    label{0.3L, "0.3"}, label{0.1L * 3, "0.3"},
                    label{1 / 3.0L, "0.333333333333333333"},
                    label{-2 / 3.0L, "-0.666666666666666667"}, label{123456.789L, "123456.789"},
                    // A small value keeps only the digits within the 29 decimals, rounded.
                    label{1e-12L / 3, "0.00000000000033333333333333333"},
                    label{2e-13L / 3, "0.00000000000006666666666666667"},
                    label{std::nextafter(nearest_1e_20, infinity), "0.00000000000000000001"},
                    label{-1.5e-20L, "-0.000000000000000000015"},
                    // The widest fixed texts: nine integer digits, or eight and the sign.
                    label{999999999.5L, "999999999.5"}, label{-99999999.5L, "-99999999.5"}));

// Whole numbers change to this form right after 2147483647. The exponent has a sign and at least
// two digits, and the mantissa is cut to 18 significant digits with trailing zeros dropped.
INSTANTIATE_TEST_SUITE_P(
    Exponent, LabelText,
    testing::Values(label{2147483648.0L, "2.147483648E+09"}, label{3e9L, "3E+09"},
                    label{2.5e9L, "2.5E+09"}, label{-3e9L, "-3E+09"},
                    label{2147483647.25L, "2.14748364725E+09"},
                    label{-2147483647.5L, "-2.1474836475E+09"}, label{1e-25L, "1E-25"},
                    label{1e-21L, "1E-21"}, label{-1.5e-21L, "-1.5E-21"},
                    label{nearest_1e_20, "1E-20"}, label{1e4000L, "1E+4000"},
                    label{std::numeric_limits<f80>::max(), "1.18973149535723177E+4932"},
                    label{std::numeric_limits<f80>::denorm_min(), "3.6451995318824746E-4951"}));

// The sign of a NaN is dropped, that of an infinity is kept.
INSTANTIATE_TEST_SUITE_P(NotFinite, LabelText,
                         testing::Values(label{float_80::nan(), "NaN"},
                                         label{-float_80::nan(), "NaN"}, label{infinity, "Inf"},
                                         label{-infinity, "-Inf"}));

// Non-integral values that the fixed form cannot hold in 39 characters (ten integer digits, or
// nine and the sign) take the exponent form.
INSTANTIATE_TEST_SUITE_P(PastTheFixedForm, LabelText,
                         testing::Values(label{1000000000.5L, "1.0000000005E+09"},
                                         label{-100000000.5L, "-1.000000005E+08"},
                                         label{-1234567890.5L, "-1.2345678905E+09"},
                                         label{2147483646.5L, "2.1474836465E+09"},
                                         label{-2147483646.5L, "-2.1474836465E+09"},
                                         label{1234567890.123456789L, "1.23456789012345679E+09"}));

// n times 10^power as a decimal without trailing zeros: what a grid label must read.
std::string decimal(long long n, int power) {
  std::string digits = std::to_string(std::llabs(n));
  // Without this return, zero with a positive power would read as a row of zeros, such as "00000"
  // for power 4.
  if (n == 0) {
    return digits;
  }
  if (power >= 0) {
    digits.append(power, '0');
  } else {
    const std::size_t decimals = -power;
    // Pads so that one digit is left before the point: 5 with power -2 becomes "005", then "0.05".
    if (digits.size() <= decimals) {
      digits.insert(0, decimals + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - decimals, ".");
    // The search for a digit other than 0 stops at the point at the latest, so zeros of the
    // integer part survive: 10 with power -1 goes from "1.0" to "1." and, with the point removed
    // below, to "1".
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') {
      digits.pop_back();
    }
  }
  // The sign comes last so that the padding and the position of the point count digits alone.
  return (n < 0 ? "-" : "") + digits;
}

struct grid {
  f80 scale;
  int mantissa;  // the step is mantissa times 10^power
  int power;
};

void PrintTo(const grid& g, std::ostream* out) {
  *out << "scale " << g.scale;
}

class GridLabels : public testing::TestWithParam<grid> {};

TEST_P(GridLabels, ReadAsTheDecimalMultiplesOfTheStep) {
  plotwork::tdrawing_params dp;
  dp.scale = GetParam().scale;
  const f80 step = plotwork::get_step(dp);
  for (int k = -10; k <= 10; ++k) {
    // The step and its product with k are rounded, so three times 0.1 need not be the f80 nearest
    // to 0.3; the label must still read "0.3".
    EXPECT_EQ(f80_to_str(step * k), decimal(k * GetParam().mantissa, GetParam().power))
        << "index " << k;
  }
}

// The mantissa and power restate what get_step yields: at scale 0.003, 150 pixels are 50000 units,
// so 5 and 4. The multiples must stay within the integer and fixed forms, since decimal writes no
// exponent; the largest, 10 times 10^8, is below 2147483647.
INSTANTIATE_TEST_SUITE_P(Plotwork, GridLabels,
                         testing::Values(grid{1000, 1, -1}, grid{500, 2, -1}, grid{300, 5, -1},
                                         grid{3000, 5, -2}, grid{1e5L, 1, -3}, grid{7e6L, 2, -5},
                                         grid{1e17L, 1, -15}, grid{3e19L, 5, -18}, grid{100, 1, 0},
                                         grid{30, 5, 0}, grid{0.003L, 5, 4}, grid{1e-6L, 1, 8}));

}  // namespace
