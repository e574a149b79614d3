// The desktop program on the toolkit's offscreen platform, driven through
// the toolkit's input as a user drives it: every key, click, drag and wheel
// step waits in the program's queue until the pump dispatches it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/drawing_pass.h"
#include "app/parse_text.h"
#include "app/texts.h"
#include "app/window/layout.h"
#include "app/window/main_window.h"
#include "app/window/readout.h"
#include "app/window/view_change.h"
#include "debug_options/checked_pool.h"
#include "float_80/bits.h"
#include "form_widgets.h"
#include "message_boxes.h"
#include "platform/gdi/gdi.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/dispatch.h"
#include "platform/winapi/form_creation.h"
#include "platform/winapi/form_geometry.h"
#include "platform/winapi/message_loop.h"
#include "platform/winapi/window_text.h"
#include "plotwork/label_text.h"
#include "reference_pass.h"
#include "started_window.h"

namespace {

namespace app = plotwork_test_main;
using winapi::bitmaps::tbitmap;
using winapi::strings::get_text;

using app_widgets = form_widgets;

// GetWindowRect answers in screen coordinates, so the top left corner is converted to the form's
// client coordinates. Width and height are differences of two screen coordinates and need no
// conversion.
winapi::forms::tplacement placement(const winapi::forms::twindow& control) {
  user::RECT r{};
  user::GetWindowRect(control.handle, &r);
  user::POINT top_left{r.left, r.top};
  user::ScreenToClient(app::window().form.handle, &top_left);
  return {.x = top_left.x, .y = top_left.y, .width = r.right - r.left, .height = r.bottom - r.top};
}

// What corvale-cli draws for the same text and view.
std::vector<std::uint32_t> cli_picture(const std::string& text,
                                       const plotwork::tdrawing_params& dp) {
  // Pixels in the same order as pixels_of gives them, so that tests can compare the two vectors
  // directly.
  return reference_pass(text, dp).pixels;
}

std::uint32_t pixel(const tbitmap& b, int x, int y) {
  // GDI may hold drawing calls back in a batch, so they are flushed before the bitmap's memory is
  // read directly.
  gdi::GdiFlush();
  // Rows lie bottom up: in a 300 by 300 picture the pixel (5, 0) is at index 299 * 300 + 5 =
  // 89705. The range is not checked, so x and y have to lie inside the picture.
  return static_cast<const std::uint32_t*>(
      b.mem)[static_cast<std::size_t>(b.sizey - 1 - y) * b.sizex + x];
}

// A COLORREF keeps red in its low byte, a pixel keeps blue there, so the outer two bytes change
// places: RGB(1, 2, 3) is 0x030201 and becomes 0x010203.
std::uint32_t as_pixel(gdi::COLORREF c) {
  return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// Pixels of exactly colour c in the rows [top, top + height) and the columns [0, width).
int count_in(const tbitmap& b, int top, int height, int width, gdi::COLORREF c) {
  int n = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = 0; x < width; ++x)
      n += pixel(b, x, y) == as_pixel(c);
  return n;
}

// Where a legend line of the rows [top, top + height) stands.
int count_in_rows(const tbitmap& b, int top, int height, gdi::COLORREF c) {
  // Looks at the 40 leftmost columns, so a curve crossing the same rows further right adds nothing
  // to the count.
  return count_in(b, top, height, 40, c);
}

// Pixels of the picture b that the screen shows otherwise in the field, at (300, 0) of the
// form.
int differing_on_screen(QWidget* form, const tbitmap& b) {
  const QImage shown = form->screen()->grabWindow(form->winId()).toImage();
  int differing = 0;
  for (int y = 0; y < b.sizey; ++y)
    for (int x = 0; x < b.sizex; ++x)
      differing += (shown.pixel(300 + x, y) & 0xFFFFFF) != pixel(b, x, y);
  return differing;
}

class window : public ::testing::Test {
 protected:
  // Every test starts from the start-up layout and view with "x" drawn.
  void SetUp() override {
    w = program();
    back_to_the_start_up_layout_and_view();
    run_command("x");
  }

  // Returns after the drawing has ended, even a long one, so timers that are to act during a
  // drawing have to be set before the call.
  void run_command(const QString& text) {
    type_and_enter(w.expression, text);
    pump();
  }

  // The point is in the form's coordinates, and the event also carries it in screen coordinates. A
  // distance of 120 is one notch of an ordinary wheel; a negative one turns it back.
  void turn_wheel(QPoint at, int distance) {
    QWheelEvent wheel(at, w.form->mapToGlobal(at), QPoint(), QPoint(0, distance), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.form, &wheel);
    pump();
  }

  // The list of points must not be empty, since the button is released at its last point. The pump
  // comes after the release, so the whole drag is queued before the program handles it.
  void drag(Qt::MouseButton button, QPoint from, const std::vector<QPoint>& through) {
    QTest::mousePress(w.form, button, {}, from);
    for (const QPoint& p : through)
      QTest::mouseMove(w.form, p);
    QTest::mouseRelease(w.form, button, {}, through.back());
    pump();
  }

  // Ctrl+A, Backspace and Enter, as a user empties the box and asks for the picture.
  void empty_the_box_and_enter() {
    QTest::keyClick(w.expression, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.expression, Qt::Key_Backspace);
    QTest::keyClick(w.expression, Qt::Key_Return);
    pump();
  }

  std::string table_text() const { return get_text(app::window().table.handle); }

