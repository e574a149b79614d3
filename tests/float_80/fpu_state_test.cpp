#include "float_80/fpu_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "float_80/f80.h"

namespace {

// Read by this unit's own static initialisation, which has the default priority.
const std::uint16_t control_word_at_static_initialisation = float_80::stored_control_word();

TEST(FpuState, ControlWordIsExtendedNearestMasked) {
  EXPECT_EQ(float_80::stored_control_word(), 0x037F);
  EXPECT_EQ(control_word_at_static_initialisation, 0x037F);
}

TEST(FpuState, ArithmeticKeepsSixtyFourSignificantBits) {
  volatile f80 last_bit = ::ldexpl(1.0L, -63);
  volatile f80 below_last_bit = ::ldexpl(1.0L, -64);
  EXPECT_NE(1.0L + last_bit, 1.0L);
  // A tie rounds to the even neighbour.
  EXPECT_EQ(1.0L + below_last_bit, 1.0L);
}

TEST(FpuState, MaskedExceptionsGiveInfinitiesAndNaN) {
  const f80 infinity = std::numeric_limits<f80>::infinity();
  volatile f80 zero = 0.0L;
  volatile f80 huge = ::ldexpl(1.0L, 16000);
  EXPECT_EQ(1.0L / zero, infinity);
  EXPECT_EQ(-1.0L / zero, -infinity);
  EXPECT_EQ(huge * huge, infinity);
  EXPECT_TRUE(std::isnan(zero / zero));
}

}  // namespace
