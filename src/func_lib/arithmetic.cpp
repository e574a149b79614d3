#include "float_80/elementary_functions.h"
#include "func_lib/arguments.h"

namespace func_lib {

f80 add(const arguments& a) {
  const operand_list ops = operands(a);
  if (ops.size() == 2) {  // every "+" node
    return binary(ops, [](f80 a1, f80 a2) { return a2 + (a1 + 0.0L); });
  }
  f80 r = 0.0L;
  for (const f80_parser::afunc_tree& t : ops) {
    r = f80_parser::get_value(t) + r;
  }
  return r;
}

f80 mul(const arguments& a) {
  const operand_list ops = operands(a);
  if (ops.size() == 2) {  // every "*" node
    return binary(ops, [](f80 a1, f80 a2) { return a2 * (a1 * 1.0L); });
  }
  f80 r = 1.0L;
  for (const f80_parser::afunc_tree& t : ops) {
    r = f80_parser::get_value(t) * r;
  }
  return r;
}

f80 sub(const arguments& a) {
  const operand_list ops = operands(a);
  raise_ie_unless(ops.size() == 1 || ops.size() == 2);
  if (ops.size() == 1) {
    return -f80_parser::get_value(ops[0]);
  }
  return binary(ops, [](f80 a1, f80 a2) { return a1 - a2; });
}

f80 div(const arguments& a) {
  return binary(operands(a, 2), [](f80 a1, f80 a2) { return a1 / a2; });
}

f80 pow(const arguments& a) {
  return binary<true>(operands(a, 2),
                      [](f80 a1, f80 a2) { return float_80::elementary_functions::pow(a1, a2); });
}

f80 log(const arguments& a) {
  const operand_list ops = operands(a);
  raise_ie_unless(ops.size() == 1 || ops.size() == 2);
  if (ops.size() == 1) {
    return float_80::elementary_functions::log(f80_parser::get_value(ops[0]));
  }
  return binary<true>(ops,
                      [](f80 x, f80 base) { return float_80::elementary_functions::log(x, base); });
}

}  // namespace func_lib
