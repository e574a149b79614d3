#pragma once
// The functions behind the vocabulary. Each receives the unevaluated operands
// of its node and evaluates those it needs, in a fixed order and as often as
// it needs them; a count it does not accept raises invalid_expression before
// any operand is evaluated (the integral evaluates its limits first).

#include "float_80/f80.h"
#include "parser/func_tree.h"

namespace func_lib {

using arguments = f80_parser::func_tree_vectors::vector;

// The integration variable, read through "intvar"; NaN until an integral sets it.
extern f80 int_var;

// Any count: r := a(k) + r from +0.0, so no arguments give +0.0 and negative zeros add to +0.0.
f80 add(const arguments& a);
// Any count: r := a(k) * r from 1.0.
f80 mul(const arguments& a);
// -a1 (the sign flipped, also of zeros and NaN), or a1 - a2 with a1 evaluated first.
f80 sub(const arguments& a);
// a1 / a2, a1 evaluated first; division by zero gives infinities or NaN, no error.
f80 div(const arguments& a);
// a1 ** a2, a2 evaluated first; a negative base always raises argument_error.
f80 pow(const arguments& a);
// ln a1, or the logarithm of a1 to the base a2, the base evaluated first.
f80 log(const arguments& a);

f80 exp(const arguments& a);
f80 sqrt(const arguments& a);
f80 sin(const arguments& a);
f80 cos(const arguments& a);
f80 tg(const arguments& a);
f80 ctg(const arguments& a);
f80 arcsin(const arguments& a);
f80 arccos(const arguments& a);
// arctan(a1, 1.0).
f80 arctg(const arguments& a);
// arccot(a1, 1.0), in (0, pi).
f80 arcctg(const arguments& a);
// The sign bit cleared.
f80 abs_f80(const arguments& a);
// The floor: the largest integer not above a1.
f80 trunc(const arguments& a);
// a1 - floor(a1), one rounded subtraction: in [0, 1] for every finite a1.
f80 frac(const arguments& a);

// Horner's scheme in x = a1 over the coefficients a2, a3, ..., highest power first.
f80 poly(const arguments& a);
// a2 when a1 >= 0 (false for NaN), else a3; only the chosen one is evaluated.
f80 case_f80(const arguments& a);

// The trapezoidal integral of a1 over intvar from a2 to a3, with at most a4
// integrand evaluations, refined by halving the intervals.
f80 integral(const arguments& a);

}  // namespace func_lib
