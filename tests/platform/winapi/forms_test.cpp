// The forms unit on the offscreen platform: the hash of the handler map,
// dispatch through window_proc, command routing, creation rules, geometry
// helpers and window texts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <array>
#include <string>

#include "message_boxes.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/dispatch.h"
#include "platform/winapi/form_creation.h"
#include "platform/winapi/form_geometry.h"
#include "platform/winapi/message_loop.h"
#include "platform/winapi/window_text.h"
#include "runtime/named_error.h"

namespace {

namespace forms = winapi::forms;
using forms::thandler_result;
using forms::thm_pair;
using forms::tmessage;
using user::HWND;
using user::LPARAM;
using user::UINT;
using user::WPARAM;

// The forms that the tests create successfully share this caption; the creation tests expect a
// second form with another one to be refused.
constexpr const char* caption = "Corvale";

// One main form for the whole program, as the plotter has.
struct main_form {
  // Creating the form and then the four controls in this order gives them the ids 1 to 5, which
  // the creation test checks.
  forms::twindow form;
  forms::twindow edit;
  forms::twindow lines;
  forms::twindow quiet;  // a control without a command handler
  forms::twindow counted;
};

// Shared by the command tests; each sets it to 0 before it dispatches.
int commands_seen = 0;

thandler_result count_command(tmessage&) {
  ++commands_seen;
  return {7, false};
}

// Builds the form on the first call and hands out the same one afterwards. It is never deleted, so
// its handles serve whichever tests run, in any order. A test that creates a form of its own calls
// this first, because the first form created becomes the main form.
main_form& the_form() {
  static main_form* const f = [] {
    auto* made = new main_form;
    forms::create_form(&made->form, caption, forms::form_sizeable, 0);
    const forms::tplacement none{};
    forms::create_control(&made->edit, "Edit", "x", forms::edit, forms::ws_ex_clientedge,
                          made->form.handle, none, nullptr);
    forms::create_control(&made->lines, "Edit", "", forms::edit_multi_line | user::ES_READONLY,
                          forms::ws_ex_clientedge, made->form.handle, none, nullptr);
    // The only one of the four controls with a real placement; the others keep the zero-sized one,
    // and the creation test relies on both kinds.
    forms::create_control(&made->quiet, "Button", "q", forms::button, 0, made->form.handle,
                          forms::tplacement{.x = 10, .y = 10, .width = 50, .height = 20}, nullptr);
    forms::create_control(&made->counted, "Button", "c", forms::button, 0, made->form.handle, none,
                          count_command);
    forms::show_form(made->form);
    forms::process_messages();
    return made;
  }();
  return *f;
}

// Message numbers of the program's own range, one a test.
constexpr UINT own_message(int n) {
  // Handlers added by one test are not removed at its end, so tests on the shared form must not
  // reuse a number. For example, own_message(1) is 0x8001.
  return 0x8000 + n;
}

TEST(handler_map, keys_hash_both_fields_little_endian) {
  // The fixed value pins the hash of one key, so a change in how the fields are fed to it shows
  // up. Swapping the two fields must give a different hash, which a plain sum or exclusive-or of
  // them would not.
  EXPECT_EQ(forms::hm_hash(thm_pair{0, 0x0111}), 0x73BA7A5Bu);
  EXPECT_NE(forms::hm_hash(thm_pair{0, 0x0111}), forms::hm_hash(thm_pair{0x0111, 0}));
  EXPECT_FALSE(forms::eq(thm_pair{0, 0x0111}, thm_pair{1, 0x0111}));
  EXPECT_TRUE(forms::eq(thm_pair{5, 0x0111}, thm_pair{5, 0x0111}));
}

// Records which handlers ran and in what order; a test clears it before the dispatch it examines.
std::vector<std::string> calls;

thandler_result wildcard_goes_on(tmessage&) {
  calls.push_back("wildcard");
  // The second field asks dispatch to go on to the next stage; the 1 is then superseded by the
  // window handler's result.
  return {1, true};
}

thandler_result window_stops(tmessage&) {
  calls.push_back("window");
  return {42, false};
}

// A key with handle 0 matches the message for any window and is tried before the key with the
// window's own handle. The wildcard returns 1 and goes on, the window handler returns 42 and
// stops, so 42 comes back.
TEST(dispatch, wildcard_then_window_handler_whose_result_is_returned) {
  const HWND form = the_form().form.handle;
  calls.clear();
  forms::add_handler(thm_pair{0, own_message(1)}, wildcard_goes_on);
  forms::add_handler(thm_pair{form, own_message(1)}, window_stops);
  EXPECT_EQ(forms::window_proc(form, own_message(1), 0, 0), 42);
  EXPECT_EQ(calls, (std::vector<std::string>{"wildcard", "window"}));
}

thandler_result rewrite_to_text_length(tmessage& m) {
  // The message is passed by reference, so the stages after this one see the new number.
  m.message = user::WM_GETTEXTLENGTH;
  return {0, true};
}

TEST(dispatch, rewritten_message_reaches_window_stage_and_default_processing) {
  const HWND form = the_form().form.handle;
  forms::add_handler(thm_pair{0, own_message(2)}, rewrite_to_text_length);
  // The default processing of the text length answers with the title's.
  EXPECT_EQ(forms::window_proc(form, own_message(2), 0, 0), std::string_view(caption).size());

  // The window's handler is registered under the rewritten number, not under own_message(2). It is
  // reached only if the second lookup uses the message as the wildcard handler left it. Before
  // this line the same call gave 7, the length of the caption.
  forms::add_handler(thm_pair{form, user::WM_GETTEXTLENGTH}, window_stops);
  calls.clear();
  EXPECT_EQ(forms::window_proc(form, own_message(2), 0, 0), 42);
  EXPECT_EQ(calls, std::vector<std::string>{"window"});
}

thandler_result answer_one(tmessage&) {
  return {1, false};
}
thandler_result answer_two(tmessage&) {
  return {2, false};
}

// Adding a null handler stores forms::block in its place, which answers 0 and stops, so WM_CLOSE
// never reaches the default processing. Adding under a key that is already taken overwrites the
// entry: answer_one is gone and the result is 2.
TEST(dispatch, null_handler_blocks_and_a_second_handler_replaces_the_first) {
  const HWND form = the_form().form.handle;
  forms::add_handler(thm_pair{form, user::WM_CLOSE}, nullptr);
  EXPECT_EQ(forms::get_handler(thm_pair{form, user::WM_CLOSE}), &forms::block);
  EXPECT_EQ(forms::window_proc(form, user::WM_CLOSE, 0, 0), 0);
  EXPECT_TRUE(user::IsWindow(form)) << "the default processing would have destroyed it";

  forms::add_handler(thm_pair{form, own_message(3)}, answer_one);
  forms::add_handler(thm_pair{form, own_message(3)}, answer_two);
  EXPECT_EQ(forms::get_handler(thm_pair{form, own_message(3)}), &answer_two);
  EXPECT_EQ(forms::window_proc(form, own_message(3), 0, 0), 2);
}

TEST(dispatch, missing_handler_is_an_error) {
  // No test registers number 4, so the lookup finds nothing and must throw rather than return a
  // null pointer.
  EXPECT_THROW(forms::get_handler(thm_pair{the_form().form.handle, own_message(4)}),
               runtime::constraint_error);
}

thandler_result raise_once(tmessage&) {
  throw runtime::argument_error("handler failed");
}

TEST(dispatch, exception_of_a_handler_shows_one_error_box_and_yields_zero) {
  const HWND form = the_form().form.handle;
  forms::add_handler(thm_pair{form, own_message(5)}, raise_once);
  // Must exist before the dispatch: the error box opens inside window_proc, which does not return
  // until the box is closed, and the closer's timer is what closes it.
  const message_box_closer closer;
  EXPECT_EQ(forms::window_proc(form, own_message(5), 0, 0), 0);
  ASSERT_EQ(closer.seen().size(), 1u);
  EXPECT_EQ(closer.seen()[0].caption, "ERROR");
  EXPECT_EQ(closer.seen()[0].text, "ARGUMENT_ERROR: handler failed");
  // A fresh number with a working handler shows that the earlier exception left dispatch usable.
  forms::add_handler(thm_pair{form, own_message(9)}, answer_two);
  EXPECT_EQ(forms::window_proc(form, own_message(9), 0, 0), 2) << "dispatch goes on";
}

thandler_result destroy_own_window(tmessage& m) {
  // The window goes first, then the handler's own map entry is replaced while it is still running,
  // so dispatch must not depend on either once the handler returns. Asking to continue sends the
  // message on to the default processing with a dead handle; the 5 is therefore not the final
  // result.
  user::DestroyWindow(m.handle);
  forms::add_handler(thm_pair{m.handle, m.message}, answer_two);  // replaced while it runs
  return {5, true};
}

TEST(dispatch, handler_may_destroy_its_own_window_and_be_replaced) {
  // Makes sure the main form exists, so that the doomed one is not taken for it.
  the_form();
  forms::twindow doomed;
  forms::create_form(&doomed, caption, forms::form_sizeable, 0);
  forms::add_handler(thm_pair{doomed.handle, own_message(6)}, destroy_own_window);
  EXPECT_EQ(forms::window_proc(doomed.handle, own_message(6), 0, 0), 0)
      << "the default processing of a window that is gone yields 0";
  EXPECT_FALSE(user::IsWindow(doomed.handle));
  EXPECT_EQ(user::SendMessageA(doomed.handle, own_message(6), 0, 0), 0);
}

// The toolkit's line edit that shows this text.
QLineEdit* line_edit_showing(const QString& text) {
  // Searches all widgets, not just top-level ones, because the edit is a child of the form. It is
  // found by its text, so a caller needs a text that no other line edit shows.
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* line = qobject_cast<QLineEdit*>(widget);
    if (line && line->text() == text) {
      return line;
    }
  }
  return nullptr;
}

