// The message that stands for each kind of toolkit input event, with its
// parameters packed as window procedures read them.

#include "qt/input_messages.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <optional>

#include "platform/user/constants.h"
#include "toolkit.h"

namespace {

using namespace user;

// The widget of the window stands at (100, 50) on the screen; the events
// happen at screen point (150, 70), client point (50, 20).
constexpr QPointF client_point(50, 20);
constexpr QPointF screen_point(150, 70);

// What the packed message must hold, apart from the window handle, which is the same in every row.
struct expected_message {
  UINT message;
  WPARAM wp;
  LPARAM lp;
};

// The event is held as a function that makes it, because a test parameter must be copyable and a
// unique_ptr is not. An empty expected means the event gives no message at all.
struct input_case {
  const char* name;
  std::function<std::unique_ptr<QEvent>()> event;
  UINT class_style;
  std::optional<expected_message> expected;
};

std::unique_ptr<QEvent> key(QEvent::Type type, int qt_key, Qt::KeyboardModifiers held) {
  return std::make_unique<QKeyEvent>(type, qt_key, held);
}

// The button is the one that caused the event, and held is the state after it: a press lists its
// own button in both, while a release leaves it out, so right_release expects a wParam of 0.
std::unique_ptr<QEvent> mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return std::make_unique<QMouseEvent>(type, client_point, screen_point, button, held, modifiers);
}

// The angle is in eighths of a degree, 120 for one notch of a common wheel; y is the upright wheel
// and x the sideways one.
std::unique_ptr<QEvent> wheel(QPoint angle) {
  return std::make_unique<QWheelEvent>(client_point, screen_point, QPoint(), angle, Qt::NoButton,
                                       Qt::NoModifier, Qt::NoScrollPhase, false);
}

constexpr LPARAM key_down_flags = 1;                      // repeat count 1
// Bits 30 and 31 are set on a release: the key was down before and is now going up. The unsigned
// 1u keeps the shift into bit 31 from overflowing an int.
constexpr LPARAM key_up_flags = 1 | 1u << 30 | 1u << 31;  // previous state and transition
// Bit 29 tells that Alt was held during the key message.
constexpr LPARAM alt_flag = 1u << 29;
// The x goes into the low word and y into the high one: 50, 20 gives 0x00140032, and 150, 70 gives
// 0x00460096. Mouse buttons and moves expect the client point, wheel messages the screen point.
const LPARAM at_client = point_to_lparam(50, 20);
const LPARAM at_screen = point_to_lparam(150, 70);

class input_messages : public ::testing::TestWithParam<input_case> {};

TEST_P(input_messages, pack_each_event_as_its_message) {
  toolkit();
  QWidget window_widget;
  // Puts the widget where both points name the same spot: 100 + 50 = 150 and 50 + 20 = 70.
  window_widget.move(100, 50);
  const std::unique_ptr<QEvent> event = GetParam().event();
  // The 9 is just a handle that must come back in the message; no window is registered for it
  // here.
  const std::optional<MSG> msg =
      detail::input_message(9, window_widget, GetParam().class_style, *event);
  // Must stop the test on a mismatch, since the checks below read the expected message whenever
  // there is an actual one.
  ASSERT_EQ(msg.has_value(), GetParam().expected.has_value());
  if (!msg) {
    return;
  }
  EXPECT_EQ(msg->hwnd, 9u);
  EXPECT_EQ(msg->message, GetParam().expected->message);
  EXPECT_EQ(msg->wParam, GetParam().expected->wp);
  EXPECT_EQ(msg->lParam, GetParam().expected->lp);
}

INSTANTIATE_TEST_SUITE_P(
    events, input_messages,
    ::testing::Values(
        input_case{"key_press", [] { return key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, 0,
                   expected_message{WM_KEYDOWN, 'A', key_down_flags}},
        input_case{"key_release",
                   [] { return key(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier); }, 0,
                   expected_message{WM_KEYUP, VK_RETURN, key_up_flags}},
        input_case{"alt_key_is_a_system_key",
                   [] { return key(QEvent::KeyPress, Qt::Key_E, Qt::AltModifier); }, 0,
                   expected_message{WM_SYSKEYDOWN, 'E', key_down_flags | alt_flag}},
        input_case{"left_press",
                   [] { return mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton); },
                   0, expected_message{WM_LBUTTONDOWN, MK_LBUTTON, at_client}},
        input_case{"right_release",
                   [] { return mouse(QEvent::MouseButtonRelease, Qt::RightButton, {}); }, 0,
                   expected_message{WM_RBUTTONUP, 0, at_client}},
        input_case{
            "double_click_of_a_class_that_takes_them",
            [] { return mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton); },
            CS_DBLCLKS, expected_message{WM_LBUTTONDBLCLK, MK_LBUTTON, at_client}},
        input_case{
            "double_click_of_a_class_that_does_not",
            [] { return mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton); }, 0,
            expected_message{WM_LBUTTONDOWN, MK_LBUTTON, at_client}},
        input_case{"move_with_a_button_and_shift_held",
                   [] {
                     // No button causes a move, so the button flags expected in wParam can come
                     // only from the held set.
                     return mouse(QEvent::MouseMove, Qt::NoButton,
                                  Qt::LeftButton | Qt::MiddleButton, Qt::ShiftModifier);
                   },
                   0,
                   expected_message{WM_MOUSEMOVE, MK_LBUTTON | MK_MBUTTON | MK_SHIFT, at_client}},
        input_case{"a_button_without_a_message",
                   [] { return mouse(QEvent::MouseButtonPress, Qt::BackButton, Qt::BackButton); },
                   0, std::nullopt},
        input_case{"wheel_up_at_its_screen_point",
                   [] {
                     // The distance goes into the high word of wParam; the low word, for held
                     // buttons and keys, is 0 here.
                     return wheel({0, 120});
                   },
                   0, expected_message{WM_MOUSEWHEEL, MAKEWPARAM(0, 120), at_screen}},
        input_case{
            "sideways_wheel",
            [] {
              // As a 16-bit word, -120 is 0xFF88, so wParam is 0xFF880000. The cast keeps the sign
              // bits out of the rest of the value.
              return wheel({-120, 0});
            },
            0, expected_message{WM_MOUSEHWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), at_screen}},
        input_case{"wheel_distance_held_to_a_signed_word",
                   [] {
                     // Cut to 16 bits, 40000 would read as -25536, a turn the other way, so it is
                     // held at 32767, the largest signed word.
                     return wheel({0, 40000});
                   },
                   0, expected_message{WM_MOUSEWHEEL, MAKEWPARAM(0, 32767), at_screen}},
        input_case{"not_input", [] { return std::make_unique<QEvent>(QEvent::Enter); }, 0,
                   std::nullopt}),
    [](const ::testing::TestParamInfo<input_case>& row) { return row.param.name; });

}  // namespace
