#pragma once
// Straight lines of a solid pen.

#include <cstdint>

#include "platform/gdi/pixel_view.h"
#include "platform/gdi/types.h"

namespace gdi {

// The thin line from `from` up to, not including, `to` takes one pixel per
// step along its major axis, the minor coordinate rounded to the nearest
// (halves away from `from`). A pen width of w covers, at every step, w pixels
// across the major axis: (w - 1) / 2 before the thin line's pixel and w / 2
// after it. Only the steps that reach into the view are walked.
void draw_line(const pixel_view& view, POINT from, POINT to, int width, std::uint32_t pixel);

}  // namespace gdi