// Of the keys typed into a subclassed box: B never reaches it, C fails in the handler, the
// rest go on to the box's own procedure.
thandler_result filter_keys(tmessage& m) {
  // WM_KEYDOWN carries a virtual key code, which for a letter is its upper-case ASCII value, so
  // this matches the key whether or not Shift is down.
  if (m.wp == 'C') {
    throw runtime::argument_error("key refused");
  }
  return {0, m.wp != 'B'};
}

TEST(subclass, a_subclassed_controls_messages_meet_its_handlers_before_its_own_procedure) {
  main_form& f = the_form();
  forms::twindow box;
  forms::create_control(&box, "Edit", "box:", forms::edit, 0, f.form.handle,
                        forms::tplacement{.x = 0, .y = 40, .width = 100, .height = 20}, nullptr);
  // Puts the forms' window procedure in front of the box's own; without it the handler added below
  // would not see keys typed into the box.
  forms::subclass_control(box);
  forms::subclass_control(box);  // twice is once
  forms::add_handler(thm_pair{box.handle, user::WM_KEYDOWN}, filter_keys);
  QLineEdit* line = line_edit_showing("box:");
  ASSERT_NE(line, nullptr);
  // Moves the cursor to the end with nothing selected, so that typed letters follow "box:" instead
  // of replacing it.
  line->end(false);
  const message_box_closer closer;
  // A and D pass the filter and give "box:ad". B is stopped quietly, and C throws, which stops it
  // too and accounts for the single error box.
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D}) {
    QTest::keyClick(line, key);
  }
  QTest::qWait(5);
  forms::process_messages();
  EXPECT_EQ(line->text().toStdString(), "box:ad");
  ASSERT_EQ(closer.seen().size(), 1u);
  EXPECT_EQ(closer.seen()[0].text, "ARGUMENT_ERROR: key refused");
  // No handler is registered for WM_SETTEXT on this box, so the call falls through to the
  // procedure that was there before subclassing. The text is passed as UTF-16.
  EXPECT_EQ(
      forms::window_proc(box.handle, user::WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"own text")),
      user::TRUE)
      << "what no handler takes is the box's own";
  EXPECT_EQ(line->text().toStdString(), "own text");
}