  // A copy of the widget pointers taken in SetUp; the widgets themselves belong to the program's
  // window.
  app_widgets w;
};

TEST_F(window, starts_with_the_prompt_the_controls_and_x_drawn_in_the_field) {
  const app::main_window& mw = app::window();
  EXPECT_EQ(w.form->windowTitle().toStdString(), app::prompt);
  EXPECT_EQ((std::vector<std::uintptr_t>{mw.expression.id, mw.go.id, mw.table.id}),
            (std::vector<std::uintptr_t>{2, 3, 4}));
  EXPECT_EQ(w.go->text().toStdString(), "Вычислить!");
  const auto at = [](const winapi::forms::tplacement& p) {
    return std::vector<int>{p.x, p.y, p.width, p.height};
  };
  // The border at 300 gives the controls their width. Heights 25 and 20 put the table at 45, and
  // 300 - 45 leaves it 255.
  EXPECT_EQ(at(placement(mw.expression)), (std::vector<int>{0, 0, 300, 25}));
  EXPECT_EQ(at(placement(mw.go)), (std::vector<int>{0, 25, 300, 20}));
  EXPECT_EQ(at(placement(mw.table)), (std::vector<int>{0, 45, 300, 255}));
  EXPECT_EQ(state().buf.sizex, 300);
  EXPECT_EQ(state().buf.sizey, 300);
  // At scale 100 a field 300 pixels wide shows x from -1.5 to 1.5, which leaves -1, 0 and 1 as the
  // tabulated whole numbers.
  EXPECT_EQ(table_text(), "x\r\n  -1\t-1\r\n  0\t0\r\n  1\t1\r\n\r\n");
  EXPECT_EQ(pixels_of(state().buf), cli_picture("x", {}));
}

// What a screen reader is told: a window named by the prompt, the two boxes
// by their names, and the plot field as a graphic where the field is.
TEST_F(window, assistive_technology_sees_the_window_its_boxes_and_the_plot) {
  QAccessibleInterface* form = QAccessible::queryAccessibleInterface(w.form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->role(), QAccessible::Window);
  EXPECT_EQ(form->text(QAccessible::Name).toStdString(), app::prompt);
  // Finds a child by its accessible name and checks on the way that parent and child agree about
  // each other, since a screen reader walks the tree in both directions. Gives null when no child
  // has the name.
  const auto child_named = [&](const QString& name) -> QAccessibleInterface* {
    for (int i = 0; i < form->childCount(); ++i) {
      QAccessibleInterface* c = form->child(i);
      if (c && c->text(QAccessible::Name) == name) {
        EXPECT_EQ(form->indexOfChild(c), i);
        EXPECT_EQ(c->parent(), form);
        return c;
      }
    }
    return nullptr;
  };
  for (const auto& [name, widget] : {std::pair{"Выражение", static_cast<QWidget*>(w.expression)},
                                     std::pair{"Таблица", static_cast<QWidget*>(w.table)}}) {
    QAccessibleInterface* box = child_named(name);
    ASSERT_NE(box, nullptr) << name;
    // The interface has to stand for the real widget, not for a stand-alone object that merely has
    // the right name.
    EXPECT_EQ(box->object(), widget) << name;
    EXPECT_EQ(box->role(), QAccessible::EditableText) << name;
    EXPECT_FALSE(box->text(QAccessible::Description).isEmpty()) << name;
  }
  QAccessibleInterface* plot = child_named("График");
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->role(), QAccessible::Graphic);
  EXPECT_FALSE(plot->text(QAccessible::Description).isEmpty());
  // Accessible rectangles are in screen coordinates, so the field's corner (300, 0) is mapped from
  // the form first.
  EXPECT_EQ(plot->rect(), QRect(w.form->mapToGlobal(QPoint(300, 0)), QSize(300, 300)));

  drag(Qt::RightButton, {300, 150}, {{310, 181}});  // the field goes under the controls
  // The border moves 31 down from 100 to 131, so the field has the full width of 600 and 300 - 131
  // = 169 rows. The interface obtained before the drag has to report this new place.
  EXPECT_EQ(plot->rect(), QRect(w.form->mapToGlobal(QPoint(0, 131)), QSize(600, 169)));
}

// The toolkit's own texts are Russian like the rest of the window.
TEST_F(window, the_boxes_context_menus_are_russian) {
  // The caller owns the menu that the toolkit creates here, hence the unique_ptr.
  const std::unique_ptr<QMenu> menu(w.expression->createStandardContextMenu());
  std::vector<std::string> texts;
  for (const QAction* a : menu->actions()) {
    texts.push_back(a->text().toStdString());
  }
  // The empty strings are the separators, which are actions without a text.
  EXPECT_EQ(texts,
            (std::vector<std::string>{"&Отменить действие\tCtrl+Z", "&Повторить действие\tCtrl+Y",
                                      "", "&Вырезать\tCtrl+X", "&Копировать\tCtrl+C",
                                      "В&ставить\tCtrl+V", "Удалить", "", "Выделить всё\tCtrl+A"}));
}

TEST_F(window, the_field_shows_the_picture_the_command_line_draws) {
  for (const char* text : {"sin(x) cos(x)", "x x+0.1 x+0.2 x+0.3 x+0.4 x+0.5", "x, sin(x)",
                           "integral(sin(intvar*x),0,1,100)"}) {
    run_command(text);
    // Compares the whole bitmap first; the single pixel further down then shows that the form
    // paints this bitmap at the right offset.
    ASSERT_EQ(pixels_of(state().buf), cli_picture(text, {})) << text;
    w.form->update();
    QTest::qWait(20);
    const QImage shown = w.form->grab().toImage();
    // Column 150 of the field is column 450 of the form. The mask drops the alpha byte, which the
    // toolkit's pixel carries.
    EXPECT_EQ(shown.pixel(300 + 150, 77) & 0xFFFFFF, pixel(state().buf, 150, 77)) << text;
  }
}

// What the screen shows of the form, as the toolkit last put it there.
std::uint32_t on_screen(QWidget* form, int x, int y) {
  // Reads back what is displayed, whereas QWidget::grab would have the form paint itself afresh
  // and so hide a repaint that did not happen.
  return form->screen()->grabWindow(form->winId()).toImage().pixel(x, y) & 0xFFFFFF;
}

TEST_F(window, the_screen_shows_what_was_painted_until_it_is_painted_again) {
  const std::uint32_t painted = pixel(state().buf, 150, 77);
  app::re_paint();
  // Changes the bitmap behind the screen's back. The pump that follows must not bring the change
  // to the screen, as no repaint was asked for after it.
  gdi::SetPixel(state().buf.dc, 150, 77, gdi::RGB(1, 2, 3));
  pump();
  EXPECT_EQ(on_screen(w.form, 300 + 150, 77), painted);
  app::re_paint();
  pump();
  EXPECT_EQ(on_screen(w.form, 300 + 150, 77), 0x010203u) << "painted again";
}

