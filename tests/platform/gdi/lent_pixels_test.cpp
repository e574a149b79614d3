// A block copy from a bitmap into a window lends the window the bitmap's pixels: the window
// hears of the first change after every lending and of the bitmap's end while the old pixels
// are still there, so that what it shows is what a copy would have shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/window_client_area.h"

namespace {

using gdi_test::canvas;
using pixels = std::vector<std::uint32_t>;

constexpr int window_width = 4;
constexpr int window_height = 3;

// Shows lent pixels when it paints, and copies those not painted yet when the bitmap
// changes, as the toolkit's form does.
class borrowing_window : public gdi::window_client_area {
 public:
  gdi::pixel_view begin_drawing() override { return view_of(own); }
  void end_drawing() override {}
  void show_lent(const gdi::lent_pixels& l) override {
    lent = l;
    painted = false;
  }
  void lent_changing(const void* bitmap) override {
    changes.push_back(bitmap);
    if (!painted) {
      keep();
    }
  }
  void lent_going(const void* bitmap) override {
    goings.push_back(bitmap);
    keep();
  }

  // The screen: the window's own pixels with the lent ones over them.
  pixels paint() {
    pixels screen = own;
    if (lent) {
      gdi::GdiFlush();
      lent->copy_into(view_of(screen), {0, 0}, lent->shown());
    }
    painted = true;
    return screen;
  }

  pixels own = pixels(window_width * window_height, 0);
  std::optional<gdi::lent_pixels> lent;
  bool painted = false;
  std::vector<const void*> changes;
  std::vector<const void*> goings;

 private:
  static gdi::pixel_view view_of(pixels& p) {
    return {p.data(), window_width, window_height, window_width};
  }
  void keep() {
    if (lent) {
      lent->copy_into(view_of(own), {0, 0}, lent->shown());
    }
    lent.reset();
  }
};

class lent_pixels : public ::testing::Test {
 protected:
  void SetUp() override {
    gdi::register_window(&key, window);
    source.fill_distinct();
  }
  void TearDown() override { gdi::unregister_window(&key); }

  // The 2 x 2 source with its top-left pixel at window point (2, 1).
  void copy_to_window() {
    const gdi::HDC dc = gdi::GetDC(&key);
    gdi::BitBlt(dc, 2, 1, 2, 2, source.dc, 0, 0, gdi::SRCCOPY);
    gdi::ReleaseDC(&key, dc);
  }

  // The window as the copy of the source's first pixels makes it.
  static pixels with_source_copied() {
    return {0,
            0,
            0,
            0,  //
            0,
            0,
            canvas::distinct(0, 0),
            canvas::distinct(1, 0),
            0,
            0,
            canvas::distinct(0, 1),
            canvas::distinct(1, 1)};
  }

