// The demonstration program driven through the toolkit's input, as a user
// drives it: every event waits in the program's queue and does its work only
// when the pump dispatches it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "demo/demo_form.h"
#include "form_widgets.h"
#include "message_boxes.h"
#include "platform/user/user.h"
#include "platform/winapi/dispatch.h"
#include "platform/winapi/message_loop.h"
#include "platform/winapi/window_text.h"

namespace {

using demo_widgets = form_widgets;

// Created once: the first form of a program is its main form.
const demo_widgets& demo_program() {
  // The form is created and shown at the first call; later calls return the same widgets. Tests
  // therefore share one form and inherit its size, texts and focus from those that ran before.
  static const demo_widgets widgets = [] {
    demo::create();
    winapi::forms::show_form(demo::windows().form);
    return find_form_widgets(demo::title);
  }();
  return widgets;
}

// Matches a whole line, wherever it stands in the log, so it says nothing of order or of how often
// the line was written.
bool logged(const std::string& line) {
  const auto& log = demo::log();
  return std::find(log.begin(), log.end(), line) != log.end();
}

class demo_input : public ::testing::Test {
 protected:
  void SetUp() override {
    w = demo_program();
    // Pumping comes before clearing: messages left by an earlier test are dispatched first, and
    // the lines they write are then dropped. In the other order they would show up in this test's
    // log.
    pump();
    demo::log().clear();
  }
  void type_command(const QString& text) {
    // The keys only queue messages; the pump makes the command's handler run before this returns.
    type_and_enter(w.expression, text);
    pump();
  }

  demo_widgets w;
};

TEST_F(demo_input, typed_text_waits_for_dispatch_then_reaches_the_edit_box) {
  const user::HWND expression = demo::windows().expression.handle;
  winapi::strings::set_text(expression, "x");
  // Puts the cursor after the "x", so that the typed text is appended to it.
  w.expression->setCursorPosition(1);
  type_text(w.expression, "+син");
  EXPECT_EQ(winapi::strings::get_text(expression), "x") << "nothing arrives before dispatch";
  pump();
  EXPECT_EQ(winapi::strings::get_text(expression), "x+син");
}

TEST_F(demo_input, enter_runs_the_button_command_through_the_accelerator) {
  const demo::demo_windows& d = demo::windows();
  // Return is pressed once in the edit box and once in the read-only table, with the same outcome
  // expected. The log is cleared in each round because it is compared whole.
  for (QWidget* typed_in : {static_cast<QWidget*>(w.expression), static_cast<QWidget*>(w.table)}) {
    demo::log().clear();
    winapi::strings::set_text(d.expression.handle, "sin(x)");
    user::SetFocus(typed_in == w.table ? d.table.handle : d.expression.handle);
    QTest::keyClick(typed_in, Qt::Key_Return);
    pump();
    EXPECT_EQ(demo::log(), std::vector<std::string>{"command sin(x)"});
    EXPECT_EQ(user::GetFocus(), d.go.handle);
    EXPECT_EQ(winapi::strings::get_text(d.table.handle), "Таблица\r\nsin(x)");
    EXPECT_EQ(winapi::strings::get_text(d.expression.handle), "sin(x)") << "Enter typed nothing";
  }
}

TEST_F(demo_input, alt_letters_move_the_focus) {
  const demo::demo_windows& d = demo::windows();
  user::SetFocus(d.go.handle);
  QTest::keyClick(w.go, Qt::Key_E, Qt::AltModifier);
  pump();
  EXPECT_EQ(user::GetFocus(), d.expression.handle);
  QTest::keyClick(w.expression, Qt::Key_T, Qt::AltModifier);
  pump();
  EXPECT_EQ(user::GetFocus(), d.table.handle);
  // Alt+E must act as an accelerator and not as typing. The box holds whatever an earlier test
  // left, so only the letter is looked for, not a whole text.
  EXPECT_EQ(winapi::strings::get_text(d.expression.handle).find('e'), std::string::npos);
}

TEST_F(demo_input, click_on_the_button_runs_its_command) {
  winapi::strings::set_text(demo::windows().expression.handle, "cos(x)");
  QTest::mouseClick(w.go, Qt::LeftButton);
  pump();
  EXPECT_EQ(demo::log(), std::vector<std::string>{"command cos(x)"});
}

TEST_F(demo_input, drag_with_capture_follows_the_pointer_outside_the_form) {
  QTest::mousePress(w.form, Qt::LeftButton, {}, QPoint(450, 150));
  QTest::mouseMove(w.form, QPoint(500, 120));
  // This point is left of the form and far down, so it tests both the capture and the sign of x.
  // The moves are logged at all only because the press took the capture.
  QTest::mouseMove(w.form, QPoint(-40, 700));
  QTest::mouseRelease(w.form, Qt::LeftButton, {}, QPoint(-40, 700));
  EXPECT_TRUE(demo::log().empty());
  pump();
  EXPECT_EQ(demo::log(), (std::vector<std::string>{"left down 450 150", "move 500 120",
                                                   "move -40 700", "left up -40 700"}));
  EXPECT_EQ(user::GetCapture(), 0u);
}

void turn_wheel(QWidget* target, QPoint at, int distance) {
  // The event carries the point twice, in the widget's and in screen coordinates, and the distance
  // as the vertical angle; the pixel distance stays empty. It is delivered before sendEvent
  // returns, so successive calls queue in their order.
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, distance), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
}

