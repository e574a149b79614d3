/*
 * Checks the two mappings between function coordinates and picture pixels, func_to_buf and
 * buf_to_func, over a range of views. The shifts name the function point shown at the picture
 * centre, and the scale is the number of pixels per unit. Buffer y grows downwards while function
 * y grows upwards, so the vertical terms change sign.
 */
#include "plotwork/coordinates.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace plotwork {

// Found by argument-dependent lookup when a test prints its view.
void PrintTo(const tdrawing_params& dp, std::ostream* out) {
  *out << dp.buf_size.x << "x" << dp.buf_size.y << " scale " << dp.scale << " at (" << dp.shiftx
       << ", " << dp.shifty << ")";
}

}  // namespace plotwork

namespace {

using plotwork::buf_to_func;
using plotwork::func_to_buf;
using plotwork::tdrawing_params;
using plotwork::tpoint;

using plotwork_test::view;

class Mapping : public testing::TestWithParam<tdrawing_params> {};

// Dividing by 2.0L keeps the half pixel of odd sizes: a width of 301 has its centre at 150.5.
TEST_P(Mapping, ShowsTheShiftsAtThePictureCentre) {
  const tdrawing_params& dp = GetParam();
  const tpoint centre = func_to_buf(dp, {dp.shiftx, dp.shifty});
  EXPECT_EQ(centre.x, dp.buf_size.x / 2.0L);
  EXPECT_EQ(centre.y, dp.buf_size.y / 2.0L);
}

// Half the picture spans size / (2 * scale) units. At scale 100 with shift 0, a width of 301 puts
// the left edge at -1.505.
TEST_P(Mapping, PutsTheMathematicalTopLeftCornerAtBufferOrigin) {
  const tdrawing_params& dp = GetParam();
  const tpoint corner = buf_to_func(dp, {0, 0});
  EXPECT_EQ(corner.x, dp.shiftx - dp.buf_size.x / (2 * dp.scale));
  EXPECT_EQ(corner.y, dp.shifty + dp.buf_size.y / (2 * dp.scale));
}

TEST_P(Mapping, MovesOneUnitUpByScalePixelsUpwardsAndOneRightByScaleRightwards) {
  const tdrawing_params& dp = GetParam();
  const tpoint centre = func_to_buf(dp, {dp.shiftx, dp.shifty});
  EXPECT_EQ(func_to_buf(dp, {dp.shiftx, dp.shifty + 1}).y, centre.y - dp.scale);
  EXPECT_EQ(func_to_buf(dp, {dp.shiftx + 1, dp.shifty}).x, centre.x + dp.scale);
}

// Both directions round at every operation; the round trip stays within a few units of the last
// place of the largest quantity involved.
void expect_round_trip(const tdrawing_params& dp, tpoint f) {
  const tpoint back = buf_to_func(dp, func_to_buf(dp, f));
  const f80 ulps = 8 * std::numeric_limits<f80>::epsilon();
  // The tolerance follows the largest quantity, not f alone: for f = 0 and a shift of 1e6, a bound
  // relative to f would be zero although the shift has already caused rounding.
  const f80 x_size = std::max({std::fabs(f.x), std::fabs(dp.shiftx), dp.buf_size.x / dp.scale});
  const f80 y_size = std::max({std::fabs(f.y), std::fabs(dp.shifty), dp.buf_size.y / dp.scale});
  EXPECT_LE(std::fabs(back.x - f.x), ulps * x_size);
  EXPECT_LE(std::fabs(back.y - f.y), ulps * y_size);
}

TEST_P(Mapping, HasBufferToFunctionAsItsInverse) {
  const tdrawing_params& dp = GetParam();
  for (const tpoint f : {tpoint{0, 0}, tpoint{0.1L, -0.7L}, tpoint{dp.shiftx - 3, dp.shifty + 5},
                         tpoint{1234.5678L, -98765.4321L}}) {
    expect_round_trip(dp, f);
  }
}

// Offsets of a quarter pixel to the right and three quarters down must survive, so the mapping may
// not snap to whole pixels. The small tolerance absorbs the rounding of the division by scale.
TEST_P(Mapping, KeepsTheBufferUnrounded) {
  const tdrawing_params& dp = GetParam();
  const tpoint b = func_to_buf(dp, {dp.shiftx + 0.25L / dp.scale, dp.shifty - 0.75L / dp.scale});
  EXPECT_NEAR(static_cast<double>(b.x - dp.buf_size.x / 2.0L), 0.25, 1e-6);
  EXPECT_NEAR(static_cast<double>(b.y - dp.buf_size.y / 2.0L), 0.75, 1e-6);
}

// The rows include extreme scales and shifts as well as an empty picture, which works because the
// mapping divides by the scale and never by the size.
INSTANTIATE_TEST_SUITE_P(Plotwork, Mapping,
                         testing::Values(tdrawing_params{}, view(301, 201, 100, 0, 0),
                                         view(640, 480, 37.5L, 2.5L, -3),
                                         view(1, 1, 1e-6L, 1e6L, -1e6L),
                                         view(800, 600, 1e9L, -0.5L, 0.125L), view(0, 0, 4, 0, 0)));

// With the default view one unit is 100 pixels: (1, 1) lands at 150 + 100 and 150 - 100, and pixel
// 300 maps back to (300 - 150) / 100 = 1.5.
TEST(Mapping, PutsTheStartUpOriginAt150And150) {
  const tdrawing_params dp;
  const tpoint unit = func_to_buf(dp, {1, 1});
  EXPECT_EQ(unit.x, 250.0L);
  EXPECT_EQ(unit.y, 50.0L);
  const tpoint right_edge = buf_to_func(dp, {300, 300});
  EXPECT_EQ(right_edge.x, 1.5L);
  EXPECT_EQ(right_edge.y, -1.5L);
}

}  // namespace