// Three refusals, each answered with 0: a handle that is no window, an index other than
// GWLP_WNDPROC, and a null procedure.
TEST(subclass, only_a_live_windows_procedure_is_replaced) {
  const auto proc = reinterpret_cast<user::LONG_PTR>(forms::window_proc);
  EXPECT_EQ(user::SetWindowLongPtrA(0xFFFFFF, user::GWLP_WNDPROC, proc), 0);
  EXPECT_EQ(user::SetWindowLongPtrA(the_form().edit.handle, 0, proc), 0);
  EXPECT_EQ(user::SetWindowLongPtrA(the_form().edit.handle, user::GWLP_WNDPROC, 0), 0);
}

TEST(command, accelerator_command_moves_focus_even_without_handler) {
  main_form& f = the_form();
  user::SetFocus(f.edit.handle);
  // A high word of 1 with a zero lParam marks the command as coming from an accelerator. The id in
  // the low word names the control that must receive the focus.
  forms::window_proc(f.form.handle, user::WM_COMMAND, user::MAKEWPARAM(f.quiet.id, 1), 0);
  EXPECT_EQ(user::GetFocus(), f.quiet.handle);
}

TEST(command, accelerator_command_of_no_control_runs_its_handler_and_keeps_the_focus) {
  main_form& f = the_form();
  // The id returned here belongs to a command without a control, so there is nothing to move the
  // focus to and it must stay on the edit.
  const std::uint16_t id = forms::add_command(count_command);
  user::SetFocus(f.edit.handle);
  commands_seen = 0;
  EXPECT_EQ(forms::window_proc(f.form.handle, user::WM_COMMAND, user::MAKEWPARAM(id, 1), 0), 7);
  EXPECT_EQ(commands_seen, 1);
  EXPECT_EQ(user::GetFocus(), f.edit.handle);
}