// A smaller picture shown over part of the field: the screen shows it there and the field's
// picture, as it was when the smaller one replaced it, everywhere else.
TEST_F(window, a_picture_shown_over_part_of_another_leaves_the_rest_of_it) {
  app::re_paint();
  pump();
  // Lies outside the small picture, so it tells which state of the field's picture the rest of the
  // screen shows: the one at the time of the BitBlt, with this pixel changed.
  gdi::SetPixel(state().buf.dc, 150, 200, gdi::RGB(1, 2, 3));  // after the field was shown
  tbitmap small;
  small.set_size(40, 30, 32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      gdi::SetPixel(small.dc, x, y, gdi::RGB(4, 5, 6));
  const gdi::HWND target = user::drawing_window(app::window().form.handle);
  const gdi::HDC dc = gdi::GetDC(target);
  // Covers the field's columns 20 to 59 and rows 10 to 39, which is where the pixels checked below
  // come from.
  gdi::BitBlt(dc, 300 + 20, 10, 40, 30, small.dc, 0, 0, gdi::SRCCOPY);
  gdi::ReleaseDC(target, dc);
  pump();
  EXPECT_EQ(on_screen(w.form, 300 + 150, 200), 0x010203u) << "the field's picture, changed";
  EXPECT_EQ(on_screen(w.form, 300 + 20, 10), 0x040506u);
  EXPECT_EQ(on_screen(w.form, 300 + 59, 39), 0x040506u);
  // One column to the right of the small picture's last one; the next check is one column to the
  // left and one row below it. Both have to show the field's own picture.
  EXPECT_EQ(on_screen(w.form, 300 + 60, 39), pixel(state().buf, 60, 39));
  EXPECT_EQ(on_screen(w.form, 300 + 19, 40), pixel(state().buf, 19, 40));
}

// The toolkit paints nothing of a resized window until the program has laid it out; a repaint
// it still had to make when the resize came, and a resize that moves no control, leave it
// painting all the same.
TEST_F(window, a_resize_that_moves_no_control_is_painted) {
  w.form->update();
  w.form->resize(700, 300);
  pump();
  pump();
  const tbitmap& b = state().buf;
  ASSERT_EQ(b.sizex, 400);
  ASSERT_EQ(w.form->screen()->grabWindow(w.form->winId()).width(), 700);
  EXPECT_EQ(differing_on_screen(w.form, b), 0);
}

// A resize is painted once its drawing is done, but a long drawing does not keep the window
// unpainted: meanwhile the screen shows what the form paints, the stretched picture.
TEST_F(window, a_long_drawing_after_a_resize_is_shown_while_it_runs) {
  run_command("integral(sin(intvar*x),0,1,5000)");
  const QSize before = w.form->size();
  bool checked = false;
  // Fires inside the pump below, while the drawing is still running. An ASSERT in the lambda
  // leaves just the lambda, so checked tells the test whether it got to its end.
  QTimer::singleShot(60, w.form, [&] {
    ASSERT_TRUE(state().doing_graph);
    const QImage shown = w.form->screen()->grabWindow(w.form->winId()).toImage();
    const QImage painted = w.form->grab().toImage();
    ASSERT_EQ(shown.width(), before.width() + 60);
    // Both columns lie in the strip of 60 that the resize added, the second being its last, so
    // neither can be a leftover of the old window.
    for (const int x : {before.width() + 10, before.width() + 59}) {
      EXPECT_EQ(shown.pixelColor(x, 150), painted.pixelColor(x, 150)) << "column " << x;
    }
    checked = true;
  });
  w.form->resize(before.width() + 60, before.height());
  pump();
  EXPECT_TRUE(checked);
  w.form->resize(before);
  pump();
}

TEST_F(window, legend_lines_and_curves_take_their_expression_colours) {
  run_command("sin(x) cos(x)");
  const tbitmap& b = state().buf;
  // Legend lines are 11 rows high and stand at the bottom in the order of the expressions: with
  // two of them the first starts at 22 rows from the bottom and the second at 11.
  EXPECT_GT(count_in_rows(b, b.sizey - 22, 11, app::color_of(1)), 0);
  EXPECT_EQ(count_in_rows(b, b.sizey - 22, 11, app::color_of(2)), 0);
  EXPECT_GT(count_in_rows(b, b.sizey - 11, 11, app::color_of(2)), 0);
  // The curves are counted above the legend, so that its letters cannot stand in for a missing
  // curve.
  for (const int n : {1, 2})
    EXPECT_GT(count_in(b, 0, b.sizey - 22, b.sizex, app::color_of(n)), 100) << "curve " << n;
  EXPECT_NE(table_text().find("sin(x)\r\n"), std::string::npos);
  EXPECT_NE(table_text().find("\r\ncos(x)\r\n"), std::string::npos);

  // Six expressions are one more than there are colours, so the sixth, on the bottom legend line,
  // has the first colour again and not the fifth.
  run_command("x-2 x-1 x x+1 x+2 x+3");
  EXPECT_GT(count_in_rows(b, b.sizey - 11, 11, app::color_of(1)), 0) << "the sixth as the first";
  EXPECT_EQ(count_in_rows(b, b.sizey - 11, 11, app::color_of(5)), 0);
}

TEST_F(window, expression_names_lose_only_their_leading_blanks) {
  run_command("x, sin(x)");
  // The comma belongs to the first name, while the blank between the expressions belongs to
  // neither. Searching backwards from position 0 tests whether the text starts with the given
  // string.
  EXPECT_EQ(table_text().rfind("x,\r\n", 0), 0u);
  EXPECT_NE(table_text().find("\r\n\r\nsin(x)\r\n"), std::string::npos);
}

TEST_F(window, help_fills_the_table_box_and_leaves_the_picture) {
  const std::vector<std::uint32_t> before = pixels_of(state().buf);
  run_command("help");
  EXPECT_EQ(table_text(), app::help_text(state().d));
  EXPECT_EQ(pixels_of(state().buf), before);
}

// The toolkit drags a selected text away from a press inside it, in a loop of its own that
// waits for a release the program may hold in its queue: the table box has no such drag, a
// press there places the caret and ends the selection, as in any edit of the system.
TEST_F(window, a_press_inside_the_table_selection_places_the_caret_and_drags_nothing) {
  run_command("help");
  w.table->selectAll();
  ASSERT_TRUE(w.table->textCursor().hasSelection());
  // A few characters into the first line, which the selection covers whole.
  const QPoint inside =
      w.table->cursorRect(QTextCursor(w.table->document())).center() + QPoint(20, 0);
  QTest::mousePress(w.table->viewport(), Qt::LeftButton, {}, inside);
  pump();
  EXPECT_FALSE(w.table->textCursor().hasSelection());
  QTest::mouseRelease(w.table->viewport(), Qt::LeftButton, {}, inside);
  pump();
  EXPECT_FALSE(w.table->textCursor().hasSelection());
}

TEST_F(window, a_new_table_shows_its_top_line_with_the_caret_at_the_start) {
  run_command("help");
  // Selects and scrolls first, so that the new table has a caret, a selection and a scroll
  // position to reset.
  w.table->selectAll();
  w.table->verticalScrollBar()->setValue(w.table->verticalScrollBar()->maximum());
  ASSERT_GT(w.table->verticalScrollBar()->value(), 0) << "the help text fills more than the box";
  run_command("sin(x)");
  EXPECT_EQ(w.table->verticalScrollBar()->value(), 0);
  EXPECT_EQ(w.table->textCursor().position(), 0);
  EXPECT_FALSE(w.table->textCursor().hasSelection());
  EXPECT_EQ(table_text().rfind("sin(x)\r\n", 0), 0u);
}

TEST_F(window, unparsed_rest_is_quoted_in_the_error_box_and_selected) {
  struct case_ {
    const char* text;
    const char* message;
    const char* selected;
  };
  // The last case has letters of two bytes in UTF-8: its rest is 5 bytes but 3 characters, so a
  // selection counted in bytes would be wrong.
  for (const case_ c : {case_{"Help", "Не удаётся распознать \"Help\"!", "Help"},
                        case_{"x$", "Не удаётся распознать \"$\"!", "$"},
                        case_{"x$ёж", "Не удаётся распознать \"$ёж\"!", "$ёж"}}) {
    // Lives for one round of the loop, so seen() holds the boxes of this text alone.
    const message_box_closer closer;
    run_command(c.text);
    // Has to be an ASSERT, because the lines below read the first box.
    ASSERT_EQ(closer.seen().size(), 1u) << c.text;
    EXPECT_EQ(closer.seen()[0].caption, "ERROR");
    EXPECT_EQ(closer.seen()[0].text, c.message);
    EXPECT_EQ(w.expression->selectedText().toStdString(), c.selected);
  }
  EXPECT_EQ(table_text(), "x\r\n  -1\t-1\r\n  0\t0\r\n  1\t1\r\n\r\n") << "x before $ is drawn";
}

// A key that dismisses an error box, pressed on whatever has the keyboard.
struct dismissing_key {
  const char* name;
  Qt::Key key;
  friend void PrintTo(const dismissing_key& k, std::ostream* out) { *out << k.name; }
};

class window_error_box_key : public window, public ::testing::WithParamInterface<dismissing_key> {};

TEST_P(window_error_box_key, the_box_takes_the_keyboard_and_gives_it_back_to_the_expression_box) {
  {
    const message_box_key_press press(GetParam().key);
    run_command("((");
    EXPECT_TRUE(press.box_had_the_keyboard()) << "the box's button had no keyboard focus";
    EXPECT_TRUE(press.key_closed_the_box());
  }
  EXPECT_EQ(QGuiApplication::focusWindow(), w.form->windowHandle());
  EXPECT_EQ(QApplication::focusWidget(), w.expression);
  EXPECT_EQ(user::GetFocus(), app::window().expression.handle);
  const message_box_closer closer;  // a box the keys would open again
  ASSERT_TRUE(type_and_enter_on_the_keyboard("cos(x)")) << "no window has the keyboard";
  pump();
  EXPECT_EQ(table_text().rfind("cos(x)\r\n", 0), 0u) << "typing after the box went elsewhere";
  EXPECT_TRUE(closer.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(keys, window_error_box_key,
                         ::testing::Values(dismissing_key{"Return", Qt::Key_Return},
                                           dismissing_key{"Space", Qt::Key_Space},
                                           dismissing_key{"Escape", Qt::Key_Escape}),
                         [](const ::testing::TestParamInfo<dismissing_key>& row) {
                           return std::string(row.param.name);
                         });

TEST_F(window, left_drag_pans_the_grabbed_point_along) {
  drag(Qt::LeftButton, {400, 150}, {{420, 140}, {450, 130}});
  // From (400, 150) to (450, 130) is 50 right and 20 up. At scale 100 the view moves the other way
  // by 0.5 and 0.2, which keeps the grabbed point under the cursor.
  EXPECT_NEAR(static_cast<double>(state().dp.shiftx), -0.5, 1e-15);
  EXPECT_NEAR(static_cast<double>(state().dp.shifty), -0.2, 1e-15);
  EXPECT_EQ(pixels_of(state().buf), cli_picture("x", state().dp));
  // The release has to give the mouse capture back, or later input would still go to the form.
  EXPECT_EQ(user::GetCapture(), 0u);
}

TEST_F(window, right_drag_moves_the_border_and_switches_the_arrangement) {
  const app::main_window& mw = app::window();
  // Pressed on the border itself, which SetUp left at x = 300.
  QTest::mousePress(w.form, Qt::RightButton, {}, {300, 150});
  QTest::mouseMove(w.form, {310, 181});  // 31 down, 10 right: stacked
  pump();
  EXPECT_TRUE(mw.under_func);
  EXPECT_EQ(mw.buf_pos.y, 131);
  EXPECT_EQ(placement(mw.table).height, 131 - 45);
  EXPECT_EQ(state().buf.sizex, 600);
  EXPECT_EQ(state().buf.sizey, 300 - 131);
  // Going from 181 to 140 would take the border from 131 to 90, so it is held at 100.
  QTest::mouseMove(w.form, {310, 140});  // back up: still stacked, at least 100
  pump();
  EXPECT_TRUE(mw.under_func);
  EXPECT_EQ(mw.buf_pos.y, 100);
  QTest::mouseMove(w.form, {331, 140});  // 31 right: side by side again
  pump();
  EXPECT_FALSE(mw.under_func);
  EXPECT_EQ(mw.buf_pos.x, 331);
  EXPECT_EQ(placement(mw.expression).width, 331);
  // The border would follow to x = 60 but is held at 100, which leaves the field 600 - 100 = 500
  // columns.
  QTest::mouseMove(w.form, {60, 140});
  QTest::mouseRelease(w.form, Qt::RightButton, {}, {60, 140});
  pump();
  EXPECT_EQ(mw.buf_pos.x, 100);
  EXPECT_EQ(state().buf.sizex, 500);
}

TEST_F(window, wheel_zooms_about_the_cursor) {
  // (450, 150) is the middle of the field, so zooming about it leaves both shifts at zero. One
  // notch multiplies the scale by 1.5, one notch back by 2/3.
  turn_wheel({450, 150}, 120);
  EXPECT_EQ(state().dp.scale, 150.0L);
  EXPECT_EQ(state().dp.shiftx, 0.0L);
  EXPECT_EQ(state().dp.shifty, 0.0L);
  EXPECT_EQ(pixels_of(state().buf), cli_picture("x", state().dp));
  turn_wheel({450, 150}, -120);
  EXPECT_EQ(state().dp.scale, 150.0L * (2.0L / 3.0L));

  state().dp = {};
  // The form's (300, 0) is the picture's (0, 0). Off the centre the shifts have to change with the
  // scale, so the function point under the cursor is compared before and after.
  const plotwork::tpoint corner = app::point_to_func({0, 0});
  turn_wheel({300, 0}, 120);
  const plotwork::tpoint after = app::point_to_func({0, 0});
  EXPECT_NEAR(static_cast<double>(after.x), static_cast<double>(corner.x), 1e-15);
  EXPECT_NEAR(static_cast<double>(after.y), static_cast<double>(corner.y), 1e-15);
}

TEST_F(window, scale_is_held_between_its_limits) {
  // One notch would give 1.5 / 1.2 = 1.25 times the upper limit, so the result is the limit
  // itself, and another notch leaves it there. The values need the range of an extended long
  // double; a double ends near 1e308.
  state().dp.scale = 1e1000L / 1.2L;
  turn_wheel({450, 150}, 120);
  EXPECT_EQ(state().dp.scale, 1e1000L);
  turn_wheel({450, 150}, 120);
  EXPECT_EQ(state().dp.scale, 1e1000L);
  // The lower limit works alike: 1.2 * 2/3 = 0.8 of the limit is raised to the limit.
  state().dp.scale = 1e-1000L * 1.2L;
  turn_wheel({450, 150}, -120);
  EXPECT_EQ(state().dp.scale, 1e-1000L);
}

TEST_F(window, wheel_does_nothing_during_a_drag) {
  QTest::mousePress(w.form, Qt::LeftButton, {}, {400, 150});
  // The left button is still down here, so the scale has to keep its starting value of 100.
  turn_wheel({450, 150}, 120);
  QTest::mouseRelease(w.form, Qt::LeftButton, {}, {400, 150});
  pump();
  EXPECT_EQ(state().dp.scale, 100.0L);
}

TEST_F(window, resize_is_held_at_the_minimum_and_zooms_by_the_shorter_sides) {
  const app::main_window& mw = app::window();
  // Puts the border where the small window has no room for it: at width 400 the field keeps its
  // 100 columns and the border goes back to 300.
  app::window().buf_pos.x = 350;
  w.form->resize(200, 100);
  pump();
  pump();
  user::RECT client{};
  user::GetClientRect(mw.form.handle, &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  EXPECT_EQ(mw.buf_pos.x, 300);
  EXPECT_EQ(state().buf.sizex, 100);
  // The field went from 300 by 300 to 100 by 300, so its shorter side, and with it the scale,
  // shrank to a third.
  EXPECT_EQ(state().dp.scale, 100.0L * (100.0L / 300.0L));

  state().dp = {};
  // Clearing the view also cleared the field size it carries. The present 100 by 300 is put back
  // because the next resize works out its zoom from there: 400 / 100 makes the scale 400.
  state().dp.buf_size = {100, 300};
  w.form->resize(900, 400);
  pump();
  EXPECT_EQ(mw.buf_pos.x, 300) << "the border stays where the small window put it";
  EXPECT_EQ(state().buf.sizex, 600);
  EXPECT_EQ(state().buf.sizey, 400);
  EXPECT_EQ(state().dp.scale, 100.0L * (400.0L / 100.0L));
  EXPECT_EQ(pixels_of(state().buf), cli_picture("x", state().dp));
}

// Each resize zooms about the pixel ((n - 1) / 2, (n - 1) / 2) of the new picture, in integer
// division: half a pixel up and left of the centre for an odd side, a whole one for an even
// side. So the centre moves by a pixel or half at each zoom, and a later zoom at another scale
// does not take it back exactly: resizes that end where they began leave the view shifted, and
// the field shows that view, not the start-up one.
TEST_F(window, resizes_there_and_back_leave_the_view_their_zooms_make_and_show_it) {
  const std::string text = "sin(x) x*x/4";
  run_command(QString::fromStdString(text));
  w.form->resize(1200, 900);
  pump();
  const QRect frame = w.form->geometry();
  w.form->setGeometry(frame.x() - 75, frame.y() - 75, frame.width() + 75, frame.height() + 75);
  pump();
  w.form->resize(1, 1);
  pump();
  pump();
  w.form->resize(600, 300);
  pump();
  const plotwork::tdrawing_params& dp = state().dp;
  ASSERT_EQ(dp.buf_size.x, 300);
  ASSERT_EQ(dp.buf_size.y, 300);
  // Fields 900, 975, 100 x 300 and 300 wide: x moves by -1/100 + 1/300, -1/600 + 1/650,
  // -1/325 + 3/100 and -3/100 + 1/100, in all 1/7800 (y by as much down).
  EXPECT_EQ(dp.scale, 100.0L);
  EXPECT_EQ(float_80::to_bits(dp.shiftx), (float_80::f80_bits{0x3FF2, 0x866ECD533B9A2100}));
  EXPECT_EQ(dp.shifty, -dp.shiftx);
  EXPECT_EQ(pixels_of(state().buf), cli_picture(text, dp));
  EXPECT_NE(pixels_of(state().buf), cli_picture(text, plotwork::tdrawing_params{}))
      << "a 1/78-pixel shift moves some curve pixels";
}

TEST_F(window, minimise_and_restore_keep_layout_and_view) {
  const app::main_window& mw = app::window();
  // A copy, so that it keeps the old values whatever minimising does to the state.
  const plotwork::tdrawing_params view = state().dp;
  w.form->showMinimized();
  pump();
  EXPECT_EQ(mw.buf_pos.x, 300);
  EXPECT_EQ(state().buf.sizex, 300);
  EXPECT_TRUE(state().dp == view);
  w.form->showNormal();
  pump();
  EXPECT_EQ(mw.buf_pos.x, 300);
  EXPECT_TRUE(state().dp == view);
  EXPECT_EQ(pixels_of(state().buf), cli_picture("x", view));
}

TEST_F(window, a_new_command_during_a_long_drawing_restarts_the_pass) {
  // Set before run_command, whose pump dispatches it while the long integral is being drawn. The
  // interrupted text must leave nothing in the table or the picture.
  QTimer::singleShot(50, w.form, [&] { type_and_enter(w.expression, "cos(x)"); });
  run_command("integral(sin(intvar*x),0,1,1000000) x");
  EXPECT_FALSE(state().doing_graph);
  EXPECT_EQ(table_text().rfind("cos(x)\r\n", 0), 0u);
  EXPECT_EQ(pixels_of(state().buf), cli_picture("cos(x)", {}));
}

// A user's keys as the window system delivers them: to the window, whose focus widget of the
// moment the toolkit hands them to.
void retype_through_window(QWindow* window, const QString& text) {
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_Backspace);
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  QTest::keyClick(window, Qt::Key_Return);
}

// Runs then, inside a pump of the drawing, once the drag made before has moved the view and
// been taken as far as the capture tells: held, or let go again.
void once_dragged(QTimer& poll, bool held, std::function<void()> then) {
  poll.start(5);
  QObject::connect(&poll, &QTimer::timeout, [&poll, held, then = std::move(then)] {
    const bool captured = user::GetCapture() == app::window().form.handle;
    if (captured == held && state().dp.shiftx != 0.0L) {
      poll.stop();
      then();
    }
  });
}

// A short drag during a long drawing, then at once a click in the expression box and a new
// text, through the window as the toolkit delivers them (its mouse grab and its focus of the
// moment decide which widget a press and a key go to).
class window_keys_after_a_drag : public window {
 protected:
  static constexpr const char* long_text = "integral(sin(intvar*x),0,x,100000) tg(x)";

  void SetUp() override {
    window::SetUp();
    form = w.form->windowHandle();
  }
  // Run during the long drawing, the gesture leaves cos(x) drawn in the dragged view.
  void expect_the_new_text_drawn() {
    run_command(long_text);
    ASSERT_FALSE(poll.isActive()) << "the pass ended before its pump took the drag";
    EXPECT_EQ(get_text(app::window().expression.handle), "cos(x)");
    EXPECT_EQ(table_text().rfind("cos(x)\r\n", 0), 0u);
    EXPECT_NEAR(static_cast<double>(state().dp.shiftx), -0.2, 1e-15) << "20 pixels dragged";
    EXPECT_EQ(pixels_of(state().buf), cli_picture("cos(x)", state().dp));
  }
  void press_and_drag() {
    QTest::mousePress(form, Qt::LeftButton, {}, {400, 150});
    QTest::mouseMove(form, {420, 150});
  }
  void release_and_click_the_box() {
    QTest::mouseRelease(form, Qt::LeftButton, {}, {420, 150});
    QTest::mouseClick(form, Qt::LeftButton, {}, w.expression->geometry().center());
  }

  QWindow* form = nullptr;
  QTimer poll;
};

// The click and the keys reach the toolkit while the form still holds the capture: the pump
// has taken the press, not yet the release.
TEST_F(window_keys_after_a_drag, while_the_release_waits_are_all_kept) {
  QTimer::singleShot(50, w.form, [&] { press_and_drag(); });
  once_dragged(poll, true, [&] {
    release_and_click_the_box();
    retype_through_window(form, "cos(x)");
  });
  expect_the_new_text_drawn();
}

// The whole drag and the click reach the toolkit before the pump takes the press, which moves
// the focus to the form; the keys come once the pump has taken the release.
TEST_F(window_keys_after_a_drag, after_the_click_was_taken_are_all_kept) {
  QTimer::singleShot(50, w.form, [&] {
    press_and_drag();
    release_and_click_the_box();
  });
  once_dragged(poll, false, [&] { retype_through_window(form, "cos(x)"); });
  expect_the_new_text_drawn();
}

TEST_F(window, a_size_message_during_a_drawing_restarts_the_pass_on_the_new_picture) {
  // The same size again still gives the field a new picture under the running pass.
  QTimer::singleShot(50, w.form,
                     [] { user::PostMessageA(app::window().form.handle, user::WM_SIZE, 0, 0); });
  const char* slow = "integral(sin(intvar*x),0,1,20000)";
  run_command(slow);
  EXPECT_EQ(pixels_of(state().buf), cli_picture(slow, {}));
}

TEST_F(window, several_requests_during_one_long_drawing_never_touch_what_they_replaced) {
  // Each request restarts the pass; the second one found the stop already set and the pass
  // went on over the list and picture that the request had just released.
  const message_box_closer closer;
  const char* const longer = "integral(sin(intvar*x),0,1,200000) x";
  QTimer::singleShot(50, w.form, [&] { type_and_enter(w.expression, longer); });
  // A size message and a click on the border without movement ask for new layouts while the pass
  // started by the text typed before may still be running.
  QTimer::singleShot(400, w.form, [&] {
    user::PostMessageA(app::window().form.handle, user::WM_SIZE, 0, 0);
    QTest::mousePress(w.form, Qt::RightButton, {}, {300, 150});
    QTest::mouseMove(w.form, {300, 150});
    QTest::mouseRelease(w.form, Qt::RightButton, {}, {300, 150});
  });
  QTimer::singleShot(800, w.form, [&] { type_and_enter(w.expression, longer); });
  // The last request decides the result, so the table and picture checked below are those of
  // cos(x).
  QTimer::singleShot(1200, w.form, [&] { type_and_enter(w.expression, "cos(x)"); });
  run_command("integral(sin(intvar*x),0,1,1000000) x");
  // The message after << is evaluated on failure alone, when there is a first box to read.
  EXPECT_TRUE(closer.seen().empty()) << closer.seen()[0].text;
  EXPECT_EQ(debug_options::d_pool.misuses(), 0u);
  EXPECT_EQ(table_text().rfind("cos(x)\r\n", 0), 0u);
  EXPECT_EQ(pixels_of(state().buf), cli_picture("cos(x)", {}));
}

TEST_F(window, a_resize_while_an_error_box_is_open_lays_out_and_paints_the_window) {
  bool checked = false;
  QTimer::singleShot(30, w.form, [&] {
    ASSERT_NE(open_message_box(), nullptr);
    w.form->resize(800, 400);
    QTimer::singleShot(100, w.form, [&] {
      EXPECT_EQ(state().buf.sizex, 500);
      EXPECT_EQ(state().buf.sizey, 400);
      EXPECT_EQ(placement(app::window().table).height, 400 - 45);
      // What reached the screen, not a fresh rendering: the box, a window of its own, leaves
      // no part of the field unpainted.
      QTest::qWait(20);
      EXPECT_EQ(differing_on_screen(w.form, state().buf), 0);
      checked = true;
      open_message_box()->button(QMessageBox::Ok)->click();
    });
  });
  run_command("x$");
  EXPECT_TRUE(checked) << "the box was not open while the window was resized";
}

// No curve clears the field; the pass clears it whole before the grid, and again after every
// gesture, so that neither the last curve nor the pan's shifted copies of the grid stay.
TEST_F(window, an_emptied_box_leaves_the_grid_on_a_clear_field_through_pans_and_wheel) {
  run_command("sin(x) cos(x)");
  empty_the_box_and_enter();
  ASSERT_EQ(w.expression->text().toStdString(), "");
  EXPECT_EQ(table_text(), "");
  EXPECT_EQ(pixels_of(state().buf), cli_picture("", state().dp));
  drag(Qt::LeftButton, {400, 150}, {{420, 140}, {437, 133}, {451, 120}});
  ASSERT_NE(state().dp.shiftx, 0.0L);
  EXPECT_EQ(pixels_of(state().buf), cli_picture("", state().dp)) << "after the pan";
  turn_wheel({430, 170}, -120);
  EXPECT_EQ(pixels_of(state().buf), cli_picture("", state().dp)) << "after the wheel";
  w.form->update();
  QTest::qWait(20);
  EXPECT_EQ(differing_on_screen(w.form, state().buf), 0);
}

// The box of an unreadable text stays open over a resize; the field is then cleared at its
// new size, not the old picture stretched into it.
TEST_F(window, an_unreadable_text_resized_behind_its_box_leaves_a_clear_field) {
  const char* unreadable = "((";
  bool resized = false;
  QTimer::singleShot(30, w.form, [&] {
    ASSERT_NE(open_message_box(), nullptr);
    w.form->resize(800, 400);
    QTimer::singleShot(100, w.form, [&] {
      resized = state().buf.sizex == 500 && state().buf.sizey == 400;
      open_message_box()->button(QMessageBox::Ok)->click();
    });
  });
  run_command(unreadable);
  ASSERT_TRUE(resized) << "the box was not open while the window was resized";
  EXPECT_EQ(open_message_box(), nullptr);
  EXPECT_EQ(state().dp.scale, 100.0L * (400.0L / 300.0L));
  EXPECT_EQ(pixels_of(state().buf), cli_picture(unreadable, state().dp));
  drag(Qt::LeftButton, {500, 150}, {{480, 170}});
  EXPECT_EQ(pixels_of(state().buf), cli_picture(unreadable, state().dp)) << "after a pan";
}

// Ways for the window system to take the capture away in the middle of a drag.
struct capture_loss {
  // Also becomes the last part of the test's name, so it may hold letters, digits and underscores
  // but no blanks.
  const char* name;
  void (*take_away)(QWidget* form);
};

class window_capture_loss : public window, public ::testing::WithParamInterface<capture_loss> {};

TEST_P(window_capture_loss, ends_the_drag_as_a_release_would) {
  QTest::mousePress(w.form, Qt::LeftButton, {}, {400, 150});
  QTest::mouseMove(w.form, {420, 150});
  pump();
  // Makes sure that the drag was under way and had panned by 20 pixels before the capture is
  // taken.
  ASSERT_NEAR(static_cast<double>(state().dp.shiftx), -0.2, 1e-15);
  GetParam().take_away(w.form);
  pump();
  // With the drag still on, this move would change both shifts, so it shows whether the loss
  // really ended it.
  QTest::mouseMove(w.form, {450, 100});
  pump();
  EXPECT_FALSE(app::window().lpressed);
  EXPECT_EQ(user::GetCapture(), 0u);
  EXPECT_NEAR(static_cast<double>(state().dp.shiftx), -0.2, 1e-15) << "panned after the loss";
  EXPECT_EQ(state().dp.shifty, 0.0L);
}

INSTANTIATE_TEST_SUITE_P(
    ways, window_capture_loss,
    ::testing::Values(capture_loss{"minimised",
                                   [](QWidget* form) {
                                     form->showMinimized();
                                     // Lets the program handle the minimising before the window is
                                     // restored; otherwise both would wait in the queue together.
                                     pump();
                                     form->showNormal();
                                   }},
                      capture_loss{"another_window_activated",
                                   [](QWidget* form) {
                                     QWidget other;
                                     other.show();
                                     other.activateWindow();
                                     // The capture is lost when the other window becomes active,
                                     // so the test waits for that before it turns back to the
                                     // form.
                                     EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
                                     form->activateWindow();
                                   }},
                      capture_loss{"an_error_box_opened",
                                   [](QWidget*) {
                                     // Has to exist before the error box opens, since show_error
                                     // waits until the box is closed.
                                     const message_box_closer closer;
                                     winapi::forms::show_error("opened during a drag");
                                   }}),
    [](const ::testing::TestParamInfo<capture_loss>& row) { return row.param.name; });

TEST_F(window, values_past_the_fixed_form_are_drawn_and_tabulated) {
  const message_box_closer closer;
  const char* text = "1000000000.5*x";
  run_command(text);
  EXPECT_TRUE(closer.seen().empty());
  // 1000000000.5 is written with an exponent and keeps its half as the last digit, while 0 in the
  // same table stays in the plain form.
  EXPECT_EQ(table_text(),
            "1000000000.5*x\r\n  -1\t-1.0000000005E+09\r\n  0\t0\r\n  1\t1.0000000005E+09\r\n\r\n");
  EXPECT_EQ(pixels_of(state().buf), cli_picture(text, {}));
}

// A pasted chain that the memory budget cannot hold: the command fails with
// the caught-exception box, everything its parse took goes back to the pool,
// and the next text is drawn as if nothing had happened.
TEST_F(window, a_text_past_the_memory_budget_shows_the_error_box_and_the_window_goes_on) {
  debug_options::checked_pool& pool = debug_options::d_pool;
  const std::size_t blocks_with_x = pool.allocated_blocks();
  const std::size_t misuses = pool.misuses();
  const debug_options::pool_configuration before = pool.configuration();
  debug_options::pool_configuration tight = before;
  tight.memory_budget = pool.footprint() + (8u << 20);
  pool.configure(tight);
  QString chain = "x";
  for (int k = 1; k < 200000; ++k) {  // some 140 MB of tree
    chain += "+x";
  }
  {
    const message_box_closer closer;
    w.expression->setText(chain);
    QTest::keyClick(w.expression, Qt::Key_Return);
    pump();
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].caption, "ERROR");
    EXPECT_EQ(closer.seen()[0].text.rfind("STORAGE_ERROR: the memory budget of ", 0), 0u)
        << closer.seen()[0].text;
  }
  run_command("x");
  EXPECT_EQ(pool.allocated_blocks(), blocks_with_x);
  EXPECT_EQ(pool.misuses(), misuses);
  run_command("sin(x)");
  pool.configure(before);
  EXPECT_EQ(pixels_of(state().buf), cli_picture("sin(x)", {}));
  EXPECT_EQ(table_text().rfind("sin(x)\r\n", 0), 0u);
}

// The readout's window while it shows: a top-level label of the tooltip kind; null otherwise.
QLabel* shown_readout() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* label = qobject_cast<QLabel*>(top);
    if (label && label->isVisible() && label->windowType() == Qt::ToolTip) {
      return label;
    }
  }
  return nullptr;
}