TEST_F(demo_input, wheel_over_the_form_carries_distance_and_screen_point) {
  turn_wheel(w.form, QPoint(450, 150), 120);
  turn_wheel(w.form, QPoint(400, 100), -240);
  pump();
  // The handler logs the screen point, which depends on where the form stands, so it is worked out
  // from the widget. The client point must come back as the one the wheel was turned at.
  const QPoint first = w.form->mapToGlobal(QPoint(450, 150));
  const QPoint second = w.form->mapToGlobal(QPoint(400, 100));
  EXPECT_EQ(demo::log(),
            (std::vector<std::string>{"wheel 120 " + std::to_string(first.x()) + " " +
                                          std::to_string(first.y()) + " client 450 150",
                                      "wheel -240 " + std::to_string(second.x()) + " " +
                                          std::to_string(second.y()) + " client 400 100"}));
}

TEST_F(demo_input, wheel_over_the_table_scrolls_it) {
  std::string many;
  for (int i = 0; i < 200; ++i)
    many += "row " + std::to_string(i) + "\r\n";
  winapi::strings::set_text(demo::windows().table.handle, many);
  pump();
  ASSERT_EQ(w.table->verticalScrollBar()->value(), 0);
  // A scrolling text box takes its wheel events on the viewport, so the event goes there. A
  // negative distance scrolls down, the only way open from the top.
  turn_wheel(w.table->viewport(), QPoint(20, 20), -120);
  EXPECT_EQ(w.table->verticalScrollBar()->value(), 0) << "scrolls only when dispatched";
  pump();
  EXPECT_GT(w.table->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(demo::log().empty()) << "the form saw no wheel";
}

TEST_F(demo_input, a_substitute_face_fits_its_cell_to_the_form_font_height) {
  const QFont font = w.expression->font();
  // QFontInfo names the face really in use, while the font itself holds the one asked for. The
  // limits below hold only when the two differ.
  if (QFontInfo(font).family() == "Lucida Console")
    GTEST_SKIP() << "the named face is installed and keeps its own metrics";
  const double cell = QFontMetricsF(font).height();
  EXPECT_LE(cell, 13.0);
  EXPECT_GT(cell, 11.0);
  EXPECT_EQ(w.table->font(), font);
}

TEST_F(demo_input, the_same_table_text_again_keeps_the_scroll_position) {
  std::string many;
  for (int i = 0; i < 200; ++i)
    many += "row " + std::to_string(i) + "\r\n";
  const user::HWND table = demo::windows().table.handle;
  winapi::strings::set_text(table, many);
  // Scrolls away from the top, so that a reset by the second, equal text would show as 0 in place
  // of 50. One added row makes the text a new one.
  w.table->verticalScrollBar()->setValue(50);
  winapi::strings::set_text(table, many);
  EXPECT_EQ(w.table->verticalScrollBar()->value(), 50);
  winapi::strings::set_text(table, many + "row 200\r\n");
  EXPECT_EQ(w.table->verticalScrollBar()->value(), 0) << "a new text starts at its top";
}

TEST_F(demo_input, input_storm_is_dispatched_whole_and_in_order) {
  QTest::mousePress(w.form, Qt::LeftButton, {}, QPoint(300, 100));
  std::vector<std::string> expected{"left down 300 100"};
  for (int i = 0; i < 3000; ++i) {
    // The points sweep rows of 200: i = 0 gives (300, 100), i = 200 gives (300, 101) and i = 2999
    // gives (499, 114). The first equals the point of the press and is still expected as a move of
    // its own, and no move may be merged into the next.
    const QPoint p(300 + i % 200, 100 + i / 200);
    QTest::mouseMove(w.form, p);
    expected.push_back("move " + std::to_string(p.x()) + " " + std::to_string(p.y()));
  }
  QTest::mouseRelease(w.form, Qt::LeftButton, {}, QPoint(1, 2));
  expected.push_back("left up 1 2");
  pump();
  EXPECT_EQ(demo::log(), expected);
}

TEST_F(demo_input, exception_in_a_handler_shows_one_error_box_and_the_program_goes_on) {
  // Has to exist before the command is typed, because the box opens while type_command is pumping.
  // It stays to the end, so the second command is also shown to open no box.
  const message_box_closer closer;
  type_command("raise");
  ASSERT_EQ(closer.seen().size(), 1u);
  EXPECT_EQ(closer.seen()[0].caption, "ERROR");
  EXPECT_EQ(closer.seen()[0].text, "CONSTRAINT_ERROR: raised on request");
  type_command("x*x");
  EXPECT_TRUE(logged("command x*x"));
  EXPECT_EQ(closer.seen().size(), 1u);
}

// The command moved the focus to the button before its handler raised; Return on the box
// closes it and the button has the keyboard again, with nobody moving the focus, so that
// Alt+E and typing reach the edit box.
TEST_F(demo_input, an_error_box_takes_the_keyboard_and_gives_it_back) {
  {
    // The block ends this helper before the closer below is made, so each handles only its own
    // part of the test.
    const message_box_key_press press(Qt::Key_Return);
    type_command("raise");
    EXPECT_TRUE(press.box_had_the_keyboard()) << "the box's button had no keyboard focus";
    EXPECT_TRUE(press.key_closed_the_box());
  }
  EXPECT_EQ(QApplication::focusWidget(), w.go);
  EXPECT_EQ(user::GetFocus(), demo::windows().go.handle);
  // The keys below go to the window with the focus and not to a chosen widget, so the test stops
  // here if that is not the form.
  ASSERT_EQ(QGuiApplication::focusWindow(), w.form->windowHandle());
  const message_box_closer closer;  // a box the keys would open again
  QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_E, Qt::AltModifier);
  pump();
  ASSERT_TRUE(type_and_enter_on_the_keyboard("x*x"));
  pump();
  EXPECT_TRUE(logged("command x*x")) << "typing after the box went elsewhere";
  EXPECT_TRUE(closer.seen().empty());
}

