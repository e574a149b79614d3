// Timers of windows: each a toolkit timer owned by the window's widget, so
// that it ends with the window.

#include <QTimer>
#include <QVariant>
#include <algorithm>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/message_queue.h"
#include "qt/window_system.h"
#include "qt/window_table.h"

namespace user {
namespace {

using namespace detail;

constexpr const char* timer_name = "window timer";
constexpr const char* timer_id = "timer id";

QTimer* find_timer(const QWidget& widget, UINT_PTR id) {
  for (QTimer* t : widget.findChildren<QTimer*>(timer_name, Qt::FindDirectChildrenOnly)) {
    if (t->property(timer_id).value<UINT_PTR>() == id) {
      return t;
    }
  }
  return nullptr;
}

// As on Windows, a slow program finds one WM_TIMER of a timer waiting, not a backlog.
bool timer_message_waits(HWND window, UINT_PTR id) {
  const auto& messages = the_window_system().queue.messages;
  return std::any_of(messages.begin(), messages.end(), [&](const queued& q) {
    return q.msg.hwnd == window && q.msg.message == WM_TIMER && q.msg.wParam == id;
  });
}

QTimer* new_timer(QWidget& widget, HWND window, UINT_PTR id) {
  auto* t = new QTimer(&widget);
  t->setObjectName(timer_name);
  t->setProperty(timer_id, QVariant::fromValue(id));
  QObject::connect(t, &QTimer::timeout, t, [t, window, id] {
    if (!find_window(window)) {
      t->stop();  // the widget outlives a destroyed window a little
    } else if (!timer_message_waits(window, id)) {
      post_message(MSG{.hwnd = window, .message = WM_TIMER, .wParam = id});
    }
  });
  return t;
}

}  // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC) {
  QWidget* widget = widget_of(window);
  if (!widget || id == 0) {
    return 0;
  }
  QTimer* t = find_timer(*widget, id);
  if (!t) {
    t = new_timer(*widget, window, id);
  }
  t->start(static_cast<int>(std::min<UINT>(elapse, 0x7FFFFFFF)));
  return id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  QWidget* widget = widget_of(window);
  QTimer* t = widget ? find_timer(*widget, id) : nullptr;
  if (!t) {
    return FALSE;
  }
  delete t;
  return TRUE;
}

}  // namespace user
