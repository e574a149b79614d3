#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "canvas.h"
#include "platform/gdi/gdi.h"

namespace {

using gdi_test::canvas;
using gdi_test::pixel_set;

TEST(set_pixel, writes_one_word_with_blue_in_the_lowest_byte) {
  canvas picture(4, 3);
  EXPECT_EQ(gdi::SetPixel(picture.dc, 2, 1, gdi::RGB(0x12, 0x34, 0x56)),
            gdi::RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(picture.at(2, 1), 0x00123456u);
  EXPECT_EQ(picture.where(0).size(), 11u);
}

// The top byte of a colour (a palette flag on the platform) never reaches the pixel.
TEST(set_pixel, leaves_the_top_byte_zero) {
  canvas picture(2, 2);
  gdi::SetPixel(picture.dc, 0, 0, 0x02563412);
  EXPECT_EQ(picture.at(0, 0), 0x00123456u);
}

TEST(set_pixel, ignores_points_outside_the_picture) {
  canvas picture(5, 4);
  picture.fill(7);
  const std::vector<std::pair<int, int>> outside{
      {-1, 0}, {0, -1}, {5, 0}, {0, 4}, {5, 4}, {-2147483647 - 1, 2}, {2, 2147483647}};
  for (auto [x, y] : outside) {
    EXPECT_EQ(gdi::SetPixel(picture.dc, x, y, gdi::RGB(255, 255, 255)), gdi::CLR_INVALID);
  }
  EXPECT_EQ(picture.where(7).size(), 20u);
  gdi::SetPixel(picture.dc, 4, 3, gdi::RGB(255, 255, 255));
  EXPECT_EQ(picture.at(4, 3), 0x00FFFFFFu);
}

TEST(set_pixel, does_nothing_on_a_context_without_a_bitmap) {
  gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
  EXPECT_EQ(gdi::SetPixel(dc, 0, 0, 0), gdi::CLR_INVALID);
  gdi::DeleteDC(dc);
}

// A positive height stores the rows bottom-up, so the top-left pixel is the
// first word of the last row; a negative height stores them top-down.
TEST(row_order, follows_the_sign_of_the_height) {
  for (bool bottom_up : {true, false}) {
    canvas picture(3, 4, bottom_up);
    gdi::SetPixel(picture.dc, 0, 0, gdi::RGB(0, 0, 1));
    gdi::SetPixel(picture.dc, 2, 3, gdi::RGB(0, 0, 2));
    EXPECT_EQ(picture.bits[bottom_up ? 3 * 3 : 0], 1u) << bottom_up;
    EXPECT_EQ(picture.bits[bottom_up ? 2 : 3 * 3 + 2], 2u) << bottom_up;
  }
}

}  // namespace
