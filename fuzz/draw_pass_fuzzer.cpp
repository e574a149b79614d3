// Fuzzes a whole drawing pass as the plot field runs it: a small picture, any
// view (including NaN, infinite and extreme scales and centres), a pump that
// may change the view mid-drawing, and any text; the pass must end with a
// picture or a named error, and give every engine block back.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/drawing_pass.h"
#include "app/parse_text.h"
#include "work_bound.h"

namespace {

constexpr f80 inf = std::numeric_limits<f80>::infinity();
constexpr f80 nan_value = std::numeric_limits<f80>::quiet_NaN();

constexpr std::array<f80, 10> scales = {100,      37.5L, 1,   1e-4000L, 1e4000L,
                                        1e-1000L, 0,     -50, inf,      nan_value};
constexpr std::array<f80, 10> centres = {0,       0.5L,          -3,     1e30L, -1e300L,
                                         1e4000L, 2147483647.5L, 1e-20L, inf,   nan_value};

// A picture of at most 48 x 48 pixels and a view read from the first bytes.
struct fuzz_view {
  plotwork::tdrawing_params dp;
  int pump_change = 0;  // 0: none; else the pump call that changes the view once
};

fuzz_view read_view(const std::uint8_t* data) {
  fuzz_view v;
  v.dp.buf_size = {data[0] % 49, data[1] % 49};
  v.dp.scale = scales[data[2] % scales.size()];
  v.dp.shiftx = centres[data[3] % centres.size()];
  v.dp.shifty = centres[data[4] % centres.size()];
  v.pump_change = data[5] % 8;
  return v;
}

bool affordable(const func_lib::f80_parser::func_list& funcs) {
  bool ok = true;
  enum_nodes(funcs, [&](const func_lib::f80_parser::parsed_function& pf, int) {
    ok = fuzz::work_bound(pf.tree) <= 1e3;
    return ok;
  });
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t view_bytes = 6;
  if (size < view_bytes) {
    return 0;
  }
  static fuzz::engine e;
  plotwork_test_main::plot_state& s = e.s;
  const std::size_t blocks_before = debug_options::d_pool.allocated_blocks();
  {
    const fuzz_view view = read_view(data);
    const std::string text(reinterpret_cast<const char*>(data + view_bytes), size - view_bytes);
    plotwork_test_main::parse_text(text, s.d, s.funcs);
    if (affordable(s.funcs)) {
      s.dp = view.dp;
      s.buf.set_size(s.dp.buf_size.x, s.dp.buf_size.y, 32);
      int pumps = 0;
      const plotwork_test_main::pass_hooks hooks{
          .process_messages =
              [&] {
                if (++pumps == view.pump_change) {
                  s.dp.shiftx = s.dp.shiftx + 0.5L;  // a pan handled while drawing
                }
              },
          .table_wanted = [] { return true; },
          .set_table = [](const std::string&) {},
          .re_paint = [] {},
      };
      try {
        plotwork_test_main::show_all_funcs(s, hooks);
      } catch (const runtime::named_error&) {
        // labels or table values that cannot be formatted, positions beyond the integer range
      }
      if (s.doing_graph) {
        std::fprintf(stderr, "the pass left its busy flag set\n");
        std::abort();
      }
    }
    s.funcs.release();
  }
  if (debug_options::d_pool.allocated_blocks() != blocks_before) {
    std::fprintf(stderr, "engine blocks leaked\n");
    debug_options::d_pool.print_report(stderr);
    std::abort();
  }
  return 0;
}