// Moves the pointer to p in the form and rests there: dispatches until the readout shows, or
// for at most a few seconds. The toolkit drops a move to where the pointer is, so it comes from
// the next pixel.
QLabel* rest_at(QWidget* form, QPoint p) {
  QTest::mouseMove(form, p + QPoint(1, 0));
  QTest::mouseMove(form, p);
  pump();
  QElapsedTimer waited;
  waited.start();
  while (!shown_readout() && waited.elapsed() < 3000) {
    pump();
  }
  return shown_readout();
}

// The readout at a grid x of the start-up view, against the table's rows there, a failed
// evaluation (ln at 0 and -1) included; the picture and what the screen shows of it stay.
TEST_F(window, readout_after_a_rest_gives_x_y_and_the_table_values_at_that_x) {
  const char* text = "sin(x) ln(x) x*x/4";
  run_command(text);
  struct rest {
    QPoint at;  // in the form; the field starts at x = 300
    std::string x, y;
  };
  for (const rest& r : {rest{{550, 150}, "1", "0"}, rest{{350, 100}, "-1", "0.5"},
                        rest{{450, 275}, "0", "-1.25"}}) {
    QLabel* readout = rest_at(w.form, r.at);
    ASSERT_NE(readout, nullptr) << "no readout at " << r.x;
    const std::vector<std::string> v = table_values_at(table_text(), r.x);
    ASSERT_EQ(v.size(), 3u) << table_text();
    EXPECT_EQ(readout->text().toStdString(), "x = " + r.x + "\ny = " + r.y + "\nsin(x) = " + v[0] +
                                                 "\nln(x) = " + v[1] + "\nx*x/4 = " + v[2]);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(readout);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), readout->text());
    // Right of and below the pointer, unless that would leave the screen.
    const QRect screen = w.form->screen()->availableGeometry();
    const QPoint beside = w.form->mapToGlobal(r.at) + QPoint(16, 16);
    EXPECT_EQ(readout->pos(),
              QPoint(std::min(beside.x(), screen.right() + 1 - readout->width()),
                     std::min(beside.y(), screen.bottom() + 1 - readout->height())));
    EXPECT_FALSE(readout->isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), w.expression);
    EXPECT_EQ(pixels_of(state().buf), cli_picture(text, {}));
    w.form->update();
    QTest::qWait(20);
    EXPECT_EQ(differing_on_screen(w.form, state().buf), 0);
  }
  EXPECT_EQ(table_values_at(table_text(), "0")[1], "NaN");
}

