#pragma once
// The two mappings between mathematical and buffer coordinates. Buffer coordinates start at the
// picture's top-left corner with y growing downwards; they stay unrounded here.

#include "plotwork/drawing_params.h"
#include "plotwork/tpoint.h"

namespace plotwork {

// The buffer point where the mathematical point f is drawn.
tpoint func_to_buf(const tdrawing_params& dp, tpoint f);

// The mathematical point drawn at the buffer point b; the inverse of func_to_buf up to rounding.
tpoint buf_to_func(const tdrawing_params& dp, tpoint b);

}  // namespace plotwork
