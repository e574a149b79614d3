#include "float_80/elementary_functions.h"

#include <cmath>
#include <cstdint>
#include <exception>

#include "float_80/constants.h"
#include "runtime/named_error.h"

namespace float_80::elementary_functions {
namespace {

// The angle of (x, y) for x != 0 and y != 0: the ratio of the smaller to the larger magnitude
// in [0, 1], its arctangent, then the quadrant. A NaN x counts as negative.
f80 local_atan(f80 y, f80 x) {
  const bool steep = ::fabsl(y) > ::fabsl(x);
  const f80 ratio = steep ? ::fabsl(x / y) : ::fabsl(y / x);
  f80 angle;
  if (ratio < sqrt_epsilon) {
    angle = ratio;
  } else if (ratio == 1.0L) {
    angle = quarter_pi;
  } else {
    angle = ::atanl(ratio);
  }
  if (steep) {
    angle = half_pi - angle;
  }
  if (x > 0) {
    return y > 0 ? angle : -angle;
  }
  return y > 0 ? pi - angle : -(pi - angle);
}

// Binary powering from the lowest bit of n; exact as long as every power met is representable.
f80 integer_power(f80 base, std::uint32_t n) {
  f80 result = 1.0L;
  f80 factor = base;
  for (;;) {
    if (n & 1) {
      result *= factor;
    }
    n >>= 1;
    if (n == 0) {
      return result;
    }
    factor *= factor;
  }
}

// power times base ** rest for 0 <= rest < 1, one product at a time: a half by a square root,
// a quarter by a fourth root, the remainder (often zero, giving exactly 1) by the primitive.
f80 times_fractional_power(f80 power, f80 base, f80 rest) {
  if (rest >= 0.5L) {
    const f80 root = sqrt(base);
    power *= root;
    rest -= 0.5L;
    if (rest >= 0.25L) {
      power *= sqrt(root);
      rest -= 0.25L;
    }
  } else if (rest >= 0.25L) {
    power *= sqrt(sqrt(base));
    rest -= 0.25L;
  }
  return power * ::powl(base, rest);
}

// left ** right once the zero, negative and unit operands are settled.
f80 general_power(f80 left, f80 right) {
  if (right == 0.5L) {
    return sqrt(left);
  }
  const f80 magnitude = ::fabsl(right);
  if (magnitude > 1.0L && magnitude < 2147483647.0L) {
    const auto whole = static_cast<std::uint32_t>(magnitude);
    const f80 power = times_fractional_power(integer_power(left, whole), left, magnitude - whole);
    return right >= 0 ? power : 1.0L / power;
  }
  return ::powl(left, right);
}

}  // namespace

f80 sqrt(f80 x) {
  if (x < 0) {
    throw runtime::argument_error("sqrt of a negative number");
  }
  if (x == 0) {
    return x;
  }
  return ::sqrtl(x);
}

f80 log(f80 x) {
  if (x < 0) {
    throw runtime::argument_error("log of a negative number");
  }
  if (x == 0) {
    throw runtime::constraint_error("log of zero");
  }
  if (x == 1.0L) {
    return 0.0L;
  }
  return ::logl(x);
}

f80 log(f80 x, f80 base) {
  if (x < 0) {
    throw runtime::argument_error("log of a negative number");
  }
  if (base <= 0) {
    throw runtime::argument_error("log to a base that is not positive");
  }
  if (base == 1.0L) {
    throw runtime::argument_error("log to the base 1");
  }
  if (x == 0) {
    throw runtime::constraint_error("log of zero");
  }
  if (x == 1.0L) {
    return 0.0L;
  }
  return ::logl(x) / ::logl(base);
}

f80 exp(f80 x) {
  if (x == 0) {
    return 1.0L;
  }
  return ::expl(x);
}

f80 pow_beyond_square(f80 left, f80 right) {
  if (left == 0 && right == 0) {
    throw runtime::argument_error("0 ** 0");
  }
  if (left < 0) {
    throw runtime::argument_error("negative base of **");
  }
  if (right == 0) {
    return 1.0L;
  }
  if (left == 0) {
    if (right < 0) {
      throw runtime::constraint_error("0 ** negative");
    }
    return 0.0L;
  }
  if (left == 1.0L) {
    return 1.0L;
  }
  if (right == 1.0L) {
    return left;
  }
  try {
    return general_power(left, right);
  } catch (const std::exception&) {
    throw runtime::constraint_error("failure inside **");
  }
}

f80 sin(f80 x) {
  if (::fabsl(x) < sqrt_epsilon) {
    return x;
  }
  return ::sinl(x);
}

// The small-argument case also covers x = 0.
f80 cos(f80 x) {
  if (::fabsl(x) < sqrt_epsilon) {
    return 1.0L;
  }
  return ::cosl(x);
}

f80 tan(f80 x) {
  if (::fabsl(x) < sqrt_epsilon) {
    return x;
  }
  if (::fabsl(x) == half_pi) {
    throw runtime::constraint_error("tan at pi/2");
  }
  return ::tanl(x);
}

f80 cot(f80 x) {
  if (x == 0) {
    throw runtime::constraint_error("cot of zero");
  }
  if (::fabsl(x) < sqrt_epsilon) {
    return 1.0L / x;
  }
  return 1.0L / ::tanl(x);
}

f80 arcsin(f80 x) {
  if (::fabsl(x) > 1.0L) {
    throw runtime::argument_error("arcsin beyond +-1");
  }
  if (::fabsl(x) < sqrt_epsilon) {
    return x;
  }
  if (x == 1.0L) {
    return half_pi;
  }
  if (x == -1.0L) {
    return minus_half_pi;
  }
  return ::asinl(x);
}

f80 arccos(f80 x) {
  if (::fabsl(x) > 1.0L) {
    throw runtime::argument_error("arccos beyond +-1");
  }
  if (::fabsl(x) < sqrt_epsilon) {
    return half_pi - x;
  }
  if (x == 1.0L) {
    return 0.0L;
  }
  if (x == -1.0L) {
    return pi;
  }
  const f80 angle = ::acosl(x);
  return angle < 0 ? angle + pi : angle;
}

f80 arctan(f80 y, f80 x) {
  if (x == 0 && y == 0) {
    throw runtime::argument_error("arctan of the point (0, 0)");
  }
  if (x == 0) {
    return y > 0 ? half_pi : minus_half_pi;
  }
  if (y == 0) {
    return x > 0 ? 0.0L : ::copysignl(pi, y);
  }
  return local_atan(y, x);
}

}  // namespace float_80::elementary_functions
