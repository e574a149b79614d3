#pragma once
// The expressions timed, each as Corvale's text, as muparser's text, and as the same
// computation written by hand over f80 with the primitives the tree calls.

#include <cmath>

#include "float_80/f80.h"
#include "halving_trapezoid.h"

namespace bench {

namespace by_hand {

// x^2 is x * x: the library's power takes that path for an exponent of 2.
inline f80 trigonometric(f80 x) {
  return sinl(x) * cosl(x) + x * x;
}

inline f80 arithmetic(f80 x) {
  return x * x + x * x - x / 2 + 3 * x + 1;
}

inline f80 polynomial(f80 x) {
  return ((((x + 2) * x + 3) * x + 4) * x + 5) * x + 6;
}

inline f80 selection(f80 x) {
  return x >= 0 ? sqrtl(x) : -x;
}

// integral(sin(intvar*x),0,1,100): the last sum has 64 intervals and 65 samples.
inline f80 integral(f80 x) {
  return halving_trapezoid([x](f80 t) { return sinl(t * x); }, 0.0L, 1.0L, 100);
}

}  // namespace by_hand

struct expression_case {
  const char* corvale_text;
  const char* muparser_text;  // nullptr: muparser has no such function
};

inline constexpr expression_case trigonometric_case{"sin(x)*cos(x)+x^2", "sin(x)*cos(x)+x^2"};
inline constexpr expression_case arithmetic_case{"x*x+x*x-x/2+3*x+1", "x*x+x*x-x/2+3*x+1"};
inline constexpr expression_case polynomial_case{"poly(x,1,2,3,4,5,6)",
                                                 "((((x+2)*x+3)*x+4)*x+5)*x+6"};
inline constexpr expression_case selection_case{"case(x,sqrt(x),-x)", "x>=0 ? sqrt(x) : -x"};
inline constexpr expression_case integral_case{"integral(sin(intvar*x),0,1,100)", nullptr};

}  // namespace bench
