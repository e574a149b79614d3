#include "plotwork/curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "float_80/nan.h"
#include "picture.h"
#include "platform/gdi/gdi.h"
#include "plotwork/drawing_resources.h"
#include "runtime/named_error.h"

namespace {

using plotwork::bk_color;
using plotwork::draw_func;
using plotwork::tdrawing_params;
using plotwork_test::column_run;
using plotwork_test::joined;
using plotwork_test::picture;
using plotwork_test::pixel_set;
using plotwork_test::row_run;

constexpr gdi::COLORREF paper = gdi::RGB(255, 255, 255);
constexpr gdi::COLORREF ink = gdi::RGB(200, 0, 0);

using plotwork_test::view;

f80 constant(f80) {
  return 0.25L;
}
f80 identity(f80 x) {
  return x;
}
f80 steep(f80 x) {
  return 9 * x;
}
f80 step(f80 x) {
  return x < 0 ? 0 : 1;
}
f80 from_below_the_band(f80 x) {
  return x < -1 ? -7 : x < 0 ? -6 : -5;
}
f80 rise_from_above(f80 x) {
  return -1 - 7 * x;
}
f80 reciprocal(f80 x) {
  return 1 / x;
}
f80 steep_with_hole(f80 x) {
  return x > -1 && x < -0.5L ? float_80::nan() : 9 * x;
}
f80 zero_or_argument_error(f80 x) {
  return x < 0 ? throw runtime::argument_error() : 0;
}
f80 zero_or_foreign_exception(f80 x) {
  return x < 0 ? throw 42 : 0;
}
f80 zero_or_nan(f80 x) {
  return x < 0 ? float_80::nan() : 0;
}
f80 zero_or_infinity(f80 x) {
  return x < 0 ? -std::numeric_limits<f80>::infinity() : 0;
}

// Every row from (0, 38) to (3, 11) of 9x on a 4 x 40 view at scale 1: rows 9 apart
// at the columns, each row in between in the column nearest to where the line crosses it.
const pixel_set steep_line = joined(
    {column_run(0, 34, 38), column_run(1, 25, 33), column_run(2, 16, 24), column_run(3, 11, 15)});

// The left part of 0 .. 7 fails; the right part lies on row 4 of an 8 x 8 view.
const pixel_set right_half = row_run(4, 4, 7);

// A step from 0 to 1 between columns 4 and 5 of a 10 x 300 view at 100 pixels per unit.
const pixel_set two_levels = joined({row_run(150, 0, 4), row_run(50, 5, 9)});

struct curve_case {
  std::string name;
  tdrawing_params dp;
  int extra_rows;  // of the picture below the view, where pixels of the band stay visible
  f80 (*f)(f80);
  pixel_set expected;
  int intervals;  // calls of process_when_drawing
  int evaluations;
};

const std::vector<curve_case> curve_cases = {
    {"constant_on_the_centre_row", view(7, 7, 1, 0, 0.25L), 0, constant, row_run(4, 0, 6), 6, 7},
    {"diagonal_rows_touch_and_are_not_cut", view(8, 10, 1), 0, identity,
     pixel_set{{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}}, 7, 8},
    // Each interval: thirds 3 rows apart, each third cut again into rows 1 apart.
    {"steep_line_fills_every_row", view(4, 40, 1), 0, steep, steep_line, 3 * 13, 4 + 3 * 8},
    // The thirds next to the jump repeat a level or keep the whole jump, wherever it lies
    // between columns 4 and 5.
    {"jump_at_a_column_is_not_joined", view(10, 300, 100), 0, step, two_levels, 9, 12},
    {"jump_in_the_first_third_is_not_joined", view(10, 300, 100, 0.008L, 0), 0, step, two_levels, 9,
     12},
    {"jump_in_the_middle_third_is_not_joined", view(10, 300, 100, 0.005L, 0), 0, step, two_levels,
     9, 12},
    {"jump_in_the_last_third_is_not_joined", view(10, 300, 100, 0.002L, 0), 0, step, two_levels, 9,
     12},
    // Rows 9, 8, 7 on a 3 x 4 view: the first column is drawn without a band test; row 8,
    // twice the height, is outside the band.
    {"band_ends_before_twice_the_height", view(3, 4, 1), 8, from_below_the_band,
     pixel_set{{0, 9}, {2, 7}}, 2, 3},
    // From row -4, one height above the view and still in the band, to row 3: cut into thirds.
    {"band_begins_one_height_above", view(2, 4, 1), 0, rise_from_above,
     pixel_set{{1, 0}, {1, 1}, {1, 2}, {1, 3}}, 11, 10},
    // Column 3 lies 2.7 rows below the view and column 4 beyond the band; on the right the
    // branch comes down from above the view.
    {"pole_branches_end_at_the_band", view(9, 16, 4), 32, reciprocal,
     joined({column_run(0, 12, 12), column_run(1, 13, 13), column_run(2, 14, 16),
             column_run(3, 17, 19), column_run(6, 0, 0), column_run(7, 1, 2), column_run(8, 3, 3)}),
     22, 9 + 2 * 6},
    // The first third's sample fails: neither it nor the middle third is cut, the last is.
    {"failed_interior_sample_stops_its_thirds", view(2, 20, 1), 0, steep_with_hole,
     pixel_set{{0, 19}, {1, 12}, {1, 11}, {1, 10}}, 5, 2 + 2 * 2},
    {"argument_error_leaves_a_gap", view(8, 8, 1), 0, zero_or_argument_error, right_half, 7, 8},
    {"foreign_exception_leaves_a_gap", view(8, 8, 1), 0, zero_or_foreign_exception, right_half, 7,
     8},
    {"nan_leaves_a_gap", view(8, 8, 1), 0, zero_or_nan, right_half, 7, 8},
    {"infinity_leaves_a_gap", view(8, 8, 1), 0, zero_or_infinity, right_half, 7, 8},
};

class DrawFunc : public ::testing::TestWithParam<curve_case> {};

TEST_P(DrawFunc, SetsExactlyTheCurvePixels) {
  const curve_case& c = GetParam();
  picture canvas(c.dp.buf_size.x, c.dp.buf_size.y + c.extra_rows, paper);
  int intervals = 0;
  int evaluations = 0;
  auto f = [&](f80 x) {
    ++evaluations;
    return c.f(x);
  };
  auto count_interval = [&] { ++intervals; };

  EXPECT_TRUE(draw_func(canvas.dc(), c.dp, f, ink, false, count_interval));
  EXPECT_EQ(canvas.where(ink), c.expected);
  EXPECT_EQ(canvas.where(paper).size() + c.expected.size(),
            static_cast<std::size_t>(canvas.width() * canvas.height()));
  EXPECT_EQ(intervals, c.intervals);
  EXPECT_EQ(evaluations, c.evaluations);
}

TEST_P(DrawFunc, DrawsTheSameWithoutACallback) {
  const curve_case& c = GetParam();
  picture canvas(c.dp.buf_size.x, c.dp.buf_size.y + c.extra_rows, paper);
  auto f = [&](f80 x) { return c.f(x); };

  EXPECT_TRUE(draw_func(canvas.dc(), c.dp, f, ink, false, {}));
  EXPECT_EQ(canvas.where(ink), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Curves, DrawFunc, ::testing::ValuesIn(curve_cases),
                         [](const auto& row) { return row.param.name; });

// A view changed inside the callback ends the drawing right after that interval, nested
// intervals included, with no further pixel, callback or evaluation.
struct abandon_case {
  std::string name;
  tdrawing_params dp;
  f80 (*f)(f80);
  int changed_at;  // the call of process_when_drawing that changes the view
  void (*change)(tdrawing_params&);
  pixel_set expected;
  int evaluations;
};

void request_stop(tdrawing_params& dp) {
  dp.stop = true;
}
void pan(tdrawing_params& dp) {
  dp.shiftx += 1;
}
void resize(tdrawing_params& dp) {
  dp.buf_size.x += 1;
}

const std::vector<abandon_case> abandon_cases = {
    {"stop_after_a_column", view(8, 10, 1), identity, 3, request_stop,
     pixel_set{{0, 9}, {1, 8}, {2, 7}, {3, 6}}, 4},
    {"pan_after_a_column", view(8, 10, 1), identity, 3, pan,
     pixel_set{{0, 9}, {1, 8}, {2, 7}, {3, 6}}, 4},
    {"resize_after_a_column", view(8, 10, 1), identity, 1, resize, pixel_set{{0, 9}, {1, 8}}, 2},
    {"stop_in_the_first_nested_interval", view(4, 40, 1), steep, 1, request_stop,
     pixel_set{{0, 38}, {0, 37}}, 2 + 2 + 2},
    {"stop_at_the_end_of_the_last_third", view(4, 40, 1), steep, 12, request_stop,
     joined({column_run(0, 34, 38), column_run(1, 29, 33)}), 2 + 8},
    {"stop_at_the_end_of_a_cut_interval", view(4, 40, 1), steep, 13, request_stop,
     joined({column_run(0, 34, 38), column_run(1, 29, 33)}), 2 + 8},
};

class DrawFuncAbandoned : public ::testing::TestWithParam<abandon_case> {};

TEST_P(DrawFuncAbandoned, ReturnsFalseAtOnce) {
  const abandon_case& c = GetParam();
  picture canvas(c.dp.buf_size.x, c.dp.buf_size.y, paper);
  tdrawing_params dp = c.dp;
  int intervals = 0;
  int evaluations = 0;
  auto f = [&](f80 x) {
    ++evaluations;
    return c.f(x);
  };
  auto handle_messages = [&] {
    if (++intervals == c.changed_at) {
      c.change(dp);
    }
  };

  EXPECT_FALSE(draw_func(canvas.dc(), dp, f, ink, false, handle_messages));
  EXPECT_EQ(canvas.where(ink), c.expected);
  EXPECT_EQ(intervals, c.changed_at);
  EXPECT_EQ(evaluations, c.evaluations);
}

INSTANTIATE_TEST_SUITE_P(Curves, DrawFuncAbandoned, ::testing::ValuesIn(abandon_cases),
                         [](const auto& row) { return row.param.name; });

class DrawFuncWithoutWidth : public ::testing::TestWithParam<int> {};

TEST_P(DrawFuncWithoutWidth, DoesNothing) {
  picture canvas(5, 5, paper);
  const tdrawing_params dp = view(GetParam(), 5, 1);
  int calls = 0;
  auto f = [&](f80 x) {
    ++calls;
    return x;
  };
  auto count_call = [&] { ++calls; };
  const int live_objects = gdi::live_object_count();

  EXPECT_TRUE(draw_func(canvas.dc(), dp, f, ink, true, count_call));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(gdi::live_object_count(), live_objects);
  EXPECT_EQ(canvas.where(paper).size(), 25u);
}

INSTANTIATE_TEST_SUITE_P(Curves, DrawFuncWithoutWidth, ::testing::Values(0, -3));

// Everything of the view that is not the curve: the picture as clearing leaves it.
pixel_set background_of(const tdrawing_params& dp, const pixel_set& curve, int columns) {
  pixel_set background;
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < dp.buf_size.y; ++y) {
      if (!curve.contains({x, y})) {
        background.insert({x, y});
      }
    }
  }
  return background;
}

