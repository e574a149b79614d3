/*
 * Evaluation functions for calls with exactly one argument. Each is an instance of one template
 * that checks the count, evaluates the argument's tree and passes the number to a plain numeric
 * operation, so nothing is kept between calls.
 */
#include <cmath>

#include "float_80/elementary_functions.h"
#include "func_lib/arguments.h"

namespace func_lib {
namespace {

namespace ef = float_80::elementary_functions;

// The pattern of every one-argument function: the count checked, the argument
// evaluated once, the operation applied.
template <f80 (*operation)(f80)>
f80 single_argument(const arguments& a) {
  return operation(f80_parser::get_value(operands(a, 1)[0]));
}

f80 arctan_of(f80 y) {
  // Fixing the second argument at 1 turns the two-argument arctangent into the one-parameter form
  // the template accepts.
  return ef::arctan(y, 1.0L);
}

f80 arccot_of(f80 x) {
  return ef::arccot(x, 1.0L);
}

f80 magnitude(f80 x) {
  return std::fabs(x);
}

f80 floor_of(f80 x) {
  return std::floor(x);
}

// Infinities give NaN; a tiny negative x gives exactly 1.
f80 fraction_of(f80 x) {
  return x - std::floor(x);
}

}  // namespace

f80 exp(const arguments& a) {
  return single_argument<ef::exp>(a);
}
f80 sqrt(const arguments& a) {
  return single_argument<ef::sqrt>(a);
}
f80 sin(const arguments& a) {
  return single_argument<ef::sin>(a);
}
f80 cos(const arguments& a) {
  return single_argument<ef::cos>(a);
}
f80 tg(const arguments& a) {
  return single_argument<ef::tan>(a);
}
f80 ctg(const arguments& a) {
  return single_argument<ef::cot>(a);
}
f80 arcsin(const arguments& a) {
  return single_argument<ef::arcsin>(a);
}
f80 arccos(const arguments& a) {
  return single_argument<ef::arccos>(a);
}
f80 arctg(const arguments& a) {
  return single_argument<arctan_of>(a);
}
f80 arcctg(const arguments& a) {
  return single_argument<arccot_of>(a);
}
f80 abs_f80(const arguments& a) {
  return single_argument<magnitude>(a);
}
f80 trunc(const arguments& a) {
  // Rounds down and not towards zero: 2.5 gives 2, but -2.5 gives -3.
  return single_argument<floor_of>(a);
}
f80 frac(const arguments& a) {
  // Matches trunc, so the result is not negative for a finite x: -2.5 gives -2.5 - (-3) = 0.5.
  return single_argument<fraction_of>(a);
}

}  // namespace func_lib