// What takes the readout away, each from a readout shown at x = 1.
struct readout_end {
  const char* name;
  void (*act)(const app_widgets& w);
};

class window_readout_end : public window, public ::testing::WithParamInterface<readout_end> {};

TEST_P(window_readout_end, hides_the_readout_until_the_next_rest) {
  ASSERT_NE(rest_at(w.form, {550, 150}), nullptr);
  const plotwork::tdrawing_params view = state().dp;
  GetParam().act(w);
  pump();
  EXPECT_EQ(shown_readout(), nullptr);
  QTest::qWait(static_cast<int>(app::readout_rest_ms) + 100);
  pump();
  EXPECT_EQ(shown_readout(), nullptr) << "shown again without a rest over the field";
  EXPECT_TRUE(state().dp == view);
  EXPECT_EQ(pixels_of(state().buf), cli_picture("x", view));
}

INSTANTIATE_TEST_SUITE_P(
    ends, window_readout_end,
    ::testing::Values(readout_end{"leave_onto_the_table_box",
                                  [](const app_widgets& w) {
                                    QTest::mouseMove(w.form, {150, 150});
                                  }},
                      readout_end{"leave_the_window",
                                  [](const app_widgets& w) {
                                    QEvent leave(QEvent::Leave);
                                    QApplication::sendEvent(w.form, &leave);
                                  }},
                      readout_end{"left_click",
                                  [](const app_widgets& w) {
                                    QTest::mouseClick(w.form, Qt::LeftButton, {}, {550, 150});
                                  }},
                      readout_end{"right_click",
                                  [](const app_widgets& w) {
                                    QTest::mouseClick(w.form, Qt::RightButton, {}, {550, 150});
                                  }},
                      readout_end{"key",
                                  [](const app_widgets& w) {
                                    QTest::keyClick(w.expression, Qt::Key_End);
                                  }}),
    [](const ::testing::TestParamInfo<readout_end>& row) { return std::string(row.param.name); });

