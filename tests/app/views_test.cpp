// The field's views on the real window, on the toolkit's offscreen platform:
// Ctrl+0 back to the start-up view, Alt+Left and Alt+Right through the views
// shown, and the zoom band of a Ctrl + left drag. Every gesture goes through
// the toolkit's input and waits in the program's queue.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRubberBand>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "app/window/layout.h"
#include "app/window/main_window.h"
#include "app/window/view_history.h"
#include "float_80/bits.h"
#include "form_widgets.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/form_geometry.h"
#include "plotwork/coordinates.h"
#include "reference_pass.h"
#include "started_window.h"

namespace {

namespace app = plotwork_test_main;
using plotwork::tdrawing_params;

// Scale and centre alike bit for bit.
::testing::AssertionResult same_view(const tdrawing_params& a, const tdrawing_params& b) {
  if (app::same_view({a.scale, a.shiftx, a.shifty}, {b.scale, b.shiftx, b.shifty})) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "scale " << float_80::to_bits(a.scale) << " vs " << float_80::to_bits(b.scale)
         << ", centre " << float_80::to_bits(a.shiftx) << "," << float_80::to_bits(a.shifty)
         << " vs " << float_80::to_bits(b.shiftx) << "," << float_80::to_bits(b.shifty);
}

// What the field shows: its view and its picture.
struct field {
  tdrawing_params dp;
  std::vector<std::uint32_t> pixels;
};

class views : public ::testing::Test {
 protected:
  // The start-up layout and view with "x" drawn, and an empty history.
  void SetUp() override {
    w = program();
    back_to_the_start_up_layout_and_view();
    app::main_window& mw = app::window();
    mw.views = {};
    mw.last_notch.reset();
    run_command("x");
  }

  void run_command(const QString& text) {
    type_and_enter(w.expression, text);
    pump();
  }

  static field shown() { return {state().dp, pixels_of(state().buf)}; }

  // The window's client area resized in one step, as a user's resize request ends.
  void resize_client(int width, int height) {
    winapi::forms::set_client_size(app::window().form.handle, user::SIZE{width, height});
    pump();
    pump();
  }

