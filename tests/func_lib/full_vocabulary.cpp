/*
 * Builds a dictionary with the library's functions, constants and the variable x, then parses a
 * text against it and evaluates the single expression found.
 */
#include "full_vocabulary.h"

#include <cmath>
#include <string>

#include "float_80/bits.h"
#include "float_80/nan.h"
#include "func_lib/f80_parser.h"
#include "func_lib/library_functions.h"
#include "func_lib/registration.h"
#include "parser/evaluation.h"

namespace func_lib_testing {

using namespace func_lib::f80_parser;

full_vocabulary::full_vocabulary() {
  func_lib::lib_add_basic(d);
  func_lib::lib_add_funcs(d);
  func_lib::lib_add_logic(d);
  func_lib::lib_add_const(d);
  func_lib::lib_add_var(d, "x", &x);
  func_lib::lib_add_integrals(d);
  // This variable is shared by all instances, and a failed integral can leave a sample point in
  // it.
  func_lib::int_var = float_80::nan();
}

f80 full_vocabulary::evaluate(std::string_view text) const {
  std::string terminated(text);
  terminated.push_back('\0');
  std::int32_t position = 1;
  func_list fl;
  do_func_list({terminated, 1}, d, position, fl);
  // A wrong count is recorded as a test failure, and the NaN only lets the caller carry on.
  if (get_count(fl) != 1) {
    ADD_FAILURE() << '"' << text << "\" holds " << get_count(fl) << " expressions";
    return float_80::nan();
  }
  return eval_function(fl.head->func);
}

void expect_outcome(full_vocabulary& v, const text_case& c) {
  v.x = c.x;
  expect_outcome_of([&] { return v.evaluate(c.text); }, c.expected);
}

}  // namespace func_lib_testing
