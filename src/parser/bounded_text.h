#pragma once
// A byte string that keeps the index range of the text it was cut from:
// indices run from `first` to `last`, like the strings the parser walks.

#include <cstdint>
#include <string_view>

#include "runtime/named_error.h"

namespace func_lib::f80_parser {

// One byte of text (0 .. 255); UTF-8 is stored without interpretation.
using key_base = char;

inline unsigned byte_value(key_base c) {
  return static_cast<unsigned char>(c);
}

struct bounded_text {
  std::string_view chars;
  std::int32_t first = 1;

  std::int32_t last() const { return first + static_cast<std::int32_t>(chars.size()) - 1; }
  bool contains(std::int32_t index) const { return index >= first && index <= last(); }

  // Index-checked read: outside first .. last raises constraint_error.
  key_base at(std::int32_t index) const {
    if (!contains(index)) {
      throw runtime::constraint_error("text index out of range");
    }
    return chars[static_cast<std::size_t>(index - first)];
  }

  // The bytes from `from` to `to` (both inside, or an empty slice), keeping their indices.
  bounded_text slice(std::int32_t from, std::int32_t to) const {
    if (to < from) {
      return {std::string_view(), from};
    }
    return {chars.substr(static_cast<std::size_t>(from - first),
                         static_cast<std::size_t>(to - from + 1)),
            from};
  }
};

}  // namespace func_lib::f80_parser