TEST(command, control_command_reaches_its_handler_whatever_the_notification) {
  main_form& f = the_form();
  commands_seen = 0;
  // The nonzero lParam names the control, so a code of 1 is not mistaken for an accelerator here.
  // Each of the four codes must run the handler once and return its 7.
  for (const user::WORD code : {0, 1, 0x0300, 0xFFFF}) {
    EXPECT_EQ(
        forms::window_proc(f.form.handle, user::WM_COMMAND, user::MAKEWPARAM(f.counted.id, code),
                           static_cast<LPARAM>(f.counted.handle)),
        7);
  }
  EXPECT_EQ(commands_seen, 4);
}

TEST(creation, ids_in_creation_order_and_zero_sized_controls) {
  main_form& f = the_form();
  // Holds only because the_form() creates the main form before any other form or control; a
  // control added in the middle of it would shift the ids after it.
  EXPECT_EQ(f.form.id, 1u);
  EXPECT_EQ((std::array{f.edit.id, f.lines.id, f.quiet.id, f.counted.id}),
            (std::array<std::uintptr_t, 4>{2, 3, 4, 5}));
  user::RECT r;
  user::GetClientRect(f.edit.handle, &r);
  EXPECT_EQ(r.right, 0);
  EXPECT_EQ(r.bottom, 0);
  user::GetClientRect(f.quiet.handle, &r);
  EXPECT_EQ(r.right, 50) << "the rectangle's right field is the width";
  EXPECT_EQ(r.bottom, 20);
}

