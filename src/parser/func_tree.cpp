#include "parser/func_tree.h"

namespace func_lib::f80_parser {

key_based_vectors::vector to_vector(const bounded_text& text) {
  return key_based_vectors::vector::to_vector(text.chars.data(), text.first,
                                              static_cast<std::int32_t>(text.chars.size()));
}

std::string to_string(const key_based_vectors::vector& v) {
  const std::span<const key_base> bytes = v.elements();
  return std::string(bytes.begin(), bytes.end());
}

void raise_invalid_expression() {
  throw invalid_expression();
}

}  // namespace func_lib::f80_parser
