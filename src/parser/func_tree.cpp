/*
 * Converts between indexed text and byte vectors, and stores constants in expression nodes.
 */
#include "parser/func_tree.h"

#include "float_80/bits.h"

namespace func_lib::f80_parser {

key_based_vectors::vector to_vector(const bounded_text& text) {
  return key_based_vectors::vector::to_vector(text.chars.data(), text.first,
                                              static_cast<std::int32_t>(text.chars.size()));
}

std::string to_string(const key_based_vectors::vector& v) {
  const std::span<const key_base> bytes = v.elements();
  return std::string(bytes.begin(), bytes.end());
}

void set_constant(func_tree& node, number n) {
  node.n = n;
  // Rounds when n does not fit a double: 0.5 survives, a third does not, and the flag then makes
  // constant_value read n.
  node.n_double = static_cast<double>(n);
  node.n_is_double = float_80::is_exact_double(n);
}

void raise_invalid_expression() {
  throw invalid_expression();
}

}  // namespace func_lib::f80_parser
