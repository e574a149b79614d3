#pragma once
// The functions of the plotted scenes written by hand over f80, with the primitives the trees
// call, so that each computes what its tree computes to the last bit.

#include <cmath>

#include "float_80/f80.h"

namespace bench::by_hand {

inline f80 sine(f80 x) {
  return sinl(x);
}

inline f80 cosine(f80 x) {
  return cosl(x);
}

inline f80 quarter_square(f80 x) {
  return x * x / 4;
}

inline f80 reciprocal(f80 x) {
  return 1 / x;
}

inline f80 tangent(f80 x) {
  return tanl(x);
}

// The library's trunc rounds down.
inline f80 whole_part(f80 x) {
  return floorl(x);
}

inline f80 fractional_part(f80 x) {
  return x - floorl(x);
}

inline f80 two_poles(f80 x) {
  return 1 / (x * x - 1);
}

}  // namespace bench::by_hand