TEST(creation, second_form_needs_the_first_forms_caption) {
  the_form();
  forms::twindow second;
  forms::create_form(&second, caption, forms::form_sizeable, 0);
  EXPECT_TRUE(user::IsWindow(second.handle));
  // A second form gets no handler for WM_DESTROY under its own handle, so the lookup throws.
  EXPECT_THROW(forms::get_handler(thm_pair{second.handle, user::WM_DESTROY}),
               runtime::constraint_error);
  forms::twindow other;
  EXPECT_THROW(forms::create_form(&other, "Other", forms::form_sizeable, 0),
               forms::cannot_create_window);
  user::DestroyWindow(second.handle);
}

TEST(geometry, client_size_is_reached_and_an_unreachable_one_ends) {
  const HWND form = the_form().form.handle;
  // The size asked for is that of the client area, so the window itself has to come out larger by
  // whatever its frame takes.
  forms::set_client_size(form, user::SIZE{600, 300});
  user::RECT client;
  user::GetClientRect(form, &client);
  EXPECT_EQ(client.right, 600);
  EXPECT_EQ(client.bottom, 300);

  // A negative client area cannot be reached, so the call has to stop trying and return. The next
  // call shows that the form can still be sized normally.
  forms::set_client_size(form, user::SIZE{-20, -20});
  forms::set_client_size(form, user::SIZE{600, 300});
  user::GetClientRect(form, &client);
  EXPECT_EQ(client.right, 600);
}

TEST(geometry, lparam_point_is_two_signed_words_in_screen_coordinates) {
  const HWND form = the_form().form.handle;
  QWidget* widget = QApplication::topLevelWidgets().value(0);
  // Picks the visible window with the caption, since hidden forms left by other tests can have the
  // same title.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() == caption && w->isVisible())
      widget = w;
  }
  const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
  // The low word 0xFFFE is -2 and the high word 0xFFFF is -1. Read as unsigned they would be 65534
  // and 65535, wrong for a point left of or above the primary screen. Subtracting the client
  // origin turns the screen point into a client one.
  const gdi::POINT p = forms::lparam_to_point(form, 0xFFFFFFFE);
  EXPECT_EQ(p.x, -2 - origin.x());
  EXPECT_EQ(p.y, -1 - origin.y());
}

forms::tsize_rule at_least_400_by_300(int x, int y) {
  // The proposed client area of 380 x 280 becomes 400 x 300; larger sizes pass unchanged.
  const int cx = x >= 400 ? x : 400;
  const int cy = y >= 300 ? y : 300;
  return {cx, cy, cx, cy};
}

struct sizing_case {
  WPARAM edge;
  // The rectangle expected after the handler ran, without the frame.
  user::RECT held;
};

class sizing : public ::testing::TestWithParam<sizing_case> {};

// Rectangles as if the window had no frame; a frame widens the right and bottom.
TEST_P(sizing, dragged_edges_move_and_opposite_edges_stay) {
  const HWND form = the_form().form.handle;
  user::RECT client;
  user::RECT window;
  user::GetClientRect(form, &client);
  user::GetWindowRect(form, &window);
  // The frame's share of the width and height: window size less client size. The client rectangle
  // starts at 0, so its right and bottom are its size.
  const int dx = (window.right - window.left) - client.right;
  const int dy = (window.bottom - window.top) - client.bottom;
  user::RECT proposed{100, 100, 480 + dx, 380 + dy};  // a client area of 380 x 280
  // The lParam points at the local rectangle, which the handler corrects in place; the checks
  // below read it from there.
  tmessage m{form, user::WM_SIZING, GetParam().edge, reinterpret_cast<LPARAM>(&proposed)};
  const thandler_result r = forms::sizing_handler<at_least_400_by_300>(m);
  EXPECT_TRUE(r.continue_dispatch);
  const user::RECT& held = GetParam().held;
  EXPECT_EQ(proposed.left, held.left);
  EXPECT_EQ(proposed.top, held.top);
  EXPECT_EQ(proposed.right, held.right + dx);
  EXPECT_EQ(proposed.bottom, held.bottom + dy);
}

