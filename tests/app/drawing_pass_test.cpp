#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/drawing_pass.h"
#include "app/parse_text.h"
#include "gdi/gdi.h"
#include "plotwork/drawing_resources.h"
#include "runtime/named_error.h"
#include "winapi_drawing/text_out_and_fonts.h"

namespace {

using plotwork_test_main::pass_hooks;
using plotwork_test_main::plot_state;

// A plot state with a picture of the view's size and a parsed text.
class drawing_pass_test : public ::testing::Test {
 protected:
  void prepare(const std::string& text, int width = 300, int height = 300) {
    s.dp.buf_size = {width, height};
    s.buf.set_size(width, height, 32);
    ASSERT_FALSE(plotwork_test_main::parse_text(text, s.d, s.funcs));
  }

  pass_hooks recording_hooks() {
    return {.process_messages = [this] { on_pump(); },
            .table_wanted = [this] { return table_wanted; },
            .set_table = [this](const std::string& t) { tables.push_back(t); },
            .re_paint = [this] { ++repaints; }};
  }

  // The colour at column x, row y of a picture (rows are stored bottom-up).
  static gdi::COLORREF pixel_of(const winapi::bitmaps::tbitmap& picture, int x, int y) {
    gdi::GdiFlush();
    const auto* words = static_cast<const std::uint32_t*>(picture.mem);
    const std::uint32_t w =
        words[static_cast<std::size_t>(picture.sizey - 1 - y) * picture.sizex + x];
    return gdi::RGB((w >> 16) & 0xFF, (w >> 8) & 0xFF, w & 0xFF);
  }
  gdi::COLORREF pixel(int x, int y) const { return pixel_of(s.buf, x, y); }

  // Whether any pixel of the rows y0 .. y0 + 10 at the left edge has colour c.
  bool legend_row_has(int y0, gdi::COLORREF c) const {
    for (int y = y0; y < y0 + 11; ++y) {
      for (int x = 0; x < 60; ++x) {
        if (pixel(x, y) == c) {
          return true;
        }
      }
    }
    return false;
  }

  plot_state s;
  std::function<void()> on_pump = [] {};
  bool table_wanted = true;
  std::vector<std::string> tables;
  int repaints = 0;
};

TEST_F(drawing_pass_test, EveryExpressionInItsColourWithLegendAndTable) {
  prepare("0.5 (-0.5)");  // two expressions: an operand after a complete one
  plotwork_test_main::show_all_funcs(s, recording_hooks());
  EXPECT_EQ(pixel(120, 100), plotwork_test_main::colors[0]);
  EXPECT_EQ(pixel(120, 200), plotwork_test_main::colors[1]);
  EXPECT_EQ(pixel(120, 120), plotwork::bk_color);  // cleared by the first curve
  EXPECT_TRUE(legend_row_has(300 - 22, plotwork_test_main::colors[0]));
  EXPECT_TRUE(legend_row_has(300 - 11, plotwork_test_main::colors[1]));
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0],
            "0.5\r\n  -1\t0.5\r\n  0\t0.5\r\n  1\t0.5\r\n\r\n"
            "(-0.5)\r\n  -1\t-0.5\r\n  0\t-0.5\r\n  1\t-0.5\r\n\r\n");
  EXPECT_EQ(repaints, 1);
  EXPECT_FALSE(s.doing_graph);
}

// Each legend line is the text as it looks drawn alone: the cell of the line
// below spares the descenders above it, and the last line's descenders are
// inside the picture.
TEST_F(drawing_pass_test, LegendLinesWithDescendersStayWhole) {
  prepare("tg(x) sqrt(x)");
  plotwork_test_main::show_legend(s);
  const std::string lines[] = {"tg(x)", "sqrt(x)"};
  for (int n = 1; n <= 2; ++n) {
    constexpr int width = 80, height = 40, top = 10;
    constexpr gdi::COLORREF untouched = 0x00313131;  // a grey: the same as word and as colour
    winapi::bitmaps::tbitmap alone;
    alone.set_size(width, height, 32);
    std::fill_n(static_cast<std::uint32_t*>(alone.mem), width * height, untouched);
    gdi::SelectObject(alone.dc, plotwork::drawing_resources().grid_font);
    gdi::SetBkColor(alone.dc, plotwork::bk_color);
    gdi::SetTextColor(alone.dc, plotwork_test_main::color_of(n));
    winapi::strings::text_out(alone.dc, 0, top, lines[n - 1]);
    const int legend_top = s.buf.sizey + 11 * (n - 3);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const gdi::COLORREF drawn = pixel_of(alone, x, y);
        if (drawn == untouched) {
          continue;  // outside the text's cell
        }
        const int legend_y = legend_top + y - top;
        ASSERT_LT(legend_y, s.buf.sizey) << lines[n - 1];
        ASSERT_EQ(pixel(x, legend_y), drawn) << lines[n - 1] << " at " << x << ", " << y - top;
      }
    }
  }
}

TEST_F(drawing_pass_test, SixthExpressionTakesTheFirstColour) {
  prepare("1.2, 0.9, 0.6, 0.3, -0.3, -0.6");
  plotwork_test_main::show_all_funcs(s, recording_hooks());
  EXPECT_EQ(pixel(120, 30), plotwork_test_main::colors[0]);
  EXPECT_EQ(pixel(120, 210), plotwork_test_main::colors[0]);
  EXPECT_EQ(pixel(120, 180), plotwork_test_main::colors[4]);
}

TEST_F(drawing_pass_test, AViewChangedWhileDrawingMakesThePassStartOver) {
  prepare("x sin(x)");
  int pumps = 0;
  on_pump = [&] {
    if (++pumps == 10) {
      s.dp.shiftx = 3;                                           // a pan handled inside the pump
      plotwork_test_main::show_all_funcs(s, recording_hooks());  // a nested request: no second pass
    }
  };
  plotwork_test_main::show_all_funcs(s, recording_hooks());
  EXPECT_EQ(repaints, 2);  // the abandoned repetition, then the complete pass
  ASSERT_EQ(tables.size(), 2u);
  for (const std::string& table : tables) {  // each repetition tabulates the view it ends with
    EXPECT_EQ(table.rfind("x\r\n  2\t2\r\n", 0), 0u) << table;
  }
  EXPECT_FALSE(s.doing_graph);
}

TEST_F(drawing_pass_test, TheHelpTextInTheBoxStays) {
  prepare("x");
  table_wanted = false;
  plotwork_test_main::show_all_funcs(s, recording_hooks());
  EXPECT_TRUE(tables.empty());
}

TEST_F(drawing_pass_test, AnEscapingExceptionClearsTheBusyFlag) {
  prepare("x");
  s.dp.scale = 0;  // no grid step
  EXPECT_THROW(plotwork_test_main::show_all_funcs(s, recording_hooks()), runtime::constraint_error);
  EXPECT_FALSE(s.doing_graph);
  s.dp.scale = 100;
  plotwork_test_main::show_all_funcs(s, recording_hooks());  // the next request runs a pass
  EXPECT_EQ(repaints, 1);
}

TEST_F(drawing_pass_test, TableRowsCoverTheVisibleMultiplesOfTheStep) {
  prepare("x", 300, 300);
  s.dp.shiftx = 0.5L;  // visible x from -1 to 2: the left edge in, the right edge out
  plotwork_test_main::show_all_funcs(s, recording_hooks());
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0], "x\r\n  -1\t-1\r\n  0\t0\r\n  1\t1\r\n\r\n");
}

}  // namespace
