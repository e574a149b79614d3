#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "canvas.h"
#include "platform/gdi/gdi.h"

namespace {

using gdi_test::canvas;

constexpr std::uint32_t untouched = 0x00ABCDEF;

// The pixels of a picture, row by row from the top.
std::vector<std::uint32_t> rows_of(canvas& picture) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      pixels.push_back(picture.at(x, y));
    }
  }
  return pixels;
}

struct shift_case {
  int x;
  int y;
  int source_x;
  int source_y;
};

class shift_in_place : public testing::TestWithParam<std::tuple<shift_case, bool>> {};

// A picture copied onto itself at an offset shows every pixel moved by the
// offset as it was before the copy; pixels whose source lies outside the
// picture keep their old content.
TEST_P(shift_in_place, moves_the_old_pixels) {
  const auto& [c, bottom_up] = GetParam();
  canvas picture(7, 6, bottom_up);
  picture.fill_distinct();
  gdi::BitBlt(picture.dc, c.x, c.y, 7, 6, picture.dc, c.source_x, c.source_y, gdi::SRCCOPY);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 7; ++x) {
      const int sx = x - c.x + c.source_x;
      const int sy = y - c.y + c.source_y;
      const bool copied = x >= c.x && y >= c.y && sx >= 0 && sx < 7 && sy >= 0 && sy < 6;
      EXPECT_EQ(picture.at(x, y), copied ? canvas::distinct(sx, sy) : canvas::distinct(x, y))
          << "pixel (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    directions, shift_in_place,
    testing::Combine(testing::Values(shift_case{1, 2, 0, 0}, shift_case{0, 0, 2, 1},
                                     shift_case{0, 3, 0, 0}, shift_case{0, 0, 0, 3},
                                     shift_case{3, 0, 0, 0}, shift_case{0, 0, 3, 0},
                                     shift_case{0, 0, -2, -1}, shift_case{0, 0, 2, -3}),
                     testing::Bool()));

