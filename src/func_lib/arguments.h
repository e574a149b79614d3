#pragma once
// Reading the operands of a library function.

#include <cstdint>

#include "func_lib/library_functions.h"
#include "parser/evaluation.h"

namespace func_lib {

// The value of argument k (counting from 1), evaluated now.
inline f80 argument(const arguments& a, std::int32_t k) {
  return f80_parser::get_value(a.get_element(a.first_index() + k - 1));
}

inline void raise_ie_unless(bool condition) {
  if (!condition) [[unlikely]] {
    throw f80_parser::invalid_expression();
  }
}

inline void require_count(const arguments& a, std::int32_t count) {
  raise_ie_unless(a.get_length() == count);
}

}  // namespace func_lib