// A new layout, from a resize or a restore, moves the field under the readout: it goes.
TEST_F(window, readout_goes_with_a_new_layout) {
  ASSERT_NE(rest_at(w.form, {550, 150}), nullptr);
  w.form->resize(700, 300);
  pump();
  EXPECT_EQ(shown_readout(), nullptr);
}

// It follows the pointer: a move takes it away at once, a rest shows the new point; a drag
// shows none until it ends, and a wheel step shows the new view's values after the rest.
TEST_F(window, readout_follows_the_pointer_and_waits_out_drags_and_wheel_steps) {
  ASSERT_NE(rest_at(w.form, {550, 150}), nullptr);
  QTest::mouseMove(w.form, {350, 150});
  pump();
  EXPECT_EQ(shown_readout(), nullptr) << "still shown after a move";
  QLabel* moved = rest_at(w.form, {350, 150});
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->text().toStdString(), "x = -1\ny = 0\nx = -1");
  QTest::mousePress(w.form, Qt::LeftButton, {}, {350, 150});
  QTest::mouseMove(w.form, {450, 150});
  QTest::qWait(static_cast<int>(app::readout_rest_ms) + 100);
  pump();
  EXPECT_EQ(shown_readout(), nullptr) << "shown during the drag";
  QTest::mouseRelease(w.form, Qt::LeftButton, {}, {450, 150});
  pump();
  ASSERT_EQ(state().dp.shiftx, -1.0L);
  turn_wheel({550, 150}, 120);
  EXPECT_EQ(shown_readout(), nullptr) << "still shown after a wheel step";
  QLabel* zoomed = rest_at(w.form, {550, 150});
  ASSERT_NE(zoomed, nullptr);
  const std::string x = plotwork::f80_to_str(state().dp.shiftx + 100.0L / state().dp.scale);
  EXPECT_EQ(zoomed->text().toStdString(), "x = " + x + "\ny = 0\nx = " + x);
}

