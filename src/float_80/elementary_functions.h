#pragma once
// The elementary functions over f80. Each settles its special cases in a fixed order, then hands
// the argument to libm's extended-precision primitive of the same name. A NaN argument falls
// through every equality and ordering test and reaches the primitive unless a case says otherwise.
// Arguments outside a function's domain raise argument_error; the poles tested for explicitly,
// and any failure inside the power computation, raise constraint_error.
//
// The functions are defined out of line so that every call reaches libm: a compiler folding a
// primitive over a constant argument rounds differently from the library, and the same call
// would give two results.

#include "float_80/f80.h"

namespace float_80::elementary_functions {

// x < 0: argument_error; a zero is returned as it is, so -0 gives -0.
f80 sqrt(f80 x);

// x < 0: argument_error; x = 0: constraint_error; x = 1: exactly 0.
f80 log(f80 x);

// Tested in this order: x < 0, base <= 0, base = 1: argument_error; x = 0: constraint_error;
// x = 1: exactly 0. Otherwise ln x / ln base.
f80 log(f80 x, f80 base);

// exp(0) is exactly 1; overflow gives +inf and underflow 0, without an error.
f80 exp(f80 x);

// left ** right once the square of a left that is not negative is set aside.
f80 pow_beyond_square(f80 left, f80 right);

// left ** right. A negative left always raises argument_error, also for an integral right;
// 0 ** 0 raises argument_error and 0 ** negative constraint_error. right = 0 gives 1 and left = 1
// gives 1 whatever the other operand, NaN included. Integral powers of ten up to 10^27 are exact.
// The commonest power, a square, is left * left inline, without a call (it calls no primitive).
inline f80 pow(f80 left, f80 right) {
  if (right == 2.0L && !(left < 0)) {
    return left * left;
  }
  return pow_beyond_square(left, right);
}

// Below sqrt_epsilon in magnitude, sin x and tan x are x, cos x is 1 and cot x is 1 / x.
f80 sin(f80 x);
f80 cos(f80 x);

// |x| equal to the rounded pi/2 raises constraint_error; its neighbours give large values.
f80 tan(f80 x);

// x = 0 of either sign raises constraint_error.
f80 cot(f80 x);

// |x| > 1 raises argument_error.
f80 arcsin(f80 x);

// |x| > 1 raises argument_error; the result lies in [0, pi].
f80 arccos(f80 x);

// The angle of the point (x, y) in [-pi, pi]; the point (0, 0) raises argument_error.
f80 arctan(f80 y, f80 x = 1.0L);

// The angle of the point (x, y), the same as arctan(y, x).
inline f80 arccot(f80 x, f80 y = 1.0L) {
  return arctan(y, x);
}

}  // namespace float_80::elementary_functions
