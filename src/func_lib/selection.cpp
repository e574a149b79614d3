#include "func_lib/arguments.h"

namespace func_lib {

// Lazy: the branch not taken may be undefined at this point without any error.
f80 case_f80(const arguments& a) {
  require_count(a, 3);
  return argument(a, 1) >= 0.0L ? argument(a, 2) : argument(a, 3);
}

}  // namespace func_lib
