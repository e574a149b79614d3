// Fuzzes what the expression box does with any text: parse the bytes as the
// window does, evaluate every expression at a few abscissas, copy and release
// the list, and require every engine block back in the pool.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/parse_text.h"
#include "app/plot_state.h"
#include "debug_options/checked_pool.h"
#include "parser/evaluation.h"
#include "work_bound.h"

namespace {

using namespace func_lib::f80_parser;

void evaluate_everywhere(const func_list& funcs, f80& x) {
  enum_nodes(funcs, [&](const parsed_function& pf, int) {
    if (fuzz::too_much_work(pf)) {
      return true;
    }
    for (f80 at : {0.0L, -1.5L, 2.75L, 1e300L}) {
      x = at;
      try {
        eval_function(pf);
      } catch (const runtime::named_error&) {
        // every failure of an evaluation is a named exception; anything else escapes
      }
    }
    return true;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::engine e;
  const std::size_t blocks_before = debug_options::d_pool.allocated_blocks();
  {
    const std::string text(reinterpret_cast<const char*>(data), size);
    func_list funcs;
    plotwork_test_main::parse_text(text, e.s.d, funcs);
    evaluate_everywhere(funcs, e.s.x);
    func_list copy = funcs;
    funcs.release();
    evaluate_everywhere(copy, e.s.x);
  }
  if (debug_options::d_pool.allocated_blocks() != blocks_before) {
    std::fprintf(stderr, "engine blocks leaked\n");
    debug_options::d_pool.print_report(stderr);
    std::abort();
  }
  return 0;
}
