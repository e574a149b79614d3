#include "plotwork/grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "picture.h"
#include "platform/gdi/gdi.h"
#include "plotwork/drawing_resources.h"

namespace {

using plotwork::bk_color;
using plotwork::draw_grid;
using plotwork::drawing_resources;
using plotwork::tdrawing_params;
using plotwork_test::picture;

constexpr gdi::COLORREF paper = gdi::RGB(255, 255, 255);
constexpr gdi::COLORREF grid_color = 0x777777;
constexpr gdi::COLORREF axis_color = 0x444444;

using plotwork_test::view;

// The top-left corner of a label's cell and the length of its text.
struct label {
  int x;
  int y;
  int length;
};

struct grid_case {
  std::string name;
  tdrawing_params dp;
  int picture_width;  // the picture may reach beyond the view on the right
  std::vector<int> grid_columns;
  std::vector<int> grid_rows;
  std::vector<int> axis_columns;
  std::vector<int> axis_rows;
  std::vector<label> labels;  // every label drawn
};

// No glyph is wider than 8 pixels or its cell higher than 16.
bool in_label_cell(const std::vector<label>& labels, int x, int y) {
  return std::any_of(labels.begin(), labels.end(), [&](const label& l) {
    return x >= l.x && x < l.x + 8 * l.length && y >= l.y && y < l.y + 16;
  });
}

bool contains(const std::vector<int>& positions, int p) {
  return std::find(positions.begin(), positions.end(), p) != positions.end();
}

// What the lines leave at (x, y): in the order of drawing, vertical grid lines, horizontal
// grid lines, the vertical axis, the horizontal axis; horizontal lines end at the view's width.
gdi::COLORREF line_color_at(const grid_case& c, int x, int y) {
  const bool inside_view = x < c.dp.buf_size.x;
  if (inside_view && contains(c.axis_rows, y)) {
    return axis_color;
  }
  if (contains(c.axis_columns, x)) {
    return axis_color;
  }
  if (inside_view && contains(c.grid_rows, y)) {
    return grid_color;
  }
  if (contains(c.grid_columns, x)) {
    return grid_color;
  }
  return paper;
}

bool is_text_colored(gdi::COLORREF color) {
  return (color & 0xFF) < 0x80 && (color >> 8 & 0xFF) < 0x80 && (color >> 16 & 0xFF) < 0x80;
}

void expect_lines(const picture& canvas, const grid_case& c) {
  int wrong = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (!in_label_cell(c.labels, x, y) && canvas.at(x, y) != line_color_at(c, x, y)) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << canvas.at(x, y);
        if (++wrong == 5) {
          return;
        }
      }
    }
  }
}

// Checks where the cell begins and that something is written in it, not the glyphs' shapes. A
// neighbour of the corner may lie in another label, and a label may begin left of the picture.
void expect_label(const picture& canvas, const std::vector<label>& labels, const label& l) {
  SCOPED_TRACE(testing::Message() << "label at (" << l.x << ", " << l.y << ")");
  std::vector<label> others;
  std::copy_if(labels.begin(), labels.end(), std::back_inserter(others),
               [&](const label& other) { return other.x != l.x || other.y != l.y; });
  EXPECT_EQ(canvas.at(std::max(l.x, 0), l.y), bk_color);
  if (l.x > 0 && !in_label_cell(others, l.x - 1, l.y)) {
    EXPECT_NE(canvas.at(l.x - 1, l.y), bk_color);
  }
  if (l.x >= 0 && !in_label_cell(others, l.x, l.y - 1)) {
    EXPECT_NE(canvas.at(l.x, l.y - 1), bk_color);
  }
  bool written = false;
  for (int y = l.y; y < l.y + 16; ++y) {
    for (int x = std::max(l.x, 0); x < l.x + 8 * l.length; ++x) {
      written = written || is_text_colored(canvas.at(x, y));
    }
  }
  EXPECT_TRUE(written);
}

const std::vector<label> start_up_labels = {{52, 13, 2}, {152, 2, 1}, {252, 13, 1},
                                            {2, 52, 1},  {2, 152, 1}, {2, 252, 2}};

