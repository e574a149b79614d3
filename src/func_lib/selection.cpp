#include "func_lib/arguments.h"

namespace func_lib {

// Lazy: the branch not taken may be undefined at this point without any error.
f80 case_f80(const arguments& a) {
  const operand_list ops = operands(a, 3);
  return f80_parser::get_value(ops[0]) >= 0.0L ? f80_parser::get_value(ops[1])
                                               : f80_parser::get_value(ops[2]);
}

}  // namespace func_lib
