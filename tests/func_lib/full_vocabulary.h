#pragma once
// The vocabulary as the program registers it at start-up, with an abscissa of
// its own, and the evaluation of typed text through the parser.

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "expected_outcome.h"
#include "float_80/f80.h"
#include "parser/func_dictionary.h"

namespace func_lib_testing {

using func_lib::f80_parser::func_dictionary::dictionary;

struct full_vocabulary {
  f80 x = 0.0L;  // declared first: the dictionary refers to it and is released before it
  dictionary d;

  // Registers basic, funcs, logic, const, the variable "x" and integrals, and
  // gives the integration variable its start-up value again.
  full_vocabulary();

  // The value of the text (followed by the terminator), which must hold exactly one expression.
  f80 evaluate(std::string_view text) const;
};

using namespace expected_outcome;

// A typed expression, the abscissa it is evaluated at and what it must give.
struct text_case {
  const char* text;
  f80 x;
  expectation expected;
};

inline void PrintTo(const text_case& c, std::ostream* out) {
  *out << '"' << c.text << "\" at x = " << static_cast<double>(c.x);
}

// Evaluates c.text in v at c.x and checks the value bit for bit, or the exception.
void expect_outcome(full_vocabulary& v, const text_case& c);

}  // namespace func_lib_testing
