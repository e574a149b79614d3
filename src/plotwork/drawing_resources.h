#pragma once
// The pens, the font and the background colour that the grid and the curves are drawn with.

#include "platform/gdi/types.h"
#include "plotwork/pixel_ratio.h"

namespace plotwork {

// A pale yellow, (238, 238, 204).
inline constexpr gdi::COLORREF bk_color = 13430510;

struct tdrawing_resources {
  gdi::HPEN bk_pen;      // 1 pixel, bk_color: clears columns ahead of a curve
  gdi::HPEN axis_pen;    // 3 pixels, dark grey
  gdi::HPEN grid_pen;    // 1 pixel, grey
  gdi::HFONT grid_font;  // the labels' face, 11 pixels high
};

// Created on the first call, in the order of the fields, and never deleted: a program that
// links the plotting but never draws loads no font at start-up.
const tdrawing_resources& drawing_resources();

// The same at a pixel ratio: pens R times as wide and a font R times as high, rounded; bk_pen
// stays one pixel wide, as it clears one column. Each size is created once, on first use, and
// never deleted; ratio 1 gives drawing_resources().
const tdrawing_resources& drawing_resources(const tpixel_ratio& ratio);

}  // namespace plotwork
