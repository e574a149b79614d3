#include "app/parse_text.h"

#include <limits>
#include <new>

#include "debug_options/memory_budget.h"
#include "func_lib/f80_parser.h"

namespace plotwork_test_main {

using namespace func_lib::f80_parser;

std::optional<parse_failure> parse_text(const std::string& text,
                                        const func_dictionary::dictionary& d, func_list& fl) {
  if (text.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    fl.release();
    return parse_failure{1};  // indices are 32-bit
  }
  // The text and its terminated copy count against the budget while the parse holds them.
  const debug_options::charged_to_pool held(2 * text.size() + 1);
  const std::string s = text + '\0';
  std::int32_t position = 1;
  try {
    do_func_list({s, 1}, d, position, fl);
  } catch (const std::bad_alloc&) {
    throw;  // no fault of the text
  } catch (...) {
    return parse_failure{position};
  }
  return std::nullopt;
}

}  // namespace plotwork_test_main