TEST(DrawFuncClearing, ClearsEachColumnBeforeDrawingIntoIt) {
  const tdrawing_params dp = view(4, 40, 1);
  picture canvas(4, 40, paper);
  auto f = [](f80 x) { return steep(x); };

  EXPECT_TRUE(draw_func(canvas.dc(), dp, f, ink, true, {}));
  EXPECT_EQ(canvas.where(ink), steep_line);
  EXPECT_EQ(canvas.where(bk_color), background_of(dp, steep_line, 4));
}

TEST(DrawFuncClearing, LeavesTheColumnsAheadOfAnAbandonedCurve) {
  tdrawing_params dp = view(8, 10, 1);
  picture canvas(8, 10, paper);
  auto f = [](f80 x) { return identity(x); };
  int intervals = 0;
  auto stop_after_three = [&] {
    if (++intervals == 3) {
      dp.stop = true;
    }
  };
  const pixel_set drawn{{0, 9}, {1, 8}, {2, 7}, {3, 6}};

  EXPECT_FALSE(draw_func(canvas.dc(), dp, f, ink, true, stop_after_three));
  EXPECT_EQ(canvas.where(ink), drawn);
  EXPECT_EQ(canvas.where(bk_color), background_of(dp, drawn, 4));
  EXPECT_EQ(canvas.where(paper).size(), 4u * 10u);
}

}  // namespace