// The readout evaluates inside a pump of a drawing that is itself evaluating the variable x;
// the drawing goes on from where it was: every pixel and table row as corvale-cli gives them.
TEST_F(window, a_readout_during_a_long_drawing_changes_no_pixel_and_no_table_value) {
  const char* long_text = "integral(sin(intvar*x),0,x,100000) tg(x)";
  std::string shown_while_drawing;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QLabel* readout = shown_readout(); readout && state().doing_graph) {
      shown_while_drawing = readout->text().toStdString();
      poll.stop();
    }
  });
  poll.start(5);
  QTimer::singleShot(20, w.form, [&] {
    QTest::mouseMove(w.form, {551, 150});
    QTest::mouseMove(w.form, {550, 150});
  });
  run_command(long_text);
  ASSERT_FALSE(shown_while_drawing.empty()) << "the drawing ended before the readout showed";
  const reference_result cli = reference_pass(long_text, {});
  EXPECT_EQ(pixels_of(state().buf), cli.pixels);
  EXPECT_EQ(table_text(), cli.table);
  const std::vector<std::string> v = table_values_at(cli.table, "1");
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(shown_while_drawing,
            "x = 1\ny = 0\nintegral(sin(intvar*x),0,x,100000) = " + v[0] + "\ntg(x) = " + v[1]);
}

