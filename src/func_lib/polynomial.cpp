#include "func_lib/arguments.h"

namespace func_lib {

// Starts from 0 * x, so an infinite x gives NaN even for a constant polynomial.
f80 poly(const arguments& a) {
  const std::int32_t count = a.get_length();
  raise_ie_unless(count >= 1);
  const f80 x = argument(a, 1);
  f80 r = 0.0L;
  for (std::int32_t k = 2; k <= count; ++k) {
    r = r * x;
    r = argument(a, k) + r;
  }
  return r;
}

}  // namespace func_lib