TEST(bit_blt, leaves_targets_of_source_pixels_outside_the_source_unchanged) {
  canvas source(4, 4);
  source.fill_distinct();
  canvas target(8, 8);
  target.fill(untouched);
  gdi::BitBlt(target.dc, 2, 2, 8, 8, source.dc, -1, -1, gdi::SRCCOPY);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 3 && x < 7 && y >= 3 && y < 7;
      EXPECT_EQ(target.at(x, y), inside ? canvas::distinct(x - 3, y - 3) : untouched)
          << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST(bit_blt, clips_the_target) {
  canvas source(4, 4);
  source.fill_distinct();
  canvas target(3, 3);
  target.fill(untouched);
  gdi::BitBlt(target.dc, -2, 1, 4, 4, source.dc, 0, 0, gdi::SRCCOPY);
  EXPECT_EQ(rows_of(target), (std::vector<std::uint32_t>{
                                 untouched, untouched, untouched,  //
                                 canvas::distinct(2, 0), canvas::distinct(3, 0), untouched,
                                 canvas::distinct(2, 1), canvas::distinct(3, 1), untouched}));
}

TEST(bit_blt, copies_between_row_orders) {
  canvas source(3, 2, false);
  source.fill_distinct();
  canvas target(3, 2, true);
  EXPECT_EQ(gdi::BitBlt(target.dc, 0, 0, 3, 2, source.dc, 0, 0, gdi::SRCCOPY), gdi::TRUE);
  EXPECT_EQ(rows_of(target), rows_of(source));
}

TEST(bit_blt, refuses_other_raster_operations) {
  canvas source(2, 2);
  source.fill_distinct();
  canvas target(2, 2);
  target.fill(untouched);
  EXPECT_EQ(gdi::BitBlt(target.dc, 0, 0, 2, 2, source.dc, 0, 0, 0x00EE0086), gdi::FALSE);
  EXPECT_EQ(target.where(untouched).size(), 4u);
}

const std::uint32_t a = 0xA;
const std::uint32_t b = 0xB;
const std::uint32_t c = 0xC;
const std::uint32_t d = 0xD;
const std::uint32_t u = untouched;

struct stretch_case {
  int x, y, width, height;
  int source_x, source_y, source_width, source_height;
  std::vector<std::uint32_t> expected;  // the 4 x 4 target, row by row
};

class stretch : public testing::TestWithParam<stretch_case> {};

// The 2 x 2 source  a b / c d  onto a 4 x 4 target: each target pixel takes
// the source pixel under its centre.
TEST_P(stretch, takes_the_nearest_source_pixel) {
  const stretch_case& s = GetParam();
  canvas source(2, 2);
  source.at(0, 0) = a;
  source.at(1, 0) = b;
  source.at(0, 1) = c;
  source.at(1, 1) = d;
  canvas target(4, 4);
  target.fill(untouched);
  EXPECT_EQ(gdi::StretchBlt(target.dc, s.x, s.y, s.width, s.height, source.dc, s.source_x,
                            s.source_y, s.source_width, s.source_height, gdi::SRCCOPY),
            gdi::TRUE);
  EXPECT_EQ(rows_of(target), s.expected);
}

INSTANTIATE_TEST_SUITE_P(
    rectangles, stretch,
    testing::Values(
        stretch_case{0, 0, 4, 4, 0, 0, 2, 2, {a, a, b, b, a, a, b, b, c, c, d, d, c, c, d, d}},
        // Partly outside the target: only the visible part is drawn.
        stretch_case{-1, -1, 4, 4, 0, 0, 2, 2, {a, b, b, u, c, d, d, u, c, d, d, u, u, u, u, u}},
        stretch_case{2, 1, 4, 4, 0, 0, 2, 2, {u, u, u, u, u, u, a, a, u, u, a, a, u, u, c, c}},
        stretch_case{1, 1, 2, 2, 0, 0, 2, 2, {u, u, u, u, u, a, b, u, u, c, d, u, u, u, u, u}},
        stretch_case{0, 0, 1, 1, 0, 0, 2, 2, {d, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u}},
        // Source columns left of the picture leave their target columns alone.
        stretch_case{0, 0, 4, 4, -2, 0, 4, 2, {u, u, a, b, u, u, a, b, u, u, c, d, u, u, c, d}}));

// A distinct 13 x 11 source scaled onto a 21 x 17 target, larger and smaller and partly
// outside either picture on every side: each target pixel inside the target rectangle takes
// the source pixel under its centre, if that lies in the source, and keeps its own otherwise.
class stretch_scales : public testing::TestWithParam<std::array<int, 8>> {};

TEST_P(stretch_scales, like_a_pixel_by_pixel_copy) {
  const auto [x, y, width, height, source_x, source_y, source_width, source_height] = GetParam();
  canvas source(13, 11);
  source.fill_distinct();
  canvas target(21, 17);
  target.fill(untouched);
  gdi::StretchBlt(target.dc, x, y, width, height, source.dc, source_x, source_y, source_width,
                  source_height, gdi::SRCCOPY);
  for (int ty = 0; ty < 17; ++ty) {
    for (int tx = 0; tx < 21; ++tx) {
      const double centre_x = (tx - x + 0.5) * source_width / width;
      const double centre_y = (ty - y + 0.5) * source_height / height;
      const int sx = source_x + static_cast<int>(std::floor(centre_x));
      const int sy = source_y + static_cast<int>(std::floor(centre_y));
      const bool inside = tx >= x && tx < x + width && ty >= y && ty < y + height;
      const bool read = sx >= 0 && sx < 13 && sy >= 0 && sy < 11;
      EXPECT_EQ(target.at(tx, ty), inside && read ? canvas::distinct(sx, sy) : untouched)
          << "pixel (" << tx << ", " << ty << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    scales, stretch_scales,
    testing::Values(std::array{0, 0, 21, 17, 0, 0, 13, 11},     // larger, rows taken twice
                    std::array{2, 1, 39, 33, 0, 0, 13, 11},     // three times, cut off
                    std::array{3, 2, 9, 7, 0, 0, 13, 11},       // smaller
                    std::array{-7, -5, 30, 26, 0, 0, 13, 11},   // cut off at the top left
                    std::array{0, 0, 21, 17, -4, -3, 13, 11},   // source from above left
                    std::array{0, 0, 21, 17, 5, 4, 13, 11},     // and from below right
                    std::array{1, 1, 19, 15, -3, 6, 20, 9},     // source beyond both sides
                    std::array{0, 0, 21, 17, 20, 0, 13, 11}));  // nothing in the source

TEST(stretch_blt, rejects_non_positive_extents) {
  canvas source(2, 2);
  source.fill_distinct();
  canvas target(4, 4);
  target.fill(untouched);
  for (auto [width, height, source_width, source_height] :
       std::vector<std::array<int, 4>>{{-4, 4, 2, 2},
                                       {4, -4, 2, 2},
                                       {4, 4, -2, 2},
                                       {4, 4, 2, -2},
                                       {0, 4, 2, 2},
                                       {4, 4, 2, 0}}) {
    EXPECT_EQ(gdi::StretchBlt(target.dc, 3, 3, width, height, source.dc, 1, 1, source_width,
                              source_height, gdi::SRCCOPY),
              gdi::FALSE);
  }
  EXPECT_EQ(target.where(untouched).size(), 16u);
}

// Zooming a picture into itself reads the pixels as they were before.
TEST(stretch_blt, within_one_picture_reads_the_old_pixels) {
  canvas picture(9, 7);
  picture.fill_distinct();
  canvas copy(9, 7);
  gdi::BitBlt(copy.dc, 0, 0, 9, 7, picture.dc, 0, 0, gdi::SRCCOPY);
  canvas expected(9, 7);
  gdi::BitBlt(expected.dc, 0, 0, 9, 7, picture.dc, 0, 0, gdi::SRCCOPY);
  for (auto [x, y, width, height] : std::vector<std::array<int, 4>>{
           {-5, -3, 18, 14}, {2, 1, 5, 4}, {-1, 0, 11, 7}, {3, 3, 20, 20}}) {
    gdi::StretchBlt(expected.dc, x, y, width, height, copy.dc, 0, 0, 9, 7, gdi::SRCCOPY);
    gdi::StretchBlt(picture.dc, x, y, width, height, picture.dc, 0, 0, 9, 7, gdi::SRCCOPY);
    ASSERT_EQ(rows_of(picture), rows_of(expected)) << x << ", " << y;
    gdi::BitBlt(copy.dc, 0, 0, 9, 7, picture.dc, 0, 0, gdi::SRCCOPY);
  }
}

}  // namespace
