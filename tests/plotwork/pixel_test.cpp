/*
 * Checks that to_pixel rounds to the nearest integer, halves away from zero, and throws
 * constraint_error for NaN, infinity and values too large.
 */
#include "plotwork/pixel.h"

#include <gtest/gtest.h>

#include <limits>

#include "float_80/nan.h"
#include "runtime/named_error.h"

namespace {

TEST(ToPixel, RoundsToTheNearestWithHalvesAwayFromZero) {
  EXPECT_EQ(plotwork::to_pixel(2.5L), 3);
  EXPECT_EQ(plotwork::to_pixel(-2.5L), -3);
  EXPECT_EQ(plotwork::to_pixel(149.4999L), 149);
  EXPECT_EQ(plotwork::to_pixel(-0.4L), 0);
}

TEST(ToPixel, RejectsWhatNoPixelIndexHolds) {
  EXPECT_THROW(plotwork::to_pixel(float_80::nan()), runtime::constraint_error);
  EXPECT_THROW(plotwork::to_pixel(std::numeric_limits<f80>::infinity()), runtime::constraint_error);
  // Rounding takes this half up to 2147483648, one past the largest 32-bit signed value.
  EXPECT_THROW(plotwork::to_pixel(2147483647.5L), runtime::constraint_error);
}

}  // namespace
