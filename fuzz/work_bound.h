#pragma once
// What the fuzz targets share: the engine state as the window holds it, and a
// conservative bound on what evaluating an expression costs.

#include <limits>

#include "app/plot_state.h"
#include "debug_options/checked_pool.h"
#include "func_lib/library_functions.h"
#include "parser/evaluation.h"

namespace fuzz {

using namespace func_lib::f80_parser;

// The window's engine state, with the pool configured as at program start.
struct engine {
  engine() { debug_options::configure_d_pool(); }
  plotwork_test_main::plot_state s;
};

// Evaluation is skipped when a conservative bound on its node visits exceeds
// this: an integral may legitimately ask for two billion samples, which is
// the user's choice in the window but no use to a fuzzer.
constexpr double work_limit = 2e5;

inline double work_bound(const afunc_tree& t);

// An integral samples its integrand up to its point limit times.
inline double integral_work_bound(const func_tree_vectors::vector& args) {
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

inline double work_bound(const afunc_tree& t) {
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

// Whether evaluating pf once could visit more than work_limit nodes.
inline bool too_much_work(const parsed_function& pf) {
  return work_bound(pf.tree) > work_limit;
}

}  // namespace fuzz
