#include "plotwork/grid.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/gdi/gdi.h"
#include "plotwork/bitmap_canvas.h"
#include "plotwork/coordinates.h"
#include "plotwork/drawing_resources.h"
#include "plotwork/grid_step.h"
#include "plotwork/label_text.h"
#include "plotwork/pixel.h"
#include "plotwork/repeated_sum.h"
#include "plotwork/tpoint.h"

namespace plotwork {
namespace {

// Logical pixels, all of them.
constexpr int label_margin = 2;        // between a line and its label
constexpr f80 odd_label_drop = 22.0L;  // twice the 11 pixels an odd label is lowered by
constexpr int grid_line_width = 1;
constexpr int axis_width = 3;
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

// The device pixels of the picture across and along the lines: the view's size at the ratio.
struct textent {
  gdi::LONG width;
  gdi::LONG height;
};

textent extent_of(const tcanvas& canvas, const tdrawing_params& dp) {
  const tpixel_ratio ratio = canvas.ratio();
  return {ratio.device_edge(dp.buf_size.x), ratio.device_edge(dp.buf_size.y)};
}

// Index 0 is left to the axis.
void draw_vertical_grid_lines(tcanvas& canvas, const tdrawing_params& dp, const tgrid& grid) {
  const tpixel_ratio ratio = canvas.ratio();
  const gdi::LONG length = extent_of(canvas, dp).height;
  f80 index = grid.first_column;
  for (f80 x = grid.first_line.x; x < dp.buf_size.x; x += grid.spacing, index += 1) {
    if (index != 0) {
      canvas.line(tline_kind::grid, true, ratio.band(to_pixel(x), grid_line_width), length);
    }
  }
}

// Going down the picture the values fall.
void draw_horizontal_grid_lines(tcanvas& canvas, const tdrawing_params& dp, const tgrid& grid) {
  const tpixel_ratio ratio = canvas.ratio();
  const gdi::LONG length = extent_of(canvas, dp).width;
  f80 index = grid.first_row;
  for (f80 y = grid.first_line.y; y < dp.buf_size.y; y += grid.spacing, index -= 1) {
    if (index != 0) {
      canvas.line(tline_kind::grid, false, ratio.band(to_pixel(y), grid_line_width), length);
    }
  }
}

// An axis less than a picture size away from the picture may still reach into it with its
// width.
void draw_axes(tcanvas& canvas, const tdrawing_params& dp) {
  const tpixel_ratio ratio = canvas.ratio();
  const textent extent = extent_of(canvas, dp);
  const tpoint origin = func_to_buf(dp, {0.0L, 0.0L});
  if (std::fabs(origin.x) < dp.buf_size.x) {
    canvas.line(tline_kind::axis, true, ratio.band(to_pixel(origin.x), axis_width), extent.height);
  }
  if (std::fabs(origin.y) < dp.buf_size.y) {
    canvas.line(tline_kind::axis, false, ratio.band(to_pixel(origin.y), axis_width), extent.width);
  }
}

// 0 for an even index, 11 for an odd one, so that neighbouring labels do not overlap.
gdi::LONG label_drop(f80 index) {
  return to_pixel(odd_label_drop * (index / 2 - std::floor(index / 2)));
}

// The label of a value with its cell's top-left corner at the logical pixel (x, y).
void draw_label(tcanvas& canvas, gdi::LONG x, gdi::LONG y, f80 value) {
  canvas.text(canvas.ratio().device_corner({x, y}), f80_to_str(value), label_color);
}

void draw_vertical_line_labels(tcanvas& canvas, const tdrawing_params& dp, const tgrid& grid) {
  f80 index = grid.first_column;
  for (f80 x = grid.first_line.x; x < dp.buf_size.x; x += grid.spacing, index += 1) {
    draw_label(canvas, to_pixel(x) + label_margin, label_drop(index) + label_margin,
               grid.step * index);
  }
}

void draw_horizontal_line_labels(tcanvas& canvas, const tdrawing_params& dp, const tgrid& grid) {
  f80 index = grid.first_row;
  for (f80 y = grid.first_line.y; y < dp.buf_size.y; y += grid.spacing, index -= 1) {
    draw_label(canvas, label_margin, to_pixel(y) + label_margin, grid.step * index);
  }
}

}  // namespace

void draw_grid(tcanvas& canvas, const tdrawing_params& dp) {
  const tgrid grid = grid_of(dp);
  draw_vertical_grid_lines(canvas, dp, grid);
  draw_horizontal_grid_lines(canvas, dp, grid);
  draw_axes(canvas, dp);
  draw_vertical_line_labels(canvas, dp, grid);
  draw_horizontal_line_labels(canvas, dp, grid);
}

void draw_grid(gdi::HDC dc, const tdrawing_params& dp) {
  const tpixel_ratio one;
  tbitmap_canvas canvas(dc, one);
  draw_grid(canvas, dp);
  // A view without labels or axes leaves the context as the labels would.
  const tdrawing_resources& resources = drawing_resources();
  gdi::SelectObject(dc, resources.axis_pen);
  gdi::SelectObject(dc, resources.grid_font);
  gdi::SetBkColor(dc, bk_color);
  gdi::SetTextColor(dc, label_color);
}

}  // namespace plotwork
