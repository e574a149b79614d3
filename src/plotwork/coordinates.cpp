#include "plotwork/coordinates.h"

namespace plotwork {
namespace {

// For an odd size the centre lies on a half pixel.
tpoint buffer_centre(const tdrawing_params& dp) {
  return {static_cast<f80>(dp.buf_size.x) * 0.5L, static_cast<f80>(dp.buf_size.y) * 0.5L};
}

}  // namespace

tpoint func_to_buf(const tdrawing_params& dp, tpoint f) {
  const tpoint centre = buffer_centre(dp);
  return {centre.x + (f.x - dp.shiftx) * dp.scale, centre.y - (f.y - dp.shifty) * dp.scale};
}

tpoint buf_to_func(const tdrawing_params& dp, tpoint b) {
  const tpoint centre = buffer_centre(dp);
  return {(b.x - centre.x) / dp.scale + dp.shiftx, dp.shifty - (b.y - centre.y) / dp.scale};
}

}  // namespace plotwork
