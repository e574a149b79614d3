// Timers and the report of the pointer leaving a form, on a form of a class
// of the test's own: a timer's messages never pile up, a killed timer posts
// no more, and a leave is reported once for each time it is asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <vector>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/message_queue.h"
#include "qt/window_system.h"
#include "qt/window_table.h"
#include "toolkit.h"

namespace {

using namespace user;

// Answers 0 to whatever message it is given and posts nothing itself, so a message the tests find
// in the queue did not come from here.
LRESULT quiet_procedure(HWND, UINT, WPARAM, LPARAM) {
  return 0;
}

class timers_and_leave : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit();
    // The static's initialiser runs once in a process, though SetUp runs for each test:
    // registering the same class name a second time would fail and give 0.
    static const ATOM registered = [] {
      const WNDCLASSA c{.style = 0,
                        .lpfnWndProc = quiet_procedure,
                        .cbClsExtra = 0,
                        .cbWndExtra = 0,
                        .hInstance = GetModuleHandleA(nullptr),
                        .hIcon = nullptr,
                        .hCursor = nullptr,
                        .hbrBackground = nullptr,
                        .lpszMenuName = nullptr,
                        .lpszClassName = "timer test form"};
      return RegisterClassA(&c);
    }();
    ASSERT_NE(registered, 0);
    form = CreateWindowExA(0, "timer test form", "timers", WS_CAPTION, 0, 0, 200, 100, 0, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(form, 0u);
    // The queue belongs to the one window system that all tests share. Emptying it here keeps
    // messages from the form's creation out of what taken returns.
    detail::the_window_system().queue = {};
  }
  void TearDown() override {
    DestroyWindow(form);
    detail::the_window_system().queue = {};
  }

  // Lets the toolkit run for ms milliseconds without taking any message.
  static void let_the_toolkit_run(int ms) {
    // Each call handles toolkit events for at most 5 ms and may return sooner when none wait, so
    // the clock and not the number of rounds ends the loop. Messages posted meanwhile stay in the
    // program's queue.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }

  // The messages waiting, as (window, message, wParam), taken.
  static std::vector<std::vector<std::uintptr_t>> taken() {
    std::vector<std::vector<std::uintptr_t>> out;
    for (const detail::queued& q : detail::the_window_system().queue.messages) {
      out.push_back({q.msg.hwnd, q.msg.message, q.msg.wParam});
    }
    // Replacing the whole queue counts as taking the messages, which is what lets a running timer
    // post its next one.
    detail::the_window_system().queue = {};
    return out;
  }

  HWND form = 0;
};

TEST_F(timers_and_leave, a_timer_waits_in_the_queue_once_and_stops_when_killed) {
  ASSERT_EQ(SetTimer(form, 5, 10, nullptr), 5u);
  let_the_toolkit_run(100);
  const std::vector<std::vector<std::uintptr_t>> one{{form, WM_TIMER, 5}};
  // About ten intervals of 10 ms pass in the 100 ms, yet only the first may leave a message, since
  // that one is still waiting when the later ones end.
  EXPECT_EQ(taken(), one) << "a program that takes nothing finds one message, not ten";
  let_the_toolkit_run(100);
  EXPECT_EQ(taken(), one) << "the timer goes on once its message was taken";
  EXPECT_TRUE(KillTimer(form, 5));
  let_the_toolkit_run(50);
  EXPECT_TRUE(taken().empty());
  EXPECT_FALSE(KillTimer(form, 5)) << "killed twice";
}

TEST_F(timers_and_leave, a_timer_of_a_window_that_is_gone_or_of_id_0_is_refused) {
  EXPECT_EQ(SetTimer(form, 0, 10, nullptr), 0u);
  EXPECT_EQ(SetTimer(9999, 1, 10, nullptr), 0u);
  ASSERT_EQ(SetTimer(form, 1, 10, nullptr), 1u);
  // TearDown destroys the same handle again, so DestroyWindow has to accept a window that is
  // already gone.
  DestroyWindow(form);
  let_the_toolkit_run(50);
  EXPECT_TRUE(taken().empty()) << "the timer ended with its window";
}

TEST_F(timers_and_leave, a_leave_is_posted_once_for_each_request) {
  QWidget* widget = detail::widget_of(form);
  ASSERT_NE(widget, nullptr);
  QEvent leave(QEvent::Leave);
  // sendEvent delivers the event before it returns, so the queue can be looked at without running
  // the toolkit.
  QApplication::sendEvent(widget, &leave);
  EXPECT_TRUE(taken().empty()) << "reported without a request";
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, form, 0};
  ASSERT_TRUE(TrackMouseEvent(&track));
  QApplication::sendEvent(widget, &leave);
  // The first leave used up the request, so this second one must add nothing: two events, one
  // message.
  QApplication::sendEvent(widget, &leave);
  EXPECT_EQ(taken(), (std::vector<std::vector<std::uintptr_t>>{{form, WM_MOUSELEAVE, 0}}));
  TRACKMOUSEEVENT stale{sizeof(TRACKMOUSEEVENT), TME_LEAVE, 9999, 0};
  EXPECT_FALSE(TrackMouseEvent(&stale));
}

}  // namespace