  int key = 0;
  borrowing_window window;
  canvas source{2, 2};
};

struct write_case {
  const char* what;
  std::function<void(gdi::HDC)> write;
};

class lent_pixels_write : public lent_pixels, public ::testing::WithParamInterface<write_case> {};

TEST_P(lent_pixels_write, a_change_before_the_paint_finds_the_copy_taken) {
  copy_to_window();
  EXPECT_EQ(window.own, pixels(window_width * window_height, 0)) << "nothing copied yet";
  ASSERT_TRUE(window.lent);
  EXPECT_EQ(window.lent->bitmap, source.bitmap);

  GetParam().write(source.dc);
  GetParam().write(source.dc);
  EXPECT_EQ(window.changes, (std::vector<const void*>{source.bitmap})) << "heard once";
  EXPECT_EQ(window.paint(), with_source_copied());
}

TEST_P(lent_pixels_write, a_change_after_the_paint_is_shown_as_far_as_drawn) {
  copy_to_window();
  EXPECT_EQ(window.paint(), with_source_copied());
  GetParam().write(source.dc);
  EXPECT_EQ(window.changes.size(), 1u);
  ASSERT_TRUE(window.lent) << "still read from the bitmap";
  pixels now = window.paint();
  EXPECT_NE(now, with_source_copied());

  copy_to_window();  // lent anew: the next change is heard again
  GetParam().write(source.dc);
  EXPECT_EQ(window.changes.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    writes, lent_pixels_write,
    ::testing::Values(
        write_case{"pixel", [](gdi::HDC dc) { gdi::SetPixel(dc, 0, 0, gdi::RGB(9, 9, 9)); }},
        write_case{"column line",
                   [](gdi::HDC dc) {
                     gdi::MoveToEx(dc, 1, 0, nullptr);
                     gdi::LineTo(dc, 1, 2);
                   }},
        write_case{"shift within",
                   [](gdi::HDC dc) { gdi::BitBlt(dc, 0, 0, 2, 2, dc, 1, 0, gdi::SRCCOPY); }},
        write_case{
            "stretch within",
            [](gdi::HDC dc) { gdi::StretchBlt(dc, 0, 0, 1, 1, dc, 0, 0, 2, 2, gdi::SRCCOPY); }}),
    [](const auto& row) {
      std::string name = row.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(lent_pixels, a_bitmap_going_is_copied_while_its_pixels_are_there) {
  copy_to_window();
  {
    canvas other(1, 1);  // another bitmap's end is none of the window's business
  }
  EXPECT_TRUE(window.goings.empty());
  gdi::DeleteDC(source.dc);
  gdi::DeleteObject(source.bitmap);
  EXPECT_EQ(window.goings, (std::vector<const void*>{source.bitmap}));
  EXPECT_EQ(window.paint(), with_source_copied());
  source.dc = gdi::CreateCompatibleDC(nullptr);  // what the canvas deletes at its end
  source.bitmap = nullptr;
}

TEST_F(lent_pixels, drawing_on_the_window_itself_keeps_what_it_shows_first) {
  copy_to_window();
  const gdi::HDC dc = gdi::GetDC(&key);
  gdi::SetPixel(dc, 0, 0, gdi::RGB(0, 0, 7));
  gdi::ReleaseDC(&key, dc);
  EXPECT_EQ(window.goings, (std::vector<const void*>{nullptr}));
  pixels expected = with_source_copied();
  expected[0] = 7;
  EXPECT_EQ(window.paint(), expected);
}

TEST_F(lent_pixels, only_the_part_inside_the_bitmap_is_lent) {
  const gdi::HDC dc = gdi::GetDC(&key);
  gdi::BitBlt(dc, 0, 0, 3, 3, source.dc, -1, 1, gdi::SRCCOPY);
  gdi::ReleaseDC(&key, dc);
  ASSERT_TRUE(window.lent);
  EXPECT_EQ(window.lent->shown().left, 1);
  EXPECT_EQ(window.lent->shown().top, 0);
  EXPECT_EQ(window.lent->shown().right, 3);
  EXPECT_EQ(window.lent->shown().bottom, 1);
  EXPECT_EQ(window.paint(), (pixels{0, canvas::distinct(0, 1), canvas::distinct(1, 1), 0,  //
                                    0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(lent_pixels, a_window_gone_hears_nothing_more) {
  copy_to_window();
  gdi::unregister_window(&key);
  gdi::SetPixel(source.dc, 0, 0, 0);
  gdi::DeleteDC(source.dc);
  gdi::DeleteObject(source.bitmap);
  EXPECT_TRUE(window.changes.empty());
  EXPECT_TRUE(window.goings.empty());
  source.dc = gdi::CreateCompatibleDC(nullptr);
  source.bitmap = nullptr;
  gdi::register_window(&key, window);
}

}  // namespace

// A picture as large as a window's field is copied in parts on two threads: every pixel of the
// part lands where it belongs, with the opacity bits set, the parts meeting without a seam, and
// nothing outside the part is touched.
TEST(lent_pixels_copy, a_whole_picture_lands_pixel_for_pixel) {
  constexpr int width = 640;
  constexpr int height = 480;
  std::vector<std::uint32_t> bitmap(width * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap[y * width + x] = static_cast<std::uint32_t>(y * 1000 + x);
    }
  }
  constexpr int target_width = width + 50;
  constexpr std::uint32_t untouched = 0x12345678;
  std::vector<std::uint32_t> target(target_width * (height + 10), untouched);
  // Bottom-up rows, as a window's picture has them; its part from (3, 2) on shown at (20, 0).
  const gdi::lent_pixels lent{&bitmap,
                              {bitmap.data() + (height - 1) * width, width, height, -width},
                              {3, 2, width, height},
                              {20, 0}};
  const gdi::pixel_view screen{target.data(), target_width, height + 10, target_width};
  const gdi::POINT origin{-5, -4};  // the target's top-left pixel is client pixel (-5, -4)
  lent.copy_into(screen, origin, lent.shown(), 0xFF000000);
  int wrong = 0;
  for (int y = 0; y < height + 10; ++y) {
    for (int x = 0; x < target_width; ++x) {
      const int client_x = x + origin.x;
      const int client_y = y + origin.y;
      const int from_x = client_x - 20 + 3;
      const int from_y = client_y + 2;
      const bool inside = client_x >= 20 && client_y >= 0 && from_x < width && from_y < height;
      const std::uint32_t expected =
          inside ? (bitmap[(height - 1 - from_y) * width + from_x] | 0xFF000000) : untouched;
      wrong += target[y * target_width + x] != expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}
