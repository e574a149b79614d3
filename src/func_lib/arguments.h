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

// op(a1, a2) with a2 evaluated before a1. An operand evaluated last that is a
// constant or a variable is read without a call: its reading has no effect,
// and no f80 then has to be kept in memory across a call (x87 registers do
// not survive one).
template <class Op>
[[gnu::always_inline]] inline f80 second_first(operand_list ops, Op op) {
  if (ops[0].is_null()) [[unlikely]] {
    throw f80_parser::invalid_expression();
  }
  const f80_parser::func_tree& last = *ops[0];
  const f80 a2 = f80_parser::get_value(ops[1]);
  if (last.kind == f80_parser::token_kind::CONST) {
    return op(f80_parser::constant_value(last), a2);
  }
  if (last.kind == f80_parser::token_kind::VARIABLE) {
    return op(*last.an, a2);
  }
  return op(f80_parser::value_of(last), a2);
}

}  // namespace func_lib
