#pragma once
// The spacing of the grid lines.

#include "float_80/f80.h"
#include "plotwork/drawing_params.h"

namespace plotwork {

// The largest of 1, 2 and 5 times a power of ten that does not exceed f, for f > 0; near exact
// powers of ten the decade follows the rounding of the logarithm. f = 0 raises constraint_error,
// f < 0 argument_error, and a logarithm outside the 32-bit range (f infinite or NaN)
// constraint_error.
f80 nearest_1_2_5(f80 f);

// The grid step in mathematical units: 150 pixels brought down to a 1-2-5 value, so that grid
// lines are more than 60 and at most 150 pixels apart.
f80 get_step(const tdrawing_params& dp);

}  // namespace plotwork