  // One notch at time ms of the window system's clock.
  void notch(QPoint at, int distance, unsigned long time) {
    QWheelEvent wheel(at, w.form->mapToGlobal(at), QPoint(), QPoint(0, distance), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.setTimestamp(time);
    QApplication::sendEvent(w.form, &wheel);
    pump();
  }

  void drag(QPoint from, const std::vector<QPoint>& through, Qt::KeyboardModifiers held = {}) {
    QTest::mousePress(w.form, Qt::LeftButton, held, from);
    for (const QPoint& p : through)
      QTest::mouseMove(w.form, p);
    QTest::mouseRelease(w.form, Qt::LeftButton, held, through.back());
    pump();
  }

  void key(Qt::Key k, Qt::KeyboardModifiers held, QWidget* in = nullptr) {
    QTest::keyClick(in ? in : w.expression, k, held);
    pump();
  }
  void reset() { key(Qt::Key_0, Qt::ControlModifier); }
  void back() { key(Qt::Key_Left, Qt::AltModifier); }
  void forward() { key(Qt::Key_Right, Qt::AltModifier); }

  QRubberBand* band() const {
    return w.form->findChild<QRubberBand*>(QString(), Qt::FindDirectChildrenOnly);
  }

  form_widgets w;
};

// Client sizes; the field is the client area right of the 300-pixel column.
class views_reset : public views, public ::testing::WithParamInterface<QSize> {};

// A fresh window resized once to a size shows the start-up view zoomed by the
// resize; Ctrl+0 shows exactly that after pans, notches and other resizes.
TEST_P(views_reset, ctrl_0_shows_what_a_fresh_window_shows_at_the_size) {
  const QSize size = GetParam();
  resize_client(size.width(), size.height());
  const field fresh = shown();
  ASSERT_EQ(fresh.dp.buf_size.x, size.width() - 300);
  EXPECT_EQ(fresh.pixels, reference_pass("x", fresh.dp).pixels);
  drag({400, 150}, {{420, 140}, {457, 111}});
  notch({450, 100}, 120, 1000);
  resize_client(size.width() + 123, size.height() + 45);
  notch({500, 200}, -120, 3000);
  resize_client(size.width(), size.height());
  ASSERT_FALSE(same_view(state().dp, fresh.dp));
  reset();
  EXPECT_TRUE(same_view(state().dp, fresh.dp));
  EXPECT_EQ(pixels_of(state().buf), fresh.pixels);
}

INSTANTIATE_TEST_SUITE_P(sizes, views_reset,
                         ::testing::Values(QSize(600, 300), QSize(900, 500), QSize(701, 653),
                                           QSize(400, 700)),
                         [](const ::testing::TestParamInfo<QSize>& row) {
                           return std::to_string(row.param.width()) + "x" +
                                  std::to_string(row.param.height());
                         });

TEST_F(views, the_start_up_view_is_the_default_view_at_the_start_up_size) {
  drag({400, 150}, {{450, 130}});
  reset();
  EXPECT_TRUE(same_view(state().dp, tdrawing_params{}));
  EXPECT_EQ(pixels_of(state().buf), reference_pass("x", {}).pixels);
}

TEST_F(views, alt_left_after_ctrl_0_shows_exactly_the_picture_before_it) {
  run_command("sin(x) cos(x)");
  drag({400, 150}, {{433, 171}});
  notch({420, 60}, 120, 1000);
  const field before = shown();
  reset();
  const field after_reset = shown();
  ASSERT_FALSE(same_view(after_reset.dp, before.dp));
  back();
  EXPECT_TRUE(same_view(state().dp, before.dp));
  EXPECT_EQ(pixels_of(state().buf), before.pixels);
  forward();
  EXPECT_TRUE(same_view(state().dp, after_reset.dp));
  EXPECT_EQ(pixels_of(state().buf), after_reset.pixels);
}

// Start, a pan, a burst of three notches, a notch of its own: four views. Going back then
// making a new view drops the ones ahead.
TEST_F(views, back_and_forward_walk_the_views_and_a_new_view_drops_those_ahead) {
  const field start = shown();
  drag({400, 150}, {{410, 150}, {430, 120}});
  const field panned = shown();
  notch({450, 150}, 120, 10000);
  notch({460, 150}, 120, 10300);
  notch({470, 150}, 120, 10600);
  const field burst = shown();
  notch({470, 150}, -120, 11200);  // more than half a second after the burst
  const field alone = shown();

  for (const field* expected : {&burst, &panned, &start, &start}) {
    back();
    EXPECT_TRUE(same_view(state().dp, expected->dp));
    EXPECT_EQ(pixels_of(state().buf), expected->pixels);
  }
  for (const field* expected : {&panned, &burst, &alone, &alone}) {
    forward();
    EXPECT_TRUE(same_view(state().dp, expected->dp));
    EXPECT_EQ(pixels_of(state().buf), expected->pixels);
  }

  back();
  back();
  drag({400, 150}, {{380, 190}});
  const field fresh = shown();
  forward();
  EXPECT_TRUE(same_view(state().dp, fresh.dp)) << "nothing ahead of a new view";
  back();
  EXPECT_TRUE(same_view(state().dp, panned.dp));
}

// After a resize an entry's scale and centre are shown on the field as it is now.
TEST_F(views, an_entry_keeps_its_scale_and_centre_across_a_resize) {
  drag({400, 150}, {{430, 120}});
  const tdrawing_params panned = state().dp;
  notch({450, 150}, 120, 1000);
  resize_client(800, 400);
  back();
  EXPECT_TRUE(same_view(state().dp, panned));
  EXPECT_EQ(state().dp.buf_size.x, 500);
  EXPECT_EQ(pixels_of(state().buf), reference_pass("x", state().dp).pixels);
}

TEST_F(views, a_click_makes_no_view) {
  drag({400, 150}, {{430, 120}});
  back();
  drag({400, 150}, {{400, 150}});
  forward();
  EXPECT_NE(state().dp.shiftx, 0.0L) << "the entry ahead is still there";
}

TEST(view_history, keeps_the_newest_thousand_views) {
  app::view_history h;
  for (int k = 0; k < 1200; ++k)
    h.record({static_cast<f80>(k + 1), 0, 0});
  EXPECT_EQ(h.size(), app::view_history::capacity);
  std::optional<app::tview> oldest;
  int steps = 0;
  while (const std::optional<app::tview> v = h.back()) {
    oldest = v;
    ++steps;
  }
  EXPECT_EQ(steps, 999);
  ASSERT_TRUE(oldest);
  EXPECT_EQ(oldest->scale, 201.0L);
}

// The box's own caret keys stay its own; only Alt with the arrows steps through the views.
TEST_F(views, the_expression_box_keeps_its_caret_keys) {
  drag({400, 150}, {{430, 120}});
  const tdrawing_params panned = state().dp;
  w.expression->setFocus();
  w.expression->setText("alpha beta gamma");
  w.expression->setCursorPosition(16);
  key(Qt::Key_Left, {});
  EXPECT_EQ(w.expression->cursorPosition(), 15);
  key(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(w.expression->cursorPosition(), 11);
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(w.expression->cursorPosition(), 16);
  key(Qt::Key_Left, {});
  EXPECT_EQ(w.expression->cursorPosition(), 15);
  EXPECT_TRUE(same_view(state().dp, panned)) << "no key but Alt's stepped through the views";
  back();
  EXPECT_TRUE(same_view(state().dp, tdrawing_params{}));
  EXPECT_EQ(w.expression->cursorPosition(), 15);
  EXPECT_EQ(w.expression->text().toStdString(), "alpha beta gamma");
}

// The band from client (350, 40) to (430, 100) is the buffer rectangle (50, 40)-(130, 100):
// its centre (90, 70) goes to the field's centre, the scale times min(300 / 80, 300 / 60).
TEST_F(views, a_ctrl_drag_zooms_so_that_its_band_fills_the_field) {
  const field before = shown();
  QTest::mousePress(w.form, Qt::LeftButton, Qt::ControlModifier, {350, 40});
  QTest::mouseMove(w.form, {380, 60});
  QTest::mouseMove(w.form, {430, 100});
  pump();
  ASSERT_NE(band(), nullptr);
  EXPECT_TRUE(band()->isVisible());
  EXPECT_EQ(band()->geometry(), QRect(QPoint(350, 40), QPoint(430, 100)));
  EXPECT_TRUE(same_view(state().dp, before.dp)) << "no pan while the band is drawn";
  EXPECT_EQ(pixels_of(state().buf), before.pixels) << "the band is not in the picture";
  QTest::mouseRelease(w.form, Qt::LeftButton, Qt::ControlModifier, {430, 100});
  pump();
  EXPECT_FALSE(band()->isVisible());
  EXPECT_EQ(user::GetCapture(), 0u);

  tdrawing_params expected = before.dp;
  const plotwork::tpoint centre = plotwork::buf_to_func(before.dp, {90.0L, 70.0L});
  expected.scale = before.dp.scale * std::min(300.0L / 80.0L, 300.0L / 60.0L);
  expected.shiftx = centre.x;
  expected.shifty = centre.y;
  EXPECT_TRUE(same_view(state().dp, expected));
  EXPECT_EQ(state().dp.scale, 375.0L);
  EXPECT_EQ(pixels_of(state().buf), reference_pass("x", expected).pixels);
  back();
  EXPECT_EQ(pixels_of(state().buf), before.pixels);
}

// A band past the field's edge stops at its last pixel; the scale stays within its limits.
TEST_F(views, a_band_is_held_inside_the_field_and_the_scale_within_its_limits) {
  state().dp.scale = 1e1000L / 2;
  const tdrawing_params before = state().dp;
  drag({590, 290}, {{700, 500}, {500, 200}}, Qt::ControlModifier);
  tdrawing_params expected = before;
  const plotwork::tpoint centre = plotwork::buf_to_func(before, {245.0L, 245.0L});
  expected.scale = 1e1000L;
  expected.shiftx = centre.x;
  expected.shifty = centre.y;
  EXPECT_TRUE(same_view(state().dp, expected));
}

// Under the controls the field starts at the controls' height: the band from client (100, 140)
// to (200, 190) is the buffer rectangle (100, 40)-(200, 90) of a 600 x 200 field.
TEST_F(views, a_band_under_the_controls_is_read_in_the_field) {
  app::window().under_func = true;
  user::SendMessageA(app::window().form.handle, user::WM_SIZE, 0, 0);
  pump();
  const tdrawing_params before = state().dp;
  ASSERT_EQ(before.buf_size.x, 600);
  ASSERT_EQ(before.buf_size.y, 200);
  drag({100, 140}, {{150, 170}, {200, 190}}, Qt::ControlModifier);
  tdrawing_params expected = before;
  const plotwork::tpoint centre = plotwork::buf_to_func(before, {150.0L, 65.0L});
  expected.scale = before.scale * std::min(600.0L / 100.0L, 200.0L / 50.0L);
  expected.shiftx = centre.x;
  expected.shifty = centre.y;
  EXPECT_TRUE(same_view(state().dp, expected));
  EXPECT_EQ(pixels_of(state().buf), reference_pass("x", expected).pixels);
}

struct cancel_case {
  const char* name;
  QPoint release;
  bool esc;
  Qt::KeyboardModifiers held_with_esc = {};
};

class views_cancel : public views, public ::testing::WithParamInterface<cancel_case> {};

TEST_P(views_cancel, leaves_the_view_and_the_next_move_pans_nothing) {
  const field before = shown();
  QTest::mousePress(w.form, Qt::LeftButton, Qt::ControlModifier, {400, 150});
  QTest::mouseMove(w.form, GetParam().release);
  pump();
  if (GetParam().esc) {
    key(Qt::Key_Escape, GetParam().held_with_esc, w.form);
    EXPECT_FALSE(band()->isVisible());
    EXPECT_EQ(user::GetCapture(), 0u);
  }
  QTest::mouseRelease(w.form, Qt::LeftButton, Qt::ControlModifier, GetParam().release);
  pump();
  QTest::mouseMove(w.form, {480, 190});
  pump();
  EXPECT_FALSE(band()->isVisible());
  EXPECT_TRUE(same_view(state().dp, before.dp));
  EXPECT_EQ(pixels_of(state().buf), before.pixels);
  back();
  EXPECT_TRUE(same_view(state().dp, before.dp)) << "no entry was made";
}

INSTANTIATE_TEST_SUITE_P(
    ways, views_cancel,
    ::testing::Values(cancel_case{"four_pixels_wide", {404, 200}, false},
                      cancel_case{"four_pixels_high", {470, 146}, false},
                      cancel_case{"escape", {470, 200}, true},
                      // Ctrl is still held from the press
                      cancel_case{"escape_with_ctrl", {470, 200}, true, Qt::ControlModifier}),
    [](const ::testing::TestParamInfo<cancel_case>& row) { return row.param.name; });

// Each is a request like the others: a long drawing starts over with the view it set.
TEST_F(views, a_reset_and_a_step_back_during_a_long_drawing_restart_it) {
  const char* slow = "integral(sin(intvar*x),0,1,20000)";
  run_command(slow);
  drag({400, 150}, {{430, 120}});
  const tdrawing_params panned = state().dp;
  int during = 0;
  QTimer::singleShot(50, w.form, [&] {
    during += state().doing_graph;
    QTest::keyClick(w.expression, Qt::Key_0, Qt::ControlModifier);
  });
  QTimer::singleShot(150, w.form, [&] {
    during += state().doing_graph;
    QTest::keyClick(w.expression, Qt::Key_Left, Qt::AltModifier);
  });
  run_command(slow);
  EXPECT_EQ(during, 2) << "both keys came while the drawing ran";
  EXPECT_FALSE(state().doing_graph);
  EXPECT_TRUE(same_view(state().dp, panned));
  EXPECT_EQ(pixels_of(state().buf), reference_pass(slow, panned).pixels);
}

TEST_F(views, a_band_during_a_long_drawing_restarts_it) {
  const char* slow = "integral(sin(intvar*x),0,1,20000)";
  const tdrawing_params before = state().dp;
  bool during = false;
  QTimer::singleShot(50, w.form, [&] {
    during = state().doing_graph;
    QTest::mousePress(w.form, Qt::LeftButton, Qt::ControlModifier, {320, 20});
    QTest::mouseMove(w.form, {380, 80});
    QTest::mouseRelease(w.form, Qt::LeftButton, Qt::ControlModifier, {380, 80});
  });
  run_command(slow);
  EXPECT_TRUE(during) << "the band came while the drawing ran";
  EXPECT_FALSE(state().doing_graph);
  EXPECT_EQ(state().dp.scale, before.scale * 5);
  EXPECT_EQ(pixels_of(state().buf), reference_pass(slow, state().dp).pixels);
}

}  // namespace
