#include "plotwork/pixel_ratio.h"

#include <gtest/gtest.h>

namespace {

using plotwork::tpixel_ratio;

// At ratio 1 every mapping is the identity, bit for bit, so that the 1x picture stays as it was.
TEST(PixelRatio, OneMapsEverythingOntoItself) {
  const tpixel_ratio one;
  for (const f80 c : {0.0L, -0.5L, 149.5L, 1e30L, -7.25L}) {
    EXPECT_EQ(one.to_device(c), c);
    EXPECT_EQ(one.to_logical(c), c);
  }
  for (const gdi::LONG p : {-3, 0, 299}) {
    EXPECT_EQ(one.device_edge(p), p);
    EXPECT_EQ(one.band(p, 1).first, p);
    EXPECT_EQ(one.band(p, 3).first, p - 1);
    EXPECT_EQ(one.band(p, 3).width, 3);
  }
}

struct band_case {
  f80 ratio;
  gdi::LONG p;
  int logical_width;
  gdi::LONG first;
  gdi::LONG width;
};

class PixelRatioBand : public ::testing::TestWithParam<band_case> {};

// A line keeps its logical place: centred on the device area of its logical pixel, R times as
// wide, rounded.
TEST_P(PixelRatioBand, CentresTheWidenedLineOnTheLogicalPixel) {
  const band_case c = GetParam();
  const plotwork::tdevice_band band = tpixel_ratio(c.ratio).band(c.p, c.logical_width);
  EXPECT_EQ(band.first, c.first);
  EXPECT_EQ(band.width, c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, PixelRatioBand,
    ::testing::Values(band_case{2, 50, 1, 100, 2}, band_case{2, 150, 3, 298, 6},
                      band_case{2, -1, 3, -4, 6}, band_case{3, 10, 1, 30, 3},
                      band_case{1.5L, 10, 1, 15, 2}, band_case{1.5L, 10, 3, 13, 5},
                      band_case{1.25L, 4, 1, 5, 1}, band_case{0.5L, 4, 1, 2, 1}));

TEST(PixelRatio, DeviceEdgesRoundUpSoThatLogicalAreasTile) {
  const tpixel_ratio r(1.5L);
  EXPECT_EQ(r.device_edge(301), 452);
  EXPECT_EQ(r.device_edge(300), 450);
  EXPECT_EQ(r.device_edge(-3), -4);
  EXPECT_EQ(r.device_corner({1, 2}).x, 2);
  EXPECT_EQ(r.device_corner({1, 2}).y, 3);
  EXPECT_EQ(r.device_width(11), 17);
}

TEST(PixelRatio, DeviceCoordinatesPutLogicalPixelCentresInTheMiddleOfTheirArea) {
  const tpixel_ratio two(2);
  EXPECT_EQ(two.to_device(150), 300.5L);  // between device pixels 300 and 301
  EXPECT_EQ(two.to_logical(two.to_device(-12.25L)), -12.25L);
  EXPECT_EQ(two.to_logical(0), -0.25L);
}

}  // namespace
