#pragma once
// The only checked conversion of an f80: to a 32-bit signed integer.

#include <cstdint>

#include "float_80/f80.h"
#include "runtime/named_error.h"

namespace float_80 {

namespace detail {

[[noreturn, gnu::cold, gnu::noinline]] inline void raise_outside_int32() {
  throw runtime::constraint_error("f80 outside the 32-bit integer range");
}

// The x87 integer store under the program's rounding mode: nearest, ties to even.
inline std::int32_t nearest_even(f80 value) {
  std::int32_t n;
  asm("fistpl %0" : "=m"(n) : "t"(value) : "st");
  return n;
}

}  // namespace detail

// The nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3). A NaN or a value
// outside -2147483648.5 < v < 2147483647.5 raises constraint_error. Every pixel position goes
// through here, so it stays inline: one integer store, and a tie moved away from zero.
[[gnu::always_inline]] inline std::int32_t to_int32(f80 value) {
  if (!(value > -2147483648.5L && value < 2147483647.5L)) [[unlikely]] {
    detail::raise_outside_int32();
  }
  std::int32_t n = detail::nearest_even(value);
  const f80 rest = value - static_cast<f80>(n);  // exact: both lie within 2^31 of each other
  if (rest == 0.5L && value > 0) {
    ++n;
  } else if (rest == -0.5L && value < 0) {
    --n;
  }
  return n;
}

}  // namespace float_80
