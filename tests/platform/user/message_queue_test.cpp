// The program's message queue on its own: order, copying without taking,
// the quit request after what is queued, paints coalesced and answered last,
// the events it keeps for taken input, and what waits while a box is open.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QObject>
#include <vector>

#include "platform/user/constants.h"
#include "qt/message_queue.h"
#include "qt/window_system.h"
#include "toolkit.h"

namespace {

using namespace user;
using namespace user::detail;

// Handles the queue takes as they come; the queue itself needs no window.
constexpr HWND form = 7;
constexpr HWND other = 8;

// Every test starts from an empty queue and leaves one, kept events included.
class message_queue : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit();
    the_window_system().queue = {};
  }
  void TearDown() override { the_window_system().queue = {}; }

  static MSG message(HWND window, UINT number, WPARAM wp = 0) {
    return MSG{.hwnd = window, .message = number, .wParam = wp};
  }

  // What the queue hands out until it is empty, as (window, message, wParam).
  static std::vector<std::vector<std::uintptr_t>> taken() {
    std::vector<std::vector<std::uintptr_t>> out;
    MSG msg;
    while (next_message(&msg, true, false)) {
      out.push_back({msg.hwnd, msg.message, msg.wParam});
    }
    return out;
  }
};

TEST_F(message_queue, hands_out_in_order_and_copies_without_taking) {
  post_message(message(form, 0x8001, 1));
  post_message(message(other, 0x8002, 2));
  MSG msg;
  ASSERT_TRUE(next_message(&msg, false, false));
  EXPECT_EQ(msg.message, 0x8001u);
  ASSERT_TRUE(next_message(&msg, false, false));
  EXPECT_EQ(msg.message, 0x8001u) << "a copy leaves the message where it was";
  EXPECT_EQ(taken(),
            (std::vector<std::vector<std::uintptr_t>>{{form, 0x8001, 1}, {other, 0x8002, 2}}));
}

TEST_F(message_queue, quit_and_paints_wait_until_nothing_else_does) {
  post_paint(form);
  post_quit(3);
  post_paint(form);  // one paint a window, however often asked
  post_paint(other);
  post_message(message(form, 0x8003));
  EXPECT_EQ(taken(),
            (std::vector<std::vector<std::uintptr_t>>{
                {form, 0x8003, 0}, {0, WM_QUIT, 3}, {form, WM_PAINT, 0}, {other, WM_PAINT, 0}}));
}

TEST_F(message_queue, a_window_that_is_gone_loses_what_waited_for_it) {
  post_message(message(form, 0x8004));
  post_message(message(other, 0x8005));
  post_paint(form);
  forget_window(form);
  EXPECT_EQ(taken(), (std::vector<std::vector<std::uintptr_t>>{{other, 0x8005, 0}}));
}

TEST_F(message_queue, keeps_the_events_of_the_last_256_input_messages_taken) {
  QObject receiver;
  const QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  for (int i = 0; i < 300; ++i) {
    post_input(message(form, WM_KEYDOWN, static_cast<WPARAM>(i)), key, &receiver);
  }
  std::vector<MSG> messages;
  MSG msg;
  while (next_message(&msg, true, false)) {
    messages.push_back(msg);
  }
  ASSERT_EQ(messages.size(), 300u);
  EXPECT_EQ(taken_event(messages[43]), nullptr) << "dropped: 256 newer ones are kept";
  ASSERT_NE(taken_event(messages[44]), nullptr);
  EXPECT_EQ(static_cast<const QKeyEvent*>(taken_event(messages[299]))->text(), "a");
  drop_taken_event(messages[299]);
  EXPECT_EQ(taken_event(messages[299]), nullptr);
}

TEST_F(message_queue, while_a_box_is_open_input_and_close_requests_wait_for_it) {
  QObject receiver;
  const QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  post_input(message(form, WM_KEYDOWN, 1), key, &receiver);
  post_message(message(form, WM_CLOSE));
  post_message(message(form, WM_SIZE));
  post_quit(0);
  post_paint(form);
  std::vector<UINT> dispatched_in_box;
  bool box_on_screen = true;
  run_modal([&] { return box_on_screen; },
            [&](const MSG& msg) {
              dispatched_in_box.push_back(msg.message);
              EXPECT_TRUE(box_open());
              box_on_screen =
                  msg.message != WM_PAINT;  // the user dismisses the box after the paint
            });
  EXPECT_EQ(dispatched_in_box, (std::vector<UINT>{WM_SIZE, WM_PAINT}));
  EXPECT_FALSE(box_open());
  EXPECT_EQ(taken(), (std::vector<std::vector<std::uintptr_t>>{
                         {form, WM_KEYDOWN, 1}, {form, WM_CLOSE, 0}, {0, WM_QUIT, 0}}));
}

}  // namespace
