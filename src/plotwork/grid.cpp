#include "plotwork/grid.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "gdi/gdi.h"
#include "plotwork/coordinates.h"
#include "plotwork/drawing_resources.h"
#include "plotwork/grid_step.h"
#include "plotwork/label_text.h"
#include "plotwork/pixel.h"
#include "plotwork/repeated_sum.h"
#include "plotwork/tpoint.h"
#include "winapi/text_drawing.h"

namespace plotwork {
namespace {

constexpr int label_margin = 2;           // between a line and its label
constexpr f80 odd_label_drop = 22.0L;     // twice the 11 pixels an odd label is lowered by
constexpr gdi::COLORREF label_color = 0;  // black
// A line farther than this left of or above the picture cannot touch it, nor can its label,
// which starts just right of and below the line: the longest label has 39 characters of the
// 11-pixel grid font.
constexpr f80 label_reach = 1024.0L;

// The grid lines are the multiples of step; the index of a line is its value over step.
struct tgrid {
  f80 step;
  f80 spacing;        // pixels between neighbouring lines
  f80 first_column;   // index of the first vertical line that can touch the picture
  f80 first_row;      // index of the first horizontal line that can touch the picture
  tpoint first_line;  // buffer x of the first vertical line, buffer y of the first horizontal
};

// Far from the origin the first line is rounded to a position that can lie millions of lines
// left of (or above) the picture, and the drawing loops would step through every one of them.
// Here the walk to the first line that can touch the picture is made as the loops make it, each
// addition rounded alike, so the lines and labels drawn are theirs. A walk whose position stops
// changing short of the picture leaves no line to draw.
void skip_to_picture(f80& position, f80& index, f80 spacing, f80 index_step) {
  const trepeated_sum walk =
      add_repeatedly(position, spacing, std::numeric_limits<std::uint64_t>::max(), -label_reach);
  if (walk.value < -label_reach) {
    position = std::numeric_limits<f80>::infinity();
    return;
  }
  position = walk.value;
  index = add_repeatedly(index, index_step, walk.additions).value;
}

tgrid grid_of(const tdrawing_params& dp) {
  tgrid grid{};
  grid.step = get_step(dp);
  grid.spacing = dp.scale * grid.step;
  const tpoint corner = buf_to_func(dp, {0.0L, 0.0L});
  grid.first_column = -std::floor(-corner.x / grid.step);
  grid.first_row = std::floor(corner.y / grid.step);
  grid.first_line = func_to_buf(dp, {grid.first_column * grid.step, grid.first_row * grid.step});
  skip_to_picture(grid.first_line.x, grid.first_column, grid.spacing, 1.0L);
  skip_to_picture(grid.first_line.y, grid.first_row, grid.spacing, -1.0L);
  return grid;
}

// Index 0 is left to the axis.
void draw_vertical_grid_lines(gdi::HDC dc, const tdrawing_params& dp, const tgrid& grid) {
  f80 index = grid.first_column;
  for (f80 x = grid.first_line.x; x < dp.buf_size.x; x += grid.spacing, index += 1) {
    if (index != 0) {
      gdi::MoveToEx(dc, to_pixel(x), 0, nullptr);
      gdi::LineTo(dc, to_pixel(x), dp.buf_size.y);
    }
  }
}

// Going down the picture the values fall.
void draw_horizontal_grid_lines(gdi::HDC dc, const tdrawing_params& dp, const tgrid& grid) {
  f80 index = grid.first_row;
  for (f80 y = grid.first_line.y; y < dp.buf_size.y; y += grid.spacing, index -= 1) {
    if (index != 0) {
      gdi::MoveToEx(dc, 0, to_pixel(y), nullptr);
      gdi::LineTo(dc, dp.buf_size.x, to_pixel(y));
    }
  }
}

// An axis less than a picture size away from the picture may still reach into it with the
// width of its pen.
void draw_axes(gdi::HDC dc, const tdrawing_params& dp) {
  const tpoint origin = func_to_buf(dp, {0.0L, 0.0L});
  if (std::fabs(origin.x) < dp.buf_size.x) {
    gdi::MoveToEx(dc, to_pixel(origin.x), 0, nullptr);
    gdi::LineTo(dc, to_pixel(origin.x), dp.buf_size.y);
  }
  if (std::fabs(origin.y) < dp.buf_size.y) {
    gdi::MoveToEx(dc, 0, to_pixel(origin.y), nullptr);
    gdi::LineTo(dc, dp.buf_size.x, to_pixel(origin.y));
  }
}

// 0 for an even index, 11 for an odd one, so that neighbouring labels do not overlap.
gdi::LONG label_drop(f80 index) {
  return to_pixel(odd_label_drop * (index / 2 - std::floor(index / 2)));
}

void draw_vertical_line_labels(gdi::HDC dc, const tdrawing_params& dp, const tgrid& grid) {
  f80 index = grid.first_column;
  for (f80 x = grid.first_line.x; x < dp.buf_size.x; x += grid.spacing, index += 1) {
    winapi::strings::text_out(dc, to_pixel(x) + label_margin, label_drop(index) + label_margin,
                              f80_to_str(grid.step * index));
  }
}

void draw_horizontal_line_labels(gdi::HDC dc, const tdrawing_params& dp, const tgrid& grid) {
  f80 index = grid.first_row;
  for (f80 y = grid.first_line.y; y < dp.buf_size.y; y += grid.spacing, index -= 1) {
    winapi::strings::text_out(dc, label_margin, to_pixel(y) + label_margin,
                              f80_to_str(grid.step * index));
  }
}

}  // namespace

void draw_grid(gdi::HDC dc, const tdrawing_params& dp) {
  const tdrawing_resources& resources = drawing_resources();
  const tgrid grid = grid_of(dp);
  gdi::SelectObject(dc, resources.grid_pen);
  draw_vertical_grid_lines(dc, dp, grid);
  draw_horizontal_grid_lines(dc, dp, grid);
  gdi::SelectObject(dc, resources.axis_pen);
  draw_axes(dc, dp);
  gdi::SelectObject(dc, resources.grid_font);
  gdi::SetBkColor(dc, bk_color);
  gdi::SetTextColor(dc, label_color);
  draw_vertical_line_labels(dc, dp, grid);
  draw_horizontal_line_labels(dc, dp, grid);
}

}  // namespace plotwork