const std::vector<grid_case> grid_cases = {
    // Step 1 at 100 pixels per unit: lines at -1 and 1, the axes through the centre.
    {"start_up_view",
     view(300, 300, 100, 0, 0),
     300,
     {50, 250},
     {50, 250},
     {149, 150, 151},
     {149, 150, 151},
     start_up_labels},
    // The lines 9, 10 and 11 are all grid lines; the origin lies 850 pixels left of the picture.
    {"origin_far_left",
     view(300, 300, 100, 10, 0),
     300,
     {50, 150, 250},
     {50, 250},
     {},
     {149, 150, 151},
     {{52, 13, 1}, {152, 2, 2}, {252, 13, 2}, {2, 52, 1}, {2, 152, 1}, {2, 252, 2}}},
    // Line 1 at x = 0; the axis at x = -100 lies within a width of the picture but out of it.
    {"line_on_the_left_edge",
     view(300, 300, 100, 2.5L, 0),
     300,
     {0, 100, 200},
     {50, 250},
     {},
     {149, 150, 151},
     {{2, 13, 1}, {102, 2, 1}, {202, 13, 1}, {2, 52, 1}, {2, 152, 1}, {2, 252, 2}}},
    // Line 2 would be at x = 300, the view's width: the wider picture shows it is not drawn.
    {"line_on_the_right_edge",
     view(300, 300, 100, 0.5L, 0),
     320,
     {0, 200},
     {50, 250},
     {99, 100, 101},
     {149, 150, 151},
     {{2, 13, 2}, {102, 2, 1}, {202, 13, 1}, {2, 52, 1}, {2, 152, 1}, {2, 252, 2}}},
    // The origin one pixel above the picture: of the axis only row 0 shows.
    {"axis_just_above",
     view(300, 300, 128, 0, -151.0L / 128),
     300,
     {22, 278},
     {127, 255},
     {149, 150, 151},
     {0},
     {{24, 13, 2}, {152, 2, 1}, {280, 13, 1}, {2, 129, 2}, {2, 257, 2}}},
    // Step 0.1 near 1e9: 999999999.9 in the fixed form, 1000000000.1 past it in the exponent
    // form ("1.0000000001E+09").
    {"labels_past_the_fixed_form",
     view(300, 300, 1000, 1e9L, 0),
     300,
     {50, 150, 250},
     {50, 250},
     {},
     {149, 150, 151},
     {{52, 13, 11}, {152, 2, 10}, {252, 13, 16}, {2, 52, 3}, {2, 152, 1}, {2, 252, 4}}},
    // Far from the origin rounding puts the first lines 10^9 pixels left of the picture (and the
    // first row inside it), and the line indices are too large to change by one: every label
    // reads the same. Stepping there line by line took half a minute. The numbers are those
    // that "--scale 3.044547e+04 --center -9.33595833517667502e+23,-7.79757720084193123e+28"
    // give, to the last bit.
    {"far_from_the_origin",
     view(300, 300, 0xe.ddaf0a3d70a3d72p+11L, -0xc.5b254e035997003p+76L, -0xf.bf40bfea35c7ffbp+92L),
     300,
     {28, 89, 150, 211, 272},
     {150, 211, 272},
     {},
     {},
     {{-31, 2, 24},
      {30, 2, 24},
      {91, 2, 24},
      {152, 2, 24},
      {213, 2, 24},
      {274, 2, 24},
      {2, 152, 24},
      {2, 213, 24},
      {2, 274, 24}}},
};

class DrawGrid : public ::testing::TestWithParam<grid_case> {};

TEST_P(DrawGrid, DrawsLinesAxesAndLabels) {
  const grid_case& c = GetParam();
  picture canvas(c.picture_width, c.dp.buf_size.y, paper);

  draw_grid(canvas.dc(), c.dp);
  expect_lines(canvas, c);
  for (const label& l : c.labels) {
    expect_label(canvas, c.labels, l);
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, DrawGrid, ::testing::ValuesIn(grid_cases),
                         [](const auto& row) { return row.param.name; });

// The legend is written afterwards with what the grid leaves selected.
TEST(DrawGridState, LeavesTheAxisPenTheFontAndTheLabelColoursSelected) {
  picture canvas(300, 300, paper);
  draw_grid(canvas.dc(), tdrawing_params{});

  EXPECT_EQ(gdi::SelectObject(canvas.dc(), drawing_resources().grid_pen),
            drawing_resources().axis_pen);
  EXPECT_EQ(gdi::SelectObject(canvas.dc(), drawing_resources().grid_font),
            drawing_resources().grid_font);
  EXPECT_EQ(gdi::SetBkColor(canvas.dc(), paper), bk_color);
  EXPECT_EQ(gdi::SetTextColor(canvas.dc(), paper), 0u);
}

}  // namespace
