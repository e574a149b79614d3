#pragma once
// The parse step of a command: the text followed by one NUL byte, from its
// first index, into the list of expressions.

#include <cstdint>
#include <optional>
#include <string>

#include "parser/func_dictionary.h"
#include "parser/func_list.h"

namespace plotwork_test_main {

// Where parsing stopped when it failed: an index from 1 into the text.
struct parse_failure {
  std::int32_t position;
};

// Fills fl with the expressions of text. Any exception of the parse but
// std::bad_alloc is caught and reported as a failure; fl then holds the
// expressions before it. Exhausted memory is no fault of the text and goes on.
std::optional<parse_failure> parse_text(const std::string& text,
                                        const func_lib::f80_parser::func_dictionary::dictionary& d,
                                        func_lib::f80_parser::func_list& fl);

}  // namespace plotwork_test_main
