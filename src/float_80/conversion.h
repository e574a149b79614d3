#pragma once
// The only checked conversion of an f80: to a 32-bit signed integer.

#include <cmath>
#include <cstdint>

#include "float_80/f80.h"
#include "runtime/named_error.h"

namespace float_80 {

// The nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3). A NaN or a value
// outside -2147483648.5 < v < 2147483647.5 raises constraint_error.
inline std::int32_t to_int32(f80 value) {
  if (!(value > -2147483648.5L && value < 2147483647.5L)) {
    throw runtime::constraint_error("f80 outside the 32-bit integer range");
  }
  return static_cast<std::int32_t>(::lroundl(value));
}

}  // namespace float_80
