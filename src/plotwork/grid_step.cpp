/*
 * Chooses the grid step by splitting a number into a decade and a leading factor, then lowering
 * the factor to 1, 2 or 5.
 */
#include "plotwork/grid_step.h"

#include <cmath>
#include <cstdint>

#include "float_80/conversion.h"
#include "float_80/elementary_functions.h"

namespace plotwork {

f80 nearest_1_2_5(f80 f) {
  namespace ef = float_80::elementary_functions;
  const f80 lf = ef::log(f, 10.0L);
  const std::int32_t li = float_80::to_int32(::floorl(lf));
  const f80 f_to_10 = ef::pow(10.0L, li);
  const f80 df = f / f_to_10;  // normally 1 <= df < 10
  if (df < 2.0L) {
    return f_to_10;
  }
  if (df < 5.0L) {
    return 2 * f_to_10;
  }
  return 5 * f_to_10;
}

f80 get_step(const tdrawing_params& dp) {
  // At scale 40, 3.75 becomes 2, so lines lie 80 pixels apart.
  return nearest_1_2_5(150 / dp.scale);
}

}  // namespace plotwork
