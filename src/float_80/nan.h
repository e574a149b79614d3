#pragma once
// The program's NaN: the absence of a value (a failed evaluation, an unset variable).

#include "float_80/f80.h"

namespace float_80 {

// The x87 default NaN (sign set, exponent 0x7FFF, significand C000000000000000), computed once
// as 0/0 by the floating-point unit. It is ready before every static initialiser of default
// priority, so other units may initialise their own values from it.
extern const f80& cnan;

inline f80 nan() {
  return cnan;
}

}  // namespace float_80
