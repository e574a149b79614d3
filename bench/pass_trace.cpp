#include "pass_trace.h"

#include <cmath>
#include <string>

#include "app/drawing_pass.h"
#include "parser/evaluation.h"
#include "plotwork/coordinates.h"
#include "plotwork/curve.h"
#include "plotwork/grid_step.h"
#include "runtime/named_error.h"
#include "set_pixel_probe.h"

namespace bench {

namespace {

using func_lib::f80_parser::parsed_function;
using plotwork_test_main::plot_state;

// Keeps the calls inside the picture, as offsets into its bottom-up memory, and moves each
// column's start from calls to pixels.
void keep_pixels_inside(const plot_state& s, const std::vector<pixel_call>& calls,
                        curve_trace& curve) {
  std::size_t call = 0;
  for (std::size_t c = 0; c < curve.columns.size(); ++c) {
    const std::size_t calls_end =
        c + 1 < curve.columns.size() ? curve.columns[c + 1].first_pixel : calls.size();
    curve.columns[c].first_pixel = curve.pixels.size();
    for (; call < calls_end; ++call) {
      const auto [x, y] = calls[call];
      if (x >= 0 && x < s.buf.sizex && y >= 0 && y < s.buf.sizey) {
        curve.pixels.push_back(static_cast<std::size_t>(s.buf.sizey - 1 - y) * s.buf.sizex +
                               static_cast<std::size_t>(x));
      }
    }
  }
}

// The curve drawn exactly as the pass draws expression n, with a function that also notes
// where it is called. A call at the next column's own abscissa opens that column.
curve_trace trace_curve(plot_state& s, const parsed_function& pf, int n) {
  curve_trace curve;
  std::vector<pixel_call> calls;
  auto f = [&](f80 px) {
    const f80 next_column = plotwork::buf_to_func(s.dp, {f80(curve.columns.size()), 0.0L}).x;
    if (px == next_column) {
      curve.columns.push_back({curve.abscissas.size(), calls.size()});
    }
    curve.abscissas.push_back(px);
    s.x = px;
    return eval_function(pf);
  };
  watch_set_pixel(&calls);
  plotwork::draw_func(s.buf.dc, s.dp, f, plotwork_test_main::color_of(n), n == 1, {});
  watch_set_pixel(nullptr);
  if (curve.columns.size() != static_cast<std::size_t>(s.dp.buf_size.x)) {
    throw runtime::assertion_error("the curve's samples do not open every column once");
  }
  keep_pixels_inside(s, calls, curve);
  return curve;
}

// The multiples of the grid step from the left edge in to the right edge out.
std::vector<f80> table_abscissas(const plot_state& s) {
  const f80 step = plotwork::get_step(s.dp);
  const f80 left = plotwork::buf_to_func(s.dp, {0, 0}).x;
  const f80 right = plotwork::buf_to_func(s.dp, {f80(s.buf.sizex), 0}).x;
  std::vector<f80> xs;
  for (f80 k = -floorl(-(left / step)); k < right / step; k += 1) {
    xs.push_back(step * k);
  }
  return xs;
}

// A block is the name, one line per row, and an empty line.
std::size_t rows_of_real_table(plot_state& s) {
  std::string table;
  std::size_t blocks = 0;
  enum_nodes(s.funcs, [&](const parsed_function& pf, int) {
    ++blocks;
    return plotwork_test_main::tabulate(s, pf, table);
  });
  std::size_t lines = 0;
  for (std::size_t at = table.find("\r\n"); at != std::string::npos;
       at = table.find("\r\n", at + 2)) {
    ++lines;
  }
  return lines - 2 * blocks;
}

}  // namespace

std::size_t pass_trace::curve_samples() const {
  std::size_t n = 0;
  for (const curve_trace& c : curves) {
    n += c.abscissas.size();
  }
  return n;
}

std::size_t pass_trace::curve_pixels() const {
  std::size_t n = 0;
  for (const curve_trace& c : curves) {
    n += c.pixels.size();
  }
  return n;
}

pass_trace trace_pass(plot_state& s) {
  pass_trace trace;
  enum_nodes(s.funcs, [&](const parsed_function& pf, int n) {
    trace.curves.push_back(trace_curve(s, pf, n));
    return true;
  });
  trace.table_abscissas = table_abscissas(s);
  if (trace.table_rows() != rows_of_real_table(s)) {
    throw runtime::assertion_error("the table has other rows than the ones traced");
  }
  return trace;
}

}  // namespace bench
