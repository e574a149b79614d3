#pragma once
// The two mappings between mathematical and buffer coordinates. Buffer coordinates start at the
// picture's top-left corner with y growing downwards; they stay unrounded here.

#include "plotwork/drawing_params.h"
#include "plotwork/tpoint.h"

namespace plotwork {

// For an odd size the centre lies on a half pixel.
inline tpoint buffer_centre(const tdrawing_params& dp) {
  return {static_cast<f80>(dp.buf_size.x) * 0.5L, static_cast<f80>(dp.buf_size.y) * 0.5L};
}

// The buffer point where the mathematical point f is drawn. Inline: curve drawing maps every
// sample both ways.
inline tpoint func_to_buf(const tdrawing_params& dp, tpoint f) {
  const tpoint centre = buffer_centre(dp);
  return {centre.x + (f.x - dp.shiftx) * dp.scale, centre.y - (f.y - dp.shifty) * dp.scale};
}

// The mathematical point drawn at the buffer point b; the inverse of func_to_buf up to rounding.
inline tpoint buf_to_func(const tdrawing_params& dp, tpoint b) {
  const tpoint centre = buffer_centre(dp);
  return {(b.x - centre.x) / dp.scale + dp.shiftx, dp.shifty - (b.y - centre.y) / dp.scale};
}

}  // namespace plotwork