// The last tests of a program: each ends its message loop, so each runs alone.
TEST(window_close, exit_closes_the_window_and_ends_run) {
  const app_widgets w = program();
  // Set before run, which does not return until the message loop has ended.
  QTimer::singleShot(10, w.form, [&] { type_and_enter(w.expression, "exit"); });
  winapi::forms::run();
  EXPECT_FALSE(user::IsWindow(app::window().form.handle));
}

TEST(window_close, close_during_a_long_drawing_abandons_the_pass) {
  const app_widgets w = program();
  QTimer::singleShot(
      10, w.form, [&] { type_and_enter(w.expression, "integral(sin(intvar*x),0,1,1000000) x"); });
  // By 200 ms the integral typed at 10 ms is being drawn, so the close arrives in the middle of
  // the pass. Run has to return without finishing it.
  QTimer::singleShot(200, w.form, [&] { w.form->close(); });
  winapi::forms::run();
  EXPECT_FALSE(user::IsWindow(app::window().form.handle));
  EXPECT_FALSE(state().doing_graph);
}

// A kill or a logout: the form closes as on a close request, and a second
// signal would end the program at once.
TEST(window_close, a_termination_signal_during_a_long_drawing_closes_the_window) {
  const app_widgets w = program();
  QTimer::singleShot(
      10, w.form, [&] { type_and_enter(w.expression, "integral(sin(intvar*x),0,1,1000000) x"); });
  QTimer::singleShot(200, w.form, [] { std::raise(SIGTERM); });
  winapi::forms::run();
  EXPECT_FALSE(user::IsWindow(app::window().form.handle));
  EXPECT_FALSE(state().doing_graph);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
  }
}

}  // namespace
