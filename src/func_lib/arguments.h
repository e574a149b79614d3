#pragma once
// Reading the operands of a library function.

#include <cstdint>
#include <span>

#include "func_lib/library_functions.h"
#include "parser/evaluation.h"

namespace func_lib {

using operand_list = std::span<const f80_parser::afunc_tree>;

inline void raise_ie_unless(bool condition) {
  if (!condition) [[unlikely]] {
    throw f80_parser::invalid_expression();
  }
}

// The operands, read through one checked dereference of the argument storage.
inline operand_list operands(const arguments& a) {
  return a.elements();
}

// The operands, which must be exactly `count`.
inline operand_list operands(const arguments& a, std::size_t count) {
  const operand_list ops = a.elements();
  raise_ie_unless(ops.size() == count);
  return ops;
}

inline void require_count(const arguments& a, std::int32_t count) {
  raise_ie_unless(a.get_length() == count);
}

// The value of argument k (counting from 1), evaluated now; an index beyond
// the arguments fails in the vector's element access.
inline f80 argument(const arguments& a, std::int32_t k) {
  return f80_parser::get_value(a.get_element(a.first_index() + k - 1));
}

// op(a1, a2) with a1 evaluated before a2, or, with `second_first`, a2 before
// a1. An operand evaluated last that is a constant or a variable is read
// without a call: its reading has no effect, and no f80 then has to be kept in
// memory across a call (x87 registers do not survive one). The left operand
// of an operator that evaluates it first may head a chain of such operators,
// which get_left_value walks by a loop.
template <bool second_first = false, class Op>
[[gnu::always_inline]] inline f80 binary(operand_list ops, Op op) {
  const f80_parser::afunc_tree& earlier = ops[second_first ? 1 : 0];
  const f80_parser::afunc_tree& last_ref = ops[second_first ? 0 : 1];
  if (last_ref.is_null()) [[unlikely]] {
    throw f80_parser::invalid_expression();
  }
  const auto evaluate_earlier = [&earlier] {
    return second_first ? f80_parser::get_value(earlier) : f80_parser::get_left_value(earlier);
  };
  const f80_parser::func_tree& last = *last_ref;
  f80 e;
  f80 l;
  if (last.kind == f80_parser::token_kind::CONST) {
    e = evaluate_earlier();
    l = last.n;
  } else if (last.kind == f80_parser::token_kind::VARIABLE) {
    e = evaluate_earlier();
    l = *last.an;
  } else {
    e = evaluate_earlier();
    l = f80_parser::value_of(last);
  }
  return second_first ? op(l, e) : op(e, l);
}

// op(left, a2) for a binary operator whose left operand has already been
// evaluated to `left`: what binary() does once it has that value.
template <class Op>
[[gnu::always_inline]] inline f80 with_left(f80 left, const f80_parser::afunc_tree& right, Op op) {
  return op(left, f80_parser::get_value(right));
}

}  // namespace func_lib
