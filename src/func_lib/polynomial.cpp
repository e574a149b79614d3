#include "func_lib/arguments.h"

namespace func_lib {

// Starts from 0 * x, so an infinite x gives NaN even for a constant polynomial.
f80 poly(const arguments& a) {
  const operand_list ops = operands(a);
  raise_ie_unless(!ops.empty());
  const f80 x = f80_parser::get_value(ops[0]);
  f80 r = 0.0L;
  for (const f80_parser::afunc_tree& coefficient : ops.subspan(1)) {
    r = r * x;
    r = f80_parser::get_value(coefficient) + r;
  }
  return r;
}

}  // namespace func_lib
