#pragma once
// The parser instance of the program: the engine over f80 with the literal
// reader func_lib::val. Callers parse through these two functions.

#include <cstdint>

#include "parser/func_list.h"

namespace func_lib {

// Reads one decimal literal at `position` (see literal.cpp).
bool val(const f80_parser::bounded_text& expression, std::int32_t& position, f80& v);

namespace f80_parser {

bool do_function(const bounded_text& expression, const func_dictionary::dictionary& func_lib,
                 std::int32_t& position, parsed_function& pf);

void do_func_list(const bounded_text& expression, const func_dictionary::dictionary& func_lib,
                  std::int32_t& position, func_list& fl);

}  // namespace f80_parser
}  // namespace func_lib
