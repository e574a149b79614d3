/*
 * Binds the engine's function templates to one literal reader at compile time and passes each
 * caller's position and result through by reference.
 */
#include "func_lib/f80_parser.h"

namespace func_lib::f80_parser {

bool do_function(const bounded_text& expression, const func_dictionary::dictionary& func_lib,
                 std::int32_t& position, parsed_function& pf) {
  // The explicit template argument selects the engine's template; without it the call would
  // resolve to this same function and recurse without end.
  return do_function<&func_lib::val>(expression, func_lib, position, pf);
}

void do_func_list(const bounded_text& expression, const func_dictionary::dictionary& func_lib,
                  std::int32_t& position, func_list& fl) {
  do_func_list<&func_lib::val>(expression, func_lib, position, fl);
}

}  // namespace func_lib::f80_parser
