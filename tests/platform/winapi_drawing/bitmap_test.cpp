/*
 * Tests the bitmap type that owns a drawing context together with the pixel section selected for
 * it. The tests draw through the context, read the pixels back from memory, and check that copies
 * are independent, moves hand the picture over, and failed requests leave a defined state. Most of
 * them also compare gdi::live_object_count() before and after; a picture accounts for two objects,
 * so a leak or a missing release shows as a changed count.
 */
#include "platform/winapi_drawing/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pixels.h"
#include "platform/gdi/gdi.h"
#include "runtime/named_error.h"

namespace {

using winapi_test::pixel_at;
using winapi_test::tbitmap;
using winapi_test::tcolor;
using winapi_test::words_of;

// Pixels in memory hold red in the high colour byte, whereas gdi::RGB puts red in the lowest one,
// so gdi::RGB(255, 0, 0) reads back as this word.
constexpr tcolor red_word = 0x00FF0000;
constexpr tcolor blue_word = 0x000000FF;

// Every pixel its own word.
void fill_distinct(tbitmap& picture) {
  for (int y = 0; y < picture.sizey; ++y) {
    for (int x = 0; x < picture.sizex; ++x) {
      // The pixel at (3, 4) gets 0x00010403. Words stay distinct for widths up to 256, and in the
      // 10 x 10 pictures none equals the red or blue word.
      pixel_at(picture, x, y) = 0x00010000u + static_cast<tcolor>(256 * y + x);
    }
  }
}

// A 10 x 10 picture with a red pixel at (3, 4).
tbitmap red_dot_picture() {
  tbitmap picture;
  picture.set_size(10, 10, 32);
  fill_distinct(picture);
  gdi::SetPixel(picture.dc, 3, 4, gdi::RGB(255, 0, 0));
  return picture;
}

// Leaves out the depth, which is not zero in an empty bitmap: the bad_depth test expects 32.
void expect_empty(const tbitmap& picture) {
  EXPECT_EQ(picture.handle, nullptr);
  EXPECT_EQ(picture.dc, nullptr);
  EXPECT_EQ(picture.mem, nullptr);
  EXPECT_EQ(picture.sizex, 0);
  EXPECT_EQ(picture.sizey, 0);
}

// Handles, contexts and memory must all differ while size, depth and pixels agree; sharing any one
// of them would let a copy affect its source.
void expect_own_copy(const tbitmap& copy, const tbitmap& source) {
  EXPECT_NE(copy.handle, nullptr);
  EXPECT_NE(copy.handle, source.handle);
  EXPECT_NE(copy.dc, source.dc);
  EXPECT_NE(copy.mem, source.mem);
  EXPECT_EQ(copy.sizex, source.sizex);
  EXPECT_EQ(copy.sizey, source.sizey);
  EXPECT_EQ(copy.depth, source.depth);
  EXPECT_EQ(words_of(copy), words_of(source));
}

TEST(tbitmap, starts_empty_and_destroying_it_releases_nothing) {
  const int before = gdi::live_object_count();
  {
    const tbitmap picture;
    expect_empty(picture);
  }
  EXPECT_EQ(gdi::live_object_count(), before);
}

TEST(tbitmap, set_size_gives_a_context_with_a_section_of_the_size_and_depth) {
  const int before = gdi::live_object_count();
  tbitmap picture;
  picture.set_size(7, 5, 32);
  EXPECT_NE(picture.handle, nullptr);
  EXPECT_NE(picture.dc, nullptr);
  EXPECT_NE(picture.mem, nullptr);
  EXPECT_EQ(picture.sizex, 7);
  EXPECT_EQ(picture.sizey, 5);
  EXPECT_EQ(picture.depth, 32);
  // The context and the section; the screen context is given back.
  EXPECT_EQ(gdi::live_object_count(), before + 2);
}

TEST(tbitmap, stores_rows_bottom_up_so_the_top_left_pixel_starts_the_last_row) {
  tbitmap picture;
  picture.set_size(7, 5, 32);
  winapi_test::fill(picture, 0);
  gdi::SetPixel(picture.dc, 0, 0, gdi::RGB(255, 0, 0));
  gdi::SetPixel(picture.dc, 6, 4, gdi::RGB(0, 0, 255));
  const std::vector<tcolor> words = words_of(picture);
  // The top row, y = 0, is stored last of five, so its first pixel is word 4 * 7 + 0 = 28. The
  // bottom row is stored first, so (6, 4) is word 6. The other 33 words stay zero.
  EXPECT_EQ(words[4 * 7], red_word);
  EXPECT_EQ(words[6], blue_word);
  EXPECT_EQ(std::count(words.begin(), words.end(), 0u), 7 * 5 - 2);
}

TEST(tbitmap, set_size_again_replaces_the_picture_without_growing_the_handle_count) {
  tbitmap picture;
  picture.set_size(10, 10, 32);
  const int after_first = gdi::live_object_count();
  picture.set_size(20, 5, 32);
  // The old context and section must be released for the new pair to leave the count where it was.
  EXPECT_EQ(gdi::live_object_count(), after_first);
  EXPECT_EQ(picture.sizex, 20);
  EXPECT_EQ(picture.sizey, 5);
  // The new section is the one drawn into.
  gdi::SetPixel(picture.dc, 19, 0, gdi::RGB(255, 0, 0));
  EXPECT_EQ(pixel_at(picture, 19, 0), red_word);
}

TEST(tbitmap_copy, has_its_own_picture_with_the_same_pixels) {
  const tbitmap source = red_dot_picture();
  const int before = gdi::live_object_count();
  const tbitmap copy(source);
  expect_own_copy(copy, source);
  EXPECT_EQ(pixel_at(copy, 3, 4), red_word);
  EXPECT_EQ(gdi::live_object_count(), before + 2);
}

TEST(tbitmap_copy, drawing_into_the_copy_leaves_the_source_unchanged) {
  const tbitmap source = red_dot_picture();
  const std::vector<tcolor> before = words_of(source);
  const tbitmap copy(source);
  gdi::SetPixel(copy.dc, 3, 4, gdi::RGB(0, 0, 255));
  // The diagonal runs through (3, 3) and (4, 4) and so misses the blue pixel at (3, 4), which can
  // still be checked.
  gdi::MoveToEx(copy.dc, 0, 0, nullptr);
  gdi::LineTo(copy.dc, 10, 10);
  EXPECT_EQ(pixel_at(copy, 3, 4), blue_word);
  EXPECT_EQ(words_of(source), before);
}

TEST(tbitmap_copy, destroying_the_copy_leaves_the_source_usable) {
  tbitmap source = red_dot_picture();
  const int before = gdi::live_object_count();
  { const tbitmap copy(source); }
  // The copy released exactly what it had created. The drawing and second copy below show that the
  // source's own objects survived.
  EXPECT_EQ(gdi::live_object_count(), before);
  EXPECT_EQ(pixel_at(source, 3, 4), red_word);
  gdi::SetPixel(source.dc, 5, 6, gdi::RGB(0, 0, 255));
  EXPECT_EQ(pixel_at(source, 5, 6), blue_word);
  const tbitmap second(source);
  EXPECT_EQ(pixel_at(second, 5, 6), blue_word);
}

TEST(tbitmap_copy, assignment_releases_the_old_picture_and_copies) {
  const tbitmap source = red_dot_picture();
  tbitmap target;
  target.set_size(30, 20, 32);
  // Counts both pictures. The assignment releases the target's two objects and creates two for the
  // copy, so the total must not change.
  const int before = gdi::live_object_count();
  target = source;
  expect_own_copy(target, source);
  EXPECT_EQ(gdi::live_object_count(), before);
}

TEST(tbitmap_copy, assignment_to_itself_changes_nothing) {
  tbitmap picture = red_dot_picture();
  const auto* handle = picture.handle;
  const auto* dc = picture.dc;
  const void* mem = picture.mem;
  const std::vector<tcolor> pixels = words_of(picture);
  const int before = gdi::live_object_count();
  // The reference makes both sides of the assignment the same object. Releasing the old picture
  // before copying would destroy the pixels to be copied, so nothing may be touched.
  tbitmap& same = picture;
  picture = same;
  EXPECT_EQ(picture.handle, handle);
  EXPECT_EQ(picture.dc, dc);
  EXPECT_EQ(picture.mem, mem);
  EXPECT_EQ(picture.sizex, 10);
  EXPECT_EQ(picture.sizey, 10);
  EXPECT_EQ(picture.depth, 32);
  EXPECT_EQ(words_of(picture), pixels);
  EXPECT_EQ(gdi::live_object_count(), before);
}

TEST(tbitmap_move, takes_the_picture_and_leaves_the_source_empty) {
  tbitmap source = red_dot_picture();
  const auto* handle = source.handle;
  // Counts only the source's picture. The target's 4 x 4 one is created later, so the same count
  // at the end proves that the move assignment released it.
  const int before = gdi::live_object_count();
  tbitmap moved(std::move(source));
  EXPECT_EQ(moved.handle, handle);
  expect_empty(source);
  EXPECT_EQ(pixel_at(moved, 3, 4), red_word);

  tbitmap target;
  target.set_size(4, 4, 32);
  target = std::move(moved);
  EXPECT_EQ(target.handle, handle);
  expect_empty(moved);
  EXPECT_EQ(gdi::live_object_count(), before);
}

// The depths lie just outside the range 0 to 65535 and at the ends of the 32-bit type. They raise
// an error, unlike 0 and 65535 themselves, which are accepted as requests below but make no
// picture.
class bad_depth : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(bad_depth, raises_constraint_error_after_releasing_the_old_picture) {
  const int before = gdi::live_object_count();
  tbitmap picture;
  picture.set_size(10, 10, 32);
  try {
    picture.set_size(5, 5, GetParam());
    ADD_FAILURE() << "no error";
  } catch (const runtime::constraint_error& e) {
    EXPECT_STREQ(e.full_name(), "CONSTRAINT_ERROR");
  }
  // The old 10 x 10 picture is already gone when the error is raised, so the bitmap must be left
  // empty rather than pointing at released objects.
  expect_empty(picture);
  EXPECT_EQ(picture.depth, 32);
  EXPECT_EQ(gdi::live_object_count(), before);
}

INSTANTIATE_TEST_SUITE_P(outside_16_bits, bad_depth,
                         ::testing::Values(-1, 65536, INT32_MIN, INT32_MAX));

// Requests the drawing surface cannot fill: no section, a bare context.
struct unmade_case {
  const char* name;
  std::int32_t x;
  std::int32_t y;
  std::int32_t d;
};

class unmade_picture : public ::testing::TestWithParam<unmade_case> {};

// A request that yields no section raises no error: the bitmap remembers the size and depth and
// keeps a context without a picture. That context still has to be owned, so a copy gets a
// different one and destruction releases it.
TEST_P(unmade_picture, keeps_the_request_and_leaves_no_context_behind) {
  const unmade_case& c = GetParam();
  const int before = gdi::live_object_count();
  {
    tbitmap picture;
    picture.set_size(c.x, c.y, c.d);
    EXPECT_EQ(picture.handle, nullptr);
    EXPECT_EQ(picture.mem, nullptr);
    EXPECT_NE(picture.dc, nullptr);
    EXPECT_EQ(picture.sizex, c.x);
    EXPECT_EQ(picture.sizey, c.y);
    EXPECT_EQ(picture.depth, c.d);
    const tbitmap copy(picture);
    EXPECT_EQ(copy.handle, nullptr);
    EXPECT_NE(copy.dc, picture.dc);
    // Repeating the request must release the bare context from the first call, or the count after
    // the scope would be one too high.
    picture.set_size(c.x, c.y, c.d);
  }
  EXPECT_EQ(gdi::live_object_count(), before);
}

INSTANTIATE_TEST_SUITE_P(requests, unmade_picture,
                         ::testing::Values(unmade_case{"depth_0", 10, 10, 0},
                                           unmade_case{"depth_65535", 10, 10, 65535},
                                           unmade_case{"depth_24", 10, 10, 24},
                                           unmade_case{"no_width", 0, 300, 32},
                                           unmade_case{"no_height", 300, 0, 32}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(tbitmap_copy, of_an_empty_bitmap_has_no_picture_and_leaks_nothing) {
  const int before = gdi::live_object_count();
  {
    const tbitmap empty;
    const tbitmap copy(empty);
    EXPECT_EQ(copy.handle, nullptr);
    EXPECT_EQ(copy.sizex, 0);
    tbitmap target = red_dot_picture();
    // Assigning an empty bitmap must still release the picture the target held.
    target = empty;
    EXPECT_EQ(target.handle, nullptr);
  }
  EXPECT_EQ(gdi::live_object_count(), before);
}

}  // namespace
