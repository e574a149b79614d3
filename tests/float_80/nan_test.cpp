/*
 * Pins the library's NaN to one bit pattern, in memory and through to_bits, during static
 * initialisation as well as later, and checks that it compares as unordered.
 */
#include "float_80/nan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "float_80/bits.h"

namespace {

const float_80::f80_bits default_nan{0xFFFF, 0xC000000000000000};

// Read by this unit's own static initialisation, which has the default priority.
const float_80::f80_bits nan_at_static_initialisation = float_80::to_bits(float_80::nan());

TEST(Nan, HasTheBytesOfTheDefaultNaN) {
  std::array<unsigned char, 10> bytes;
  const f80 value = float_80::nan();
  // Only ten bytes carry the value; the rest of an f80 object is padding with no fixed content.
  // The order is little-endian: significand first, sign and exponent last.
  std::memcpy(bytes.data(), &value, bytes.size());
  const std::array<unsigned char, 10> expected{0x00, 0x00, 0x00, 0x00, 0x00,
                                               0x00, 0x00, 0xC0, 0xFF, 0xFF};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(float_80::to_bits(float_80::cnan), default_nan);
}

TEST(Nan, IsReadyForOtherUnitsStaticInitialisers) {
  EXPECT_EQ(nan_at_static_initialisation, default_nan);
}

TEST(Nan, ComparesUnequalToItself) {
  const f80 value = float_80::nan();
  EXPECT_FALSE(value == value);
  EXPECT_FALSE(value < 0 || value >= 0);
}

}  // namespace