TEST_F(demo_input, form_paints_what_its_paint_handler_draws) {
  w.form->update();
  // Gives the toolkit time to act on the update before the picture is taken. The pixel tested lies
  // in the right half, which begins at 300 when the form is 600 wide.
  QTest::qWait(20);
  const QImage shown = w.form->grab().toImage();
  EXPECT_EQ(shown.pixelColor(450, 150), QColor(0, 136, 136));
}

TEST_F(demo_input, resize_from_outside_is_held_at_the_minimum) {
  w.form->resize(200, 100);
  pump();
  // The second pump dispatches whatever handling the first one's messages has queued.
  pump();
  user::RECT client;
  user::GetClientRect(demo::windows().form.handle, &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  EXPECT_TRUE(logged("size 0 400 300"));
  // Above the minimum on both sides, so this size must pass unchanged. The form keeps it, and the
  // tests that follow start from the size they find.
  w.form->resize(640, 480);
  pump();
  EXPECT_TRUE(logged("size 0 640 480"));
}

// The toolkit paints a resized form once the program has taken its size and then painted it,
// also when the program took the paint the resize asked for before the size.
TEST_F(demo_input, resize_is_shown_when_its_paint_was_taken_first) {
  const QSize before = w.form->size();
  w.form->resize(before.width() + 60, before.height());
  // Has the paint done while the size message still waits, the reverse of the usual order.
  user::UpdateWindow(demo::windows().form.handle);
  pump();
  pump();
  const QImage shown = w.form->screen()->grabWindow(w.form->winId()).toImage();
  ASSERT_EQ(shown.width(), before.width() + 60);
  // This is the last of the 60 added columns: from a width of 640 they are 640 to 699. It has the
  // handler's colour only if the form was painted again at its new width.
  EXPECT_EQ(shown.pixelColor(before.width() + 59, 150), QColor(0, 136, 136));
  w.form->resize(before);
  pump();
}

// While a loop of the toolkit's own runs (a drag and drop, say) the program takes no message;
// a resize then is painted as the toolkit paints the form, a moment later.
TEST_F(demo_input, resize_during_a_toolkit_loop_is_painted_all_the_same) {
  const QSize before = w.form->size();
  w.form->resize(before.width() + 60, before.height());
  QTest::qWait(300);  // the toolkit's events only: the program's queue is not pumped
  // One picture is taken from the screen and the other by having the form paint itself anew.
  // Comparing them shows that the screen is up to date, whatever the program has drawn so far.
  const QImage shown = w.form->screen()->grabWindow(w.form->winId()).toImage();
  const QImage painted = w.form->grab().toImage();
  ASSERT_EQ(shown.width(), before.width() + 60);
  for (const int x : {before.width() + 10, before.width() + 59}) {
    EXPECT_EQ(shown.pixelColor(x, 150), painted.pixelColor(x, 150)) << "column " << x;
  }
  // Takes the messages of the first resize before the form is set back, so that the second starts
  // from an emptied queue.
  pump();
  w.form->resize(before);
  pump();
}

TEST_F(demo_input, minimised_form_reports_an_empty_client_area) {
  w.form->showMinimized();
  pump();
  user::RECT client;
  user::GetClientRect(demo::windows().form.handle, &client);
  EXPECT_EQ(client.right, 0);
  // The first number is the message's wParam, 1 for a minimised window and 0 for a restored one;
  // the two zeros are the client area the handler read.
  EXPECT_TRUE(logged("size 1 0 0"));
  w.form->showNormal();
  pump();
  user::GetClientRect(demo::windows().form.handle, &client);
  EXPECT_GT(client.right, 0);
  EXPECT_TRUE(
      logged("size 0 " + std::to_string(client.right) + " " + std::to_string(client.bottom)));
}

// The last tests of a program: each ends its message loop.
TEST(demo_close, close_request_ends_run) {
  const demo_widgets w = demo_program();
  // The timer is set before run is entered and fires inside it, since run returns only when the
  // message loop has ended.
  QTimer::singleShot(20, w.form, [&] { w.form->close(); });
  winapi::forms::run();
  EXPECT_FALSE(user::IsWindow(demo::windows().form.handle));
}

TEST(demo_close, close_while_a_handler_pumps_ends_run_cleanly) {
  // Needs a form that is still alive: demo_program makes it once in a process, and either of these
  // two tests leaves it destroyed.
  const demo_widgets w = demo_program();
  demo::log().clear();
  // At 10 ms the click starts the handler's own loop inside run. At 100 ms the close reaches the
  // form while that loop is still pumping, so both loops have to end, the inner one first.
  QTimer::singleShot(10, w.form, [&] {
    winapi::strings::set_text(demo::windows().expression.handle, "pump");
    QTest::mouseClick(w.go, Qt::LeftButton);
  });
  QTimer::singleShot(100, w.form, [&] { w.form->close(); });
  winapi::forms::run();
  const std::vector<std::string>& log = demo::log();
  const auto command = std::find(log.begin(), log.end(), "command pump");
  // Lines written before the command are left out, and from there on nothing else may appear. If
  // the command is missing, the range is empty and the comparison fails.
  EXPECT_EQ(std::vector<std::string>(command, log.end()),
            (std::vector<std::string>{"command pump", "pumping", "pump ended"}));
  EXPECT_FALSE(user::IsWindow(demo::windows().form.handle));
}

}  // namespace
