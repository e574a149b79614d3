#pragma once
// A small vocabulary and literal reader for engine tests: the keys and
// priorities of the real vocabulary, integers only as literals.

#include <string>

#include "parser/evaluation.h"
#include "parser/func_dictionary.h"
#include "parser/func_list.h"

namespace test_vocabulary {

using namespace func_lib::f80_parser;

// Unsigned decimal integers.
bool read_integer(const bounded_text& expression, std::int32_t& position, number& v);

// " ", ",", "(", ")", "+", "-" (also prefix), "*", "/", "^" (right), the
// functions "sin", "cos", "exp", "++", "**", the constant "e" and the variable "x".
void fill(func_dictionary::dictionary& d, number* x);

// The tree written as name(operands...), "null" for a null tree.
std::string shape(const afunc_tree& t);

// The text followed by the terminating NUL byte that every caller appends.
inline std::string terminated(std::string s) {
  s.push_back('\0');
  return s;
}

}  // namespace test_vocabulary
