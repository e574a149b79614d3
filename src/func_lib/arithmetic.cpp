#include "float_80/elementary_functions.h"
#include "func_lib/arguments.h"

namespace func_lib {

namespace {

// The roundings of the binary operators, shared by the node and its chain step.
constexpr auto sum = [](f80 a1, f80 a2) { return a2 + (a1 + 0.0L); };
constexpr auto product = [](f80 a1, f80 a2) { return a2 * (a1 * 1.0L); };
constexpr auto difference = [](f80 a1, f80 a2) { return a1 - a2; };
constexpr auto quotient = [](f80 a1, f80 a2) { return a1 / a2; };

}  // namespace

f80 add(const arguments& a) {
  const operand_list ops = operands(a);
  if (ops.size() == 2) {  // every "+" node
    return binary(ops, sum);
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
    return binary(ops, product);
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
  return binary(ops, difference);
}

f80 div(const arguments& a) {
  return binary(operands(a, 2), quotient);
}

f80 add_step(f80 left, const f80_parser::afunc_tree& right) {
  return with_left(left, right, sum);
}

f80 mul_step(f80 left, const f80_parser::afunc_tree& right) {
  return with_left(left, right, product);
}

f80 sub_step(f80 left, const f80_parser::afunc_tree& right) {
  return with_left(left, right, difference);
}

f80 div_step(f80 left, const f80_parser::afunc_tree& right) {
  return with_left(left, right, quotient);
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
