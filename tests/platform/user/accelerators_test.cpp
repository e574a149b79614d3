// Accelerator tables: a key press becomes the entry's command only with
// exactly the modifiers the entry names.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QObject>
#include <array>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/message_queue.h"
#include "toolkit.h"

namespace {

using namespace user;

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct key_case {
  const char* name;
  UINT message;
  WPARAM key;
  Qt::KeyboardModifiers held;
  bool translated;
};

class accelerators : public ::testing::TestWithParam<key_case> {};

// Takes a key message as the queue hands it out, with its event.
MSG taken_key(const key_case& c) {
  // Static, so that it outlives this call: the queue is given its address.
  static QObject receiver;
  // The modifiers travel only in the event. The rows enter and shift_enter post the same message
  // and key, and only this argument tells them apart.
  const QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, c.held);
  detail::post_input(MSG{.hwnd = 0, .message = c.message, .wParam = c.key}, event, &receiver);
  MSG msg;
  // The first flag takes the message off the queue, so nothing is left over for the next row.
  EXPECT_TRUE(detail::next_message(&msg, true, false));
  return msg;
}

TEST_P(accelerators, translate_only_the_exact_modifiers) {
  toolkit();
  static const std::array<ACCEL, 2> entries{{
      {FVIRTKEY, VK_RETURN, 2},
      {FVIRTKEY | FALT, 'E', 3},
  }};
  // Made once, by the first row to run, and shared by later rows in the same process.
  static const HACCEL table = CreateAcceleratorTableA(entries.data(), entries.size());
  // The message has to pass through the queue, because a MSG built by hand would have no event to
  // give the modifiers.
  MSG msg = taken_key(GetParam());
  EXPECT_EQ(TranslateAcceleratorA(0, table, &msg), GetParam().translated ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    keys, accelerators,
    ::testing::Values(key_case{"enter", WM_KEYDOWN, VK_RETURN, Qt::NoModifier, true},
                      key_case{"shift_enter", WM_KEYDOWN, VK_RETURN, Qt::ShiftModifier, false},
                      key_case{"enter_released", WM_KEYUP, VK_RETURN, Qt::NoModifier, false},
                      key_case{"alt_e", WM_SYSKEYDOWN, 'E', Qt::AltModifier, true},
                      key_case{"e", WM_KEYDOWN, 'E', Qt::NoModifier, false},
                      key_case{"ctrl_alt_e", WM_KEYDOWN, 'E', Qt::ControlModifier | Qt::AltModifier,
                               false},
                      key_case{"alt_t", WM_SYSKEYDOWN, 'T', Qt::AltModifier, false}),
    [](const ::testing::TestParamInfo<key_case>& row) { return row.param.name; });

}  // namespace
