// Fuzzes what the expression box does with any text: parse the bytes as the
// window does, evaluate every expression at a few abscissas, copy and release
// the list, and require every engine block back in the pool.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>

#include "app/parse_text.h"
#include "app/plot_state.h"
#include "debug_options/checked_pool.h"
#include "func_lib/library_functions.h"
#include "parser/evaluation.h"

namespace {

using namespace func_lib::f80_parser;

// Evaluation is skipped when a conservative bound on its node visits exceeds
// this: an integral may legitimately ask for two billion samples, which is
// the user's choice in the window but no use to a fuzzer.
constexpr double work_limit = 2e5;

double work_bound(const afunc_tree& t);

// An integral samples its integrand up to its point limit times.
double integral_work_bound(const func_tree_vectors::vector& args) {
  const afunc_tree points = args.get_element(args.first_index() + 3);
  double samples = std::numeric_limits<double>::infinity();
  if (!points.is_null() && points->kind == token_kind::CONST && points->n < 2147483648.0L) {
    samples = points->n < 2 ? 2.0 : static_cast<double>(points->n);
  }
  double limits = 0;
  for (int k = 1; k <= 3; ++k) {
    limits += work_bound(args.get_element(args.first_index() + k));
  }
  return limits + samples * work_bound(args.get_element(args.first_index()));
}

double work_bound(const afunc_tree& t) {
  if (t.is_null()) {
    return 1;
  }
  const func_tree& node = *t;
  const func_tree_vectors::vector& args = node.childs;
  if (node.tree_func == &func_lib::integral && args.get_length() == 4) {
    return 1 + integral_work_bound(args);
  }
  double work = 1;
  for (int i = args.first_index(); i <= args.last_index(); ++i) {
    work += work_bound(args.get_element(i));
  }
  return work;
}

// The window's engine state, with the pool configured as at program start.
struct engine {
  engine() { debug_options::configure_d_pool(); }
  plotwork_test_main::plot_state s;
};

void evaluate_everywhere(const func_list& funcs, f80& x) {
  enum_nodes(funcs, [&](const parsed_function& pf, int) {
    if (work_bound(pf.tree) > work_limit) {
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
  static engine e;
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
