#include "app/drawing_pass.h"

#include <cmath>

#include "app/texts.h"
#include "float_80/nan.h"
#include "parser/evaluation.h"
#include "plotwork/coordinates.h"
#include "plotwork/curve.h"
#include "plotwork/grid.h"
#include "plotwork/grid_step.h"
#include "plotwork/label_text.h"
#include "runtime/scoped_change.h"

namespace plotwork_test_main {

using func_lib::f80_parser::parsed_function;

bool draw_parsed_function(plot_state& s, const parsed_function& pf, int n,
                          const std::function<void()>& process_messages) {
  auto f = [&](f80 px) {
    s.x = px;
    return eval_function(pf);
  };
  const plotwork::tprocess pump =
      process_messages ? plotwork::tprocess(process_messages) : plotwork::tprocess();
  return plotwork::draw_func(*s.canvas, s.dp, f, color_of(n), n == 1, pump);
}

f80 value_or_nan(plot_state& s, const parsed_function& pf, f80 at) {
  s.x = at;
  try {
    return eval_function(pf);
  } catch (...) {
    return float_80::nan();
  }
}

bool tabulate(plot_state& s, const parsed_function& pf, std::string& table) {
  table += plotwork_test_main::get_expression(pf) + "\r\n";
  const f80 step = plotwork::get_step(s.dp);
  const f80 left = plotwork::buf_to_func(s.dp, {0, 0}).x;
  const f80 right = plotwork::buf_to_func(s.dp, {static_cast<f80>(s.dp.buf_size.x), 0}).x;
  const f80 kmax = right / step;
  for (f80 k = -floorl(-(left / step)); k < kmax;) {
    const f80 at = step * k;
    const f80 v = value_or_nan(s, pf, at);
    table += "  " + plotwork::f80_to_str(at) + "\t" + plotwork::f80_to_str(v) + "\r\n";
    const f80 k2 = k + 1.0L;
    if (k2 == k) {
      break;  // k too large to step
    }
    k = k2;
  }
  table += "\r\n";
  return true;
}

void show_legend(plot_state& s) {
  plotwork::draw_grid(*s.canvas, s.dp);
  const int count = func_lib::f80_parser::get_count(s.funcs);
  const plotwork::tpixel_ratio ratio = s.canvas->ratio();
  enum_nodes(s.funcs, [&](const parsed_function& pf, int n) {
    const int top = s.dp.buf_size.y + 11 * (n - count - 1);
    s.canvas->text(ratio.device_corner({0, top}), plotwork_test_main::get_expression(pf),
                   color_of(n));
    return true;
  });
}

namespace {

// Only the first curve clears the picture, column by column ahead of itself; with no curve the
// picture is cleared whole, or whatever an earlier text, a pan's shift or a resize's stretch
// left there would stay under the grid.
void draw_curves(plot_state& s, const pass_hooks& hooks) {
  if (func_lib::f80_parser::get_count(s.funcs) == 0) {
    plotwork::clear_picture(*s.canvas, s.dp);
    return;
  }
  enum_nodes(s.funcs, [&](const parsed_function& pf, int n) {
    return draw_parsed_function(s, pf, n, hooks.process_messages);
  });
}

// The stop is cleared as each repetition starts, so that every request made
// while it draws changes the view: one left set by an earlier request would
// hide the next, and the pass would go on over a list or a picture that the
// request has just replaced.
void draw_until_view_holds(plot_state& s, const pass_hooks& hooks) {
  for (;;) {
    s.dp.stop = false;
    const plotwork::tdrawing_params saved = s.dp;
    draw_curves(s, hooks);
    if (hooks.table_wanted()) {
      std::string table;
      enum_nodes(s.funcs, [&](const parsed_function& pf, int) { return tabulate(s, pf, table); });
      hooks.set_table(table);
    }
    if (s.dp == saved) {
      return;
    }
    hooks.re_paint();
  }
}

}  // namespace

void show_all_funcs(plot_state& s, const pass_hooks& hooks) {
  if (s.doing_graph) {
    return;
  }
  // The re-entrance guard: set for the pass, cleared however it ends.
  const runtime::save_and_restore busy(s.doing_graph, true);
  draw_until_view_holds(s, hooks);
  show_legend(s);
  hooks.re_paint();
}

}  // namespace plotwork_test_main
