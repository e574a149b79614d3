/*
 * Fills the caller's dictionary in one fixed sequence, handing x on as a pointer, so *x must
 * outlive the dictionary's use.
 */
#include "app/vocabulary.h"

#include "func_lib/registration.h"

namespace plotwork_test_main {

void register_vocabulary(func_lib::f80_parser::func_dictionary::dictionary& d, f80* x) {
  func_lib::lib_add_basic(d);
  func_lib::lib_add_funcs(d);
  func_lib::lib_add_logic(d);
  func_lib::lib_add_const(d);
  func_lib::lib_add_var(d, "x", x);
  func_lib::lib_add_integrals(d);
}

}  // namespace plotwork_test_main
