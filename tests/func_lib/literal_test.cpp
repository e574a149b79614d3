/*
 * Checks the reader of number literals, func_lib::val, which takes a text, a position in it and a
 * variable for the result. A row gives the text, the kind of outcome and the number of characters
 * consumed, and the test checks how far the position moved as well as the value. Two further tests
 * cover a text whose indices do not start at 1 and one that has no terminator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "float_80/bits.h"
#include "func_lib/f80_parser.h"
#include "runtime/named_error.h"

namespace {

using float_80::from_bits;
using float_80::to_bits;
using func_lib::f80_parser::bounded_text;

enum class reading { value, some_nan, rejected, constraint_error };

// The text at the reader's position, followed by the terminator.
struct literal_case {
  const char* text;
  reading kind;
  // Counts sign, point and exponent characters too: "-.5e1" consumes 5. The cases that yield no
  // value leave it 0.
  std::int32_t consumed;
  f80 value;
};

void PrintTo(const literal_case& c, std::ostream* out) {
  *out << '"' << c.text << '"';
}

constexpr f80 infinity = std::numeric_limits<f80>::infinity();

class literal_reading : public ::testing::TestWithParam<literal_case> {};

TEST_P(literal_reading, ConsumesTheLiteralAndGivesItsValue) {
  const literal_case& c = GetParam();
  // Adding the character '\0' makes the terminator part of the string's length, so the reader
  // finds it inside the text's bounds.
  const std::string text = std::string(c.text) + '\0';
  std::int32_t position = 1;
  f80 v;
  switch (c.kind) {
    case reading::value:
      ASSERT_TRUE(func_lib::val({text, 1}, position, v));
      EXPECT_EQ(position, 1 + c.consumed);
      // Comparing bits tells -0 from 0 and catches an error of one unit in the last place.
      EXPECT_EQ(to_bits(v), to_bits(c.value));
      break;
    // For "0e5000" the zero meets an infinite power of ten. Only the fact of a NaN is checked, not
    // its bits.
    case reading::some_nan:
      ASSERT_TRUE(func_lib::val({text, 1}, position, v));
      EXPECT_EQ(position, 1 + c.consumed);
      EXPECT_TRUE(std::isnan(v));
      break;
    case reading::rejected:
      EXPECT_FALSE(func_lib::val({text, 1}, position, v));
      // A refused text must leave the position alone, so that a caller can try another reading
      // from the same place.
      EXPECT_EQ(position, 1);
      break;
    case reading::constraint_error:
      EXPECT_THROW(func_lib::val({text, 1}, position, v), runtime::constraint_error);
      EXPECT_EQ(position, 1);
      break;
  }
}

literal_case value(const char* text, std::int32_t consumed, f80 v) {
  return {text, reading::value, consumed, v};
}
literal_case rejected(const char* text) {
  return {text, reading::rejected, 0, 0};
}
literal_case overflowing(const char* text) {
  return {text, reading::constraint_error, 0, 0};
}

// The 64-bit significand holds 18446744073709551615 exactly, while 18446744073709551617, which is
// 2^64 + 1, rounds to 2^64. The exponent's magnitude may reach 2147483647; one more raises for
// either sign, even though -2147483648 fits in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Literals, literal_reading,
    ::testing::Values(
        value("0.1", 3, from_bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)), value("2.5", 3, 2.5L),
        value("0.25", 4, 0.25L),
        // Three units in the last place below the nearest f80: digit-by-digit accumulation.
        value("3.14159265358979323846", 22, from_bits(0x4000, 0xC90FDAA22168C232)),
        // The weight of place k is the k-fold rounded product 0.1 * 0.1 * ...: above the
        // nearest f80 to 10^-k by one unit in the last place at k = 3, by four at k = 20.
        value("0.001", 5, from_bits(0x3FF5, 0x83126E978D4FDF3C)),
        value("0.00000000000000000001", 22, from_bits(0x3FBC, 0xBCE5086492111AEF)),
        value("18446744073709551615", 20, from_bits(0x403E, 0xFFFFFFFFFFFFFFFF)),
        value("18446744073709551617", 20, from_bits(0x403F, 0x8000000000000000)),
        value(".5", 2, 0.5L), value("5.", 2, 5.0L), rejected("."), rejected("-"), rejected("-."),
        value("1.2.3", 3, 1.2L), value("12abc", 2, 12.0L), value("2,5", 1, 2.0L),
        value("1 5", 1, 1.0L), rejected(" 5"), rejected(",5"), value("1e5", 3, 100000.0L),
        value("1E5", 3, 100000.0L), value("1e+5", 4, 100000.0L), value("1e-2", 4, 1.0L / 100.0L),
        value("2e", 2, 2.0L), value("5E-", 3, 5.0L), value("1e5000", 6, infinity),
        value("1e-5000", 7, 0.0L), literal_case{"0e5000", reading::some_nan, 6, 0},
        value("1e2147483647", 12, infinity), overflowing("1e2147483648"),
        overflowing("1e-2147483648"), overflowing("1e99999999999"), rejected("E5"), rejected(".e5"),
        value("-2.5", 4, -2.5L), value("-0", 2, -0.0L), value("-.5e1", 5, -5.0L)));

TEST(literal_reading_in_context, UsesTheIndicesOfTheText) {
  // The explicit length 9 keeps the final '\0' in the view. Index 10 is 'a', so '-' is at 12 and
  // the four characters of "-2.5" end before the comma at 16.
  const bounded_text text{std::string_view("ab-2.5,x\0", 9), 10};
  std::int32_t position = 12;
  f80 v;
  ASSERT_TRUE(func_lib::val(text, position, v));
  EXPECT_EQ(position, 16);
  EXPECT_EQ(to_bits(v), to_bits(-2.5L));
}

TEST(literal_reading_in_context, ReadsNoByteOutsideTheText) {
  // The digits fill indices 1 and 2, so finding the end of the number means looking at index 3,
  // which is outside the text and must raise.
  const bounded_text unterminated{"12", 1};
  std::int32_t position = 1;
  f80 v;
  EXPECT_THROW(func_lib::val(unterminated, position, v), runtime::constraint_error);
  EXPECT_EQ(position, 1);
}

}  // namespace
