#pragma once
// How a buffer coordinate addresses a pixel.

#include "float_80/conversion.h"
#include "float_80/f80.h"
#include "platform/gdi/types.h"

namespace plotwork {

// The nearest pixel index, halves away from zero; NaN or a value outside the 32-bit range
// raises constraint_error.
inline gdi::LONG to_pixel(f80 coordinate) {
  return float_80::to_int32(coordinate);
}

}  // namespace plotwork
