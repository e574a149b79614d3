#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/drawing_pass.h"
#include "app/parse_text.h"
#include "app/readout_text.h"
#include "parser/func_list.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pixel_view.h"
#include "platform/winapi_drawing/text_out_and_fonts.h"
#include "plotwork/drawing_resources.h"
#include "plotwork/pixel_ratio.h"
#include "reference_pass.h"
#include "runtime/named_error.h"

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

// The words of a picture of the view at ratio whose every pixel is c.
std::vector<std::uint32_t> filled(const plotwork::tdrawing_params& dp, plotwork::tpixel_ratio ratio,
                                  gdi::COLORREF c) {
  return std::vector<std::uint32_t>(
      static_cast<std::size_t>(ratio.device_edge(dp.buf_size.x)) * ratio.device_edge(dp.buf_size.y),
      gdi::to_pixel(c));
}

void put_pixels(winapi::bitmaps::tbitmap& picture, const std::vector<std::uint32_t>& words) {
  gdi::GdiFlush();
  std::copy(words.begin(), words.end(), static_cast<std::uint32_t*>(picture.mem));
}

// Grid, axes and labels of the view on a picture filled with the background by hand, so that
// nothing of a pass's own clearing enters it.
std::vector<std::uint32_t> grid_on_background(const plotwork::tdrawing_params& dp,
                                              plotwork::tpixel_ratio ratio) {
  plot_state g;
  g.make_picture(dp.buf_size.x, dp.buf_size.y, ratio);
  g.dp = dp;
  put_pixels(g.buf, filled(dp, ratio, plotwork::bk_color));
  plotwork_test_main::show_legend(g);
  return pixels_of(g.buf);
}

// A text that leaves no expression, over a picture that an earlier text left.
struct no_expression {
  const char* text;
  double ratio;
};

class drawing_pass_without_expressions : public drawing_pass_test,
                                         public ::testing::WithParamInterface<no_expression> {};

// No curve clears the picture, so the pass clears it whole before the grid: what an earlier
// curve, a pan or a resize left would stay under the grid.
TEST_P(drawing_pass_without_expressions, ClearTheWholeFieldBeforeTheGrid) {
  const plotwork::tpixel_ratio ratio(GetParam().ratio);
  s.make_picture(230, 170, ratio);
  s.dp.shiftx = 0.7L;
  s.dp.shifty = -0.3L;
  put_pixels(s.buf, filled(s.dp, ratio, plotwork_test_main::colors[0]));
  plotwork_test_main::parse_text(GetParam().text, s.d, s.funcs);
  ASSERT_EQ(func_lib::f80_parser::get_count(s.funcs), 0);
  plotwork_test_main::show_all_funcs(s, recording_hooks());
  EXPECT_EQ(pixels_of(s.buf), grid_on_background(s.dp, ratio));
  EXPECT_EQ(tables, std::vector<std::string>{""});
  EXPECT_EQ(repaints, 1);
}

INSTANTIATE_TEST_SUITE_P(texts, drawing_pass_without_expressions,
                         ::testing::Values(no_expression{"", 1}, no_expression{"((", 1},
                                           no_expression{"", 2}, no_expression{"((", 1.5}),
                         [](const ::testing::TestParamInfo<no_expression>& row) {
                           return std::string(*row.param.text ? "unreadable" : "empty") + "_at_" +
                                  std::to_string(static_cast<int>(row.param.ratio * 10));
                         });

// An empty text entered while a pass draws: the pass starts over with no expression and
// clears the curve it had half drawn.
TEST_F(drawing_pass_test, AListEmptiedWhileDrawingLeavesOnlyTheGrid) {
  prepare("x sin(x)");
  int pumps = 0;
  on_pump = [&] {
    if (++pumps == 100) {
      plotwork_test_main::parse_text("", s.d, s.funcs);
      s.restart_running_pass();
    }
  };
  plotwork_test_main::show_all_funcs(s, recording_hooks());
  ASSERT_GE(pumps, 100);
  EXPECT_EQ(pixels_of(s.buf), grid_on_background(s.dp, s.ratio));
  EXPECT_EQ(tables.back(), "");
}

TEST_F(drawing_pass_test, TableRowsCoverTheVisibleMultiplesOfTheStep) {
  prepare("x", 300, 300);
  s.dp.shiftx = 0.5L;  // visible x from -1 to 2: the left edge in, the right edge out
  plotwork_test_main::show_all_funcs(s, recording_hooks());
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0], "x\r\n  -1\t-1\r\n  0\t0\r\n  1\t1\r\n\r\n");
}

// The readout asked for at every pump of a pass, at a point the pass is not drawing: the
// picture and the table are those of a pass without it, and the readout's values are the
// table's at that x.
TEST_F(drawing_pass_test, ReadoutsInsideThePumpsChangeNoPixelAndNoTableRow) {
  const std::string text = "sin(x) integral(cos(intvar*x),0,x,50) ln(x)";
  prepare(text);
  std::string readout;
  int readouts = 0;
  on_pump = [&] {
    readout = plotwork_test_main::readout_text(s, {-1.0L, 0.25L});
    ++readouts;
  };
  plotwork_test_main::show_all_funcs(s, recording_hooks());
  ASSERT_GT(readouts, 100);
  const reference_result reference = reference_pass(text, s.dp);
  EXPECT_EQ(pixels_of(s.buf), reference.pixels);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0], reference.table);
  const std::vector<std::string> v = table_values_at(reference.table, "-1");
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(readout, "x = -1\ny = 0.25\nsin(x) = " + v[0] +
                         "\nintegral(cos(intvar*x),0,x,50) = " + v[1] + "\nln(x) = " + v[2]);
  EXPECT_EQ(v[2], "NaN");
  s.x = 7.0L;
  plotwork_test_main::readout_text(s, {2.0L, 0.0L});
  EXPECT_EQ(s.x, 7.0L) << "the readout left x changed";
}

}  // namespace
