/*
 * Runs a text through the program's own parser and drawing pass on a fresh plot_state, then copies
 * out the pixels and the table.
 */
#include "reference_pass.h"

#include <cstring>

#include "app/drawing_pass.h"
#include "app/parse_text.h"
#include "platform/gdi/gdi.h"

namespace app = plotwork_test_main;

std::vector<std::uint32_t> pixels_of(const winapi::bitmaps::tbitmap& b) {
  // GDI may batch drawing calls, so they are flushed before the bitmap's memory is read directly.
  gdi::GdiFlush();
  std::vector<std::uint32_t> p(static_cast<std::size_t>(b.sizex) * b.sizey);
  std::memcpy(p.data(), b.mem, p.size() * sizeof(std::uint32_t));
  return p;
}

reference_result reference_pass(const std::string& text, const plotwork::tdrawing_params& dp,
                                plotwork::tpixel_ratio ratio) {
  app::plot_state s;
  app::parse_text(text, s.d, s.funcs);
  s.make_picture(dp.buf_size.x, dp.buf_size.y, ratio);
  s.dp = dp;
  reference_result r;
  app::show_all_funcs(s, {.process_messages = {},
                          .table_wanted = [] { return true; },
                          .set_table = [&](const std::string& t) { r.table = t; },
                          .re_paint = [] {}});
  r.pixels = pixels_of(s.buf);
  return r;
}

std::vector<std::string> table_values_at(const std::string& table, const std::string& at) {
  std::vector<std::string> values;
  // The line break, two spaces and tab pin the whole cell: "1" matches neither "-1" nor "10".
  const std::string row = "\n  " + at + "\t";
  for (std::size_t p = table.find(row); p != std::string::npos; p = table.find(row, p + 1)) {
    const std::size_t from = p + row.size();
    // Without a closing line break find gives npos, and the count still reaches the table's end.
    values.push_back(table.substr(from, table.find("\r\n", from) - from));
  }
  return values;
}
