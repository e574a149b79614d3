/*
 * Draws lines on in-memory pictures and compares the set of pixels that took the pen's colour with
 * the set expected, so an extra pixel fails a test just as a missing one does. The tables of cases
 * and the random clipping test share one helper, which makes a pen, draws, puts the old pen back
 * and reads the picture. The last two tests call the drawing functions directly, because they look
 * at what the context and the pen calls keep or return. The expected sets rest on one rule: a line
 * holds its start pixel but not its end pixel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "canvas.h"
#include "platform/gdi/gdi.h"

namespace {

using gdi_test::canvas;
using gdi_test::pixel_set;

constexpr gdi::COLORREF red = gdi::RGB(255, 0, 0);
// The same red as a pixel word: a COLORREF has red in its lowest byte, while a pixel has blue
// there, so the two constants differ.
constexpr std::uint32_t red_word = 0x00FF0000;

// The points are in picture coordinates and may lie outside it; expected lists only pixels inside
// the 20 x 20 picture the test draws on.
struct line_case {
  gdi::POINT from;
  gdi::POINT to;
  int width;
  pixel_set expected;
};

// Adds shift to both coordinates when drawing and takes it off when reading, so the result is in
// the caller's coordinates: with shift 80, the point (-40, 60) is drawn at (40, 140) and comes
// back as (-40, 60). The picture must hold no red beforehand, since every red pixel in it is
// counted.
pixel_set drawn_pixels(canvas& picture, const std::vector<std::pair<gdi::POINT, gdi::POINT>>& lines,
                       int width, int shift) {
  gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, width, red);
  gdi::HGDIOBJ previous = gdi::SelectObject(picture.dc, pen);
  for (const auto& [from, to] : lines) {
    // Each line gets its own start; without the move it would go on from the end of the one
    // before.
    gdi::MoveToEx(picture.dc, from.x + shift, from.y + shift, nullptr);
    gdi::LineTo(picture.dc, to.x + shift, to.y + shift);
  }
  // The pen is taken out of the context before it is deleted, so the context is never left holding
  // a deleted pen.
  gdi::SelectObject(picture.dc, previous);
  gdi::DeleteObject(pen);
  pixel_set found;
  for (auto [x, y] : picture.where(red_word)) {
    found.insert({x - shift, y - shift});
  }
  return found;
}

// One fixture serves the three tables below, so thin, wide and far-reaching lines all pass through
// the same check.
class line_pixels : public testing::TestWithParam<line_case> {};

TEST_P(line_pixels, are_exactly_the_expected_ones) {
  const line_case& c = GetParam();
  canvas picture(20, 20);
  EXPECT_EQ(drawn_pixels(picture, {{c.from, c.to}}, c.width, 0), c.expected);
}

// Thin lines from (8, 8): one pixel per step of the major axis, the minor
// coordinate rounded to the nearest, the end point left out.
INSTANTIATE_TEST_SUITE_P(
    octants, line_pixels,
    testing::Values(line_case{{8, 8}, {13, 10}, 1, {{8, 8}, {9, 8}, {10, 9}, {11, 9}, {12, 10}}},
                    line_case{{8, 8}, {10, 13}, 1, {{8, 8}, {8, 9}, {9, 10}, {9, 11}, {10, 12}}},
                    line_case{{8, 8}, {6, 13}, 1, {{8, 8}, {8, 9}, {7, 10}, {7, 11}, {6, 12}}},
                    line_case{{8, 8}, {3, 10}, 1, {{8, 8}, {7, 8}, {6, 9}, {5, 9}, {4, 10}}},
                    line_case{{8, 8}, {3, 6}, 1, {{8, 8}, {7, 8}, {6, 7}, {5, 7}, {4, 6}}},
                    line_case{{8, 8}, {6, 3}, 1, {{8, 8}, {8, 7}, {7, 6}, {7, 5}, {6, 4}}},
                    line_case{{8, 8}, {10, 3}, 1, {{8, 8}, {8, 7}, {9, 6}, {9, 5}, {10, 4}}},
                    line_case{{8, 8}, {13, 6}, 1, {{8, 8}, {9, 8}, {10, 7}, {11, 7}, {12, 6}}},
                    line_case{{8, 8}, {12, 8}, 1, {{8, 8}, {9, 8}, {10, 8}, {11, 8}}},
                    line_case{{8, 8}, {4, 8}, 1, {{8, 8}, {7, 8}, {6, 8}, {5, 8}}},
                    line_case{{8, 8}, {8, 12}, 1, {{8, 8}, {8, 9}, {8, 10}, {8, 11}}},
                    line_case{{8, 8}, {8, 4}, 1, {{8, 8}, {8, 7}, {8, 6}, {8, 5}}},
                    line_case{{8, 8}, {11, 11}, 1, {{8, 8}, {9, 9}, {10, 10}}},
                    line_case{{8, 8}, {5, 11}, 1, {{8, 8}, {7, 9}, {6, 10}}},
                    // Halfway minor coordinates round away from the start, both ways.
                    line_case{{8, 8}, {12, 10}, 1, {{8, 8}, {9, 9}, {10, 9}, {11, 10}}},
                    line_case{{12, 10}, {8, 8}, 1, {{12, 10}, {11, 9}, {10, 9}, {9, 8}}},
                    line_case{{8, 8}, {8, 8}, 1, {}}));

// A pen of width 3 covers the rows (or columns) c - 1, c and c + 1 of every
// step, across the major axis.
INSTANTIATE_TEST_SUITE_P(
    wide_pen, line_pixels,
    testing::Values(
        line_case{{2, 5},
                  {7, 5},
                  3,
                  {{2, 4},
                   {3, 4},
                   {4, 4},
                   {5, 4},
                   {6, 4},
                   {2, 5},
                   {3, 5},
                   {4, 5},
                   {5, 5},
                   {6, 5},
                   {2, 6},
                   {3, 6},
                   {4, 6},
                   {5, 6},
                   {6, 6}}},
        line_case{{5, 7},
                  {5, 3},
                  3,
                  {{4, 7},
                   {5, 7},
                   {6, 7},
                   {4, 6},
                   {5, 6},
                   {6, 6},
                   {4, 5},
                   {5, 5},
                   {6, 5},
                   {4, 4},
                   {5, 4},
                   {6, 4}}},
        line_case{{5, 5},
                  {8, 6},
                  3,
                  {{5, 4}, {5, 5}, {5, 6}, {6, 4}, {6, 5}, {6, 6}, {7, 5}, {7, 6}, {7, 7}}},
        line_case{{5, 5},
                  {6, 8},
                  3,
                  {{4, 5}, {5, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}, {5, 7}, {6, 7}, {7, 7}}},
        // An axis just above the picture shows only its lowest row.
        line_case{{0, -1},
                  {20, -1},
                  3,
                  [] {
                    // Width 3 around row -1 covers rows -2, -1 and 0, and only row 0 is in the
                    // picture.
                    pixel_set row;
                    for (int x = 0; x < 20; ++x) {
                      row.insert({x, 0});
                    }
                    return row;
                  }()},
        line_case{{-1, 3}, {-1, 5}, 3, {{0, 3}, {0, 4}}}));

// Lines with far-away end points still take the pixels their slope gives,
// and only those inside the picture.
INSTANTIATE_TEST_SUITE_P(far_ends, line_pixels,
                         testing::Values(
                             // Row 5 up to x = -1, row 6 from x = 0: the midpoint of a 4e9 run.
                             line_case{{-2000000000, 5},
                                       {2000000000, 6},
                                       1,
                                       [] {
                                         // At x = 0 the line is exactly halfway, at 5.5, which
                                         // rounds away from the start to row 6. The run of 4e9
                                         // does not fit a 32-bit int, and a slip of one step would
                                         // put a pixel on row 5.
                                         pixel_set row;
                                         for (int x = 0; x < 20; ++x) {
                                           row.insert({x, 6});
                                         }
                                         return row;
                                       }()},
                             line_case{{-2000000000, -2000000000},
                                       {2000000000, 2000000000},
                                       1,
                                       [] {
                                         // Both coordinates grow by 4e9, so the slope is exactly 1
                                         // and the line passes through (0, 0).
                                         pixel_set diagonal;
                                         for (int i = 0; i < 20; ++i) {
                                           diagonal.insert({i, i});
                                         }
                                         return diagonal;
                                       }()},
                             line_case{{2147483647, 3}, {-2147483647 - 1, 3}, 1, [] {
                                         // Drawn leftwards from the largest int to the smallest, a
                                         // run of 4294967295 steps.
                                         pixel_set row;
                                         for (int x = 0; x < 20; ++x) {
                                           row.insert({x, 3});
                                         }
                                         return row;
                                       }()}));

// Clipping only removes pixels: a small picture shows exactly the part of
// the same lines drawn on a large one that covers it.
TEST(line_clipping, keeps_the_pixels_of_the_unclipped_line) {
  // The fixed seed repeats the same lines on every run with the same standard library.
  std::mt19937 random(20240611);
  // The range reaches well past the 20 x 20 picture on all sides, so lines cross it, miss it, or
  // start or end inside it.
  std::uniform_int_distribution<int> coordinate(-40, 60);
  for (int width : {1, 3}) {
    for (int round = 0; round < 200; ++round) {
      const std::vector<std::pair<gdi::POINT, gdi::POINT>> lines{
          {{coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)}}};
      canvas small(20, 20);
      canvas large(200, 200);
      const pixel_set clipped = drawn_pixels(small, lines, width, 0);
      pixel_set expected;
      // Shifted by 80, the coordinates fall in 40 to 140, so even a pen of width 3 stays inside
      // the 200 x 200 picture and nothing is clipped there.
      for (auto [x, y] : drawn_pixels(large, lines, width, 80)) {
        if (x >= 0 && x < 20 && y >= 0 && y < 20) {
          expected.insert({x, y});
        }
      }
      ASSERT_EQ(clipped, expected)
          << "line (" << lines[0].first.x << ", " << lines[0].first.y << ") to ("
          << lines[0].second.x << ", " << lines[0].second.y << ") width " << width;
    }
  }
}

TEST(current_point, moves_to_the_end_of_each_line) {
  canvas picture(10, 10);
  // Starts at a value the context would not give, so the zeros below must have been written by
  // MoveToEx.
  gdi::POINT previous{-1, -1};
  gdi::MoveToEx(picture.dc, 1, 1, &previous);
  EXPECT_EQ(previous.x, 0);
  EXPECT_EQ(previous.y, 0);
  gdi::LineTo(picture.dc, 4, 1);
  gdi::LineTo(picture.dc, 4, 3);
  // The point reported is (4, 3), the end of the second line, although that pixel itself is not
  // drawn.
  gdi::MoveToEx(picture.dc, 0, 0, &previous);
  EXPECT_EQ(previous.x, 4);
  EXPECT_EQ(previous.y, 3);
  // The stock pen: black, one pixel; the joint is drawn by the second line.
  picture.fill(0x00FFFFFF);
  // The current point is (0, 0) after the check above, so the first line needs this move to start
  // at (1, 1).
  gdi::MoveToEx(picture.dc, 1, 1, nullptr);
  gdi::LineTo(picture.dc, 4, 1);
  gdi::LineTo(picture.dc, 4, 3);
  // The first line gives x = 1 to 3 on row 1, the second gives (4, 1) and (4, 2), and (4, 3) is
  // left out as the end.
  EXPECT_EQ(picture.where(0), (pixel_set{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}}));
}

TEST(pens, accept_only_solid_styles_and_non_negative_widths) {
  // Counted before the canvas exists, so that only the two refused calls can change the number.
  const int start = gdi::live_object_count();
  // Each refused call has just one bad argument: here the style, with a valid width, and next the
  // width, with a valid style.
  EXPECT_EQ(gdi::CreatePen(1, 1, red), nullptr);
  EXPECT_EQ(gdi::CreatePen(gdi::PS_SOLID, -1, red), nullptr);
  EXPECT_EQ(gdi::live_object_count(), start);
  // Width 0 draws one pixel wide.
  canvas picture(6, 6);
  gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 0, red);
  gdi::HGDIOBJ previous = gdi::SelectObject(picture.dc, pen);
  gdi::MoveToEx(picture.dc, 1, 2, nullptr);
  gdi::LineTo(picture.dc, 4, 2);
  EXPECT_EQ(picture.where(red_word), (pixel_set{{1, 2}, {2, 2}, {3, 2}}));
  gdi::SelectObject(picture.dc, previous);
  gdi::DeleteObject(pen);
}

}  // namespace