// Only the dragged direction is held to the minimum. Dragging the left edge widens 380 to 400 by
// moving left from 100 to 80, while the height stays 280. A corner corrects both: the top left one
// moves to 80, 80 and the bottom right one to 500, 400.
INSTANTIATE_TEST_SUITE_P(edges, sizing,
                         ::testing::Values(sizing_case{user::WMSZ_LEFT, {80, 100, 480, 380}},
                                           sizing_case{user::WMSZ_RIGHT, {100, 100, 500, 380}},
                                           sizing_case{user::WMSZ_TOP, {100, 80, 480, 380}},
                                           sizing_case{user::WMSZ_BOTTOM, {100, 100, 480, 400}},
                                           sizing_case{user::WMSZ_TOPLEFT, {80, 80, 480, 380}},
                                           sizing_case{user::WMSZ_TOPRIGHT, {100, 80, 500, 380}},
                                           sizing_case{user::WMSZ_BOTTOMLEFT, {80, 100, 480, 400}},
                                           sizing_case{user::WMSZ_BOTTOMRIGHT,
                                                       {100, 100, 500, 400}}));

struct text_case {
  const char* name;
  std::string text;
  // Chooses the control: the multi-line box for texts with line breaks, the single-line edit for
  // the others.
  bool multi_line;
};

class window_texts : public ::testing::TestWithParam<text_case> {};

// The cases write into the same two controls of the shared form, so each one also has to replace
// the text left by the one before.
TEST_P(window_texts, set_then_get_gives_the_same_utf8) {
  main_form& f = the_form();
  const HWND target = GetParam().multi_line ? f.lines.handle : f.edit.handle;
  winapi::strings::set_text(target, GetParam().text);
  EXPECT_EQ(winapi::strings::get_text(target), GetParam().text);
}

// The text outside the basic plane has a four-byte UTF-8 character, which takes two UTF-16 units
// and must not be split or counted as one. The multi-line cases keep tabs, blank lines and a final
// CR LF, so line ends must be neither converted nor trimmed.
INSTANTIATE_TEST_SUITE_P(
    texts, window_texts,
    ::testing::Values(text_case{"empty", "", false}, text_case{"ascii", "abc", false},
                      text_case{"cyrillic", "Таблица значений", false},
                      text_case{"outside_bmp", "x \xF0\x9D\x9C\x8B y", false},
                      text_case{"lines_with_cr_lf", "x\r\n  -1\t-1\r\n\r\n", true},
                      text_case{"cyrillic_lines", "ЛКМ\tперетащить\r\nПКМ\r\n", true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(window_texts, form_text_is_its_title) {
  const HWND form = the_form().form.handle;
  winapi::strings::set_text(form, "Введите выражение");
  EXPECT_EQ(winapi::strings::get_text(form), "Введите выражение");
  // Puts the title back, because other tests find the form by this caption.
  winapi::strings::set_text(form, caption);
}

TEST(window_texts, stale_handle_is_ignored) {
  the_form();  // the first form is the main form, and this one must not be it
  forms::twindow gone;
  forms::create_form(&gone, caption, forms::form_sizeable, 0);
  // From here on the handle names no window. Reading must give an empty text, writing must do
  // nothing, and the length must be 0, all without an error.
  user::DestroyWindow(gone.handle);
  EXPECT_EQ(winapi::strings::get_text(gone.handle), "");
  winapi::strings::set_text(gone.handle, "ignored");
  EXPECT_EQ(user::SendMessageW(gone.handle, user::WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_FALSE(user::IsWindow(gone.handle));
}

}  // namespace
