#pragma once
// The coordinate grid, the axes and the labels of the grid lines, drawn over the picture.

#include "platform/gdi/types.h"
#include "plotwork/canvas.h"
#include "plotwork/drawing_params.h"

namespace plotwork {

// Grey grid lines at the multiples of get_step(dp) except 0, dark 3-pixel axes through the
// origin where it lies less than a picture size away, and the value of every grid line as a
// label along the top edge (alternating between y = 2 and 13) and along the left edge. Paints
// no background. Positions, widths and offsets are logical pixels, drawn at the canvas's
// ratio.
void draw_grid(tcanvas& canvas, const tdrawing_params& dp);
// The same into the picture of dc at ratio 1. On return axis_pen and grid_font are selected
// into dc, its background colour is bk_color and its text colour black.
void draw_grid(gdi::HDC dc, const tdrawing_params& dp);

}  // namespace plotwork
