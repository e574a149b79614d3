#pragma once
// The start-up registration of the whole vocabulary, shared by the window and the CLI.

#include "float_80/f80.h"
#include "parser/func_dictionary.h"

namespace plotwork_test_main {

// Registers, in order, the basic entries, the functions, the logic functions,
// the constants, the variable "x" reading *x, and the integral.
void register_vocabulary(func_lib::f80_parser::func_dictionary::dictionary& d, f80* x);

}  // namespace plotwork_test_main
