#include "qt/message_queue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <utility>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/input_address.h"
#include "qt/window_system.h"
#include "runtime/scoped_change.h"

namespace user::detail {
namespace {

// Messages taken and not yet dispatched keep their events here; a program
// that takes messages and drops them loses at most this many.
constexpr std::size_t max_taken_events = 256;

[[gnu::always_inline]] inline queue_state& state() {
  return the_window_system().queue;
}

void consult_toolkit(bool wait) {
  // A wait takes no tick: the ticker wakes a millisecond after every take, so
  // an idle program blocked here leaves it asleep.
  if (!wait) {
    the_window_system().ticker.take();
  }
  QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void consult_toolkit_when_due() {
  if (the_window_system().ticker.due()) {
    consult_toolkit(false);
  }
}

void keep_taken(input_copy input) {
  auto& taken = state().taken;
  if (taken.size() == max_taken_events) {
    taken.pop_front();
  }
  taken.push_back(std::move(input));
}

// What the owner of an open box must not receive until it is closed: its
// input, and a request to close it from under the box.
bool waits_for_the_box(const queued& q) {
  return q.input.event || q.msg.message == WM_CLOSE;
}

// Input made after a box was dismissed waits while the box's loop is still
// below (a handler it dispatched still runs): the box's caller goes on first,
// as a Windows owner stays disabled until the box's function returns.
std::deque<queued>::iterator next_takeable() {
  auto& messages = state().messages;
  if (!box_open() && !dismissed_box_waits()) {
    return messages.begin();
  }
  return std::find_if_not(messages.begin(), messages.end(), waits_for_the_box);
}

bool take_queued(MSG* msg, bool remove) {
  auto& messages = state().messages;
  const auto next = next_takeable();
  if (next == messages.end()) {
    return false;
  }
  address_when_taken(*next);
  *msg = next->msg;
  if (remove) {
    if (next->input.event) {
      keep_taken(std::move(next->input));
    }
    // The front but while a box holds input back; popping it moves nothing.
    if (next == messages.begin()) {
      messages.pop_front();
    } else {
      messages.erase(next);
    }
  }
  return true;
}

bool take_quit(MSG* msg, bool remove) {
  if (!state().quit || box_open()) {
    return false;
  }
  *msg = MSG{.hwnd = 0, .message = WM_QUIT, .wParam = static_cast<WPARAM>(state().quit_code)};
  state().quit = !remove;
  return true;
}

bool take_pending_paint(MSG* msg, bool remove) {
  auto& paints = state().paints;
  if (paints.empty()) {
    return false;
  }
  *msg = MSG{.hwnd = paints.front(), .message = WM_PAINT};
  if (remove) {
    paints.erase(paints.begin());
  }
  return true;
}

bool take_any(MSG* msg, bool remove) {
  if (nothing_queued()) {
    return false;
  }
  const bool taken =
      take_queued(msg, remove) || take_quit(msg, remove) || take_pending_paint(msg, remove);
  if (taken && remove) {
    state().last_time = msg->time;
  }
  return taken;
}

std::deque<input_copy>::iterator find_taken(const MSG& msg) {
  auto& taken = state().taken;
  return std::find_if(taken.begin(), taken.end(), [&](const input_copy& input) {
    return msg.lPrivate != 0 && input.serial == msg.lPrivate;
  });
}

}  // namespace

void post_message(const MSG& msg) {
  state().messages.push_back(queued{.msg = msg, .input = {}});
}

void post_input(MSG msg, const QEvent& event, QObject* receiver) {
  msg.lPrivate = ++state().last_serial;
  state().messages.push_back(queued{.msg = msg,
                                    .input = {.serial = msg.lPrivate,
                                              .event = std::unique_ptr<QEvent>(event.clone()),
                                              .receiver = receiver,
                                              .captured = GetCapture(),
                                              .clicks_seen = state().focus_click}});
}

void post_paint(HWND window) {
  auto& paints = state().paints;
  if (std::find(paints.begin(), paints.end(), window) == paints.end()) {
    paints.push_back(window);
  }
}

bool take_paint(HWND window) {
  auto& paints = state().paints;
  const auto found = std::find(paints.begin(), paints.end(), window);
  if (found == paints.end()) {
    return false;
  }
  paints.erase(found);
  return true;
}

void post_quit(int exit_code) {
  state().quit = true;
  state().quit_code = exit_code;
}

void forget_window(HWND window) {
  std::erase_if(state().messages, [&](const queued& q) { return q.msg.hwnd == window; });
  take_paint(window);
}

bool next_message(MSG* msg, bool remove, bool wait) {
  consult_toolkit_when_due();
  while (!take_any(msg, remove)) {
    if (!wait) {
      return false;
    }
    consult_toolkit(true);
  }
  return true;
}

void run_modal(const std::function<bool()>& open, const std::function<void(const MSG&)>& dispatch) {
  const runtime::save_and_restore outer(state().boxes);
  state().boxes.push_back(&open);
  MSG msg;
  while (open()) {
    if (take_any(&msg, true)) {
      dispatch(msg);
    } else {
      consult_toolkit(true);
    }
  }
}

// A box just dismissed still has its loop on the stack for a moment; what the
// user does next is no longer held back by it.
bool box_open() {
  const auto& boxes = state().boxes;
  return std::any_of(boxes.begin(), boxes.end(), [](const auto* open) { return (*open)(); });
}

bool dismissed_box_waits() {
  const auto& boxes = state().boxes;
  return std::any_of(boxes.begin(), boxes.end(), [](const auto* open) { return !(*open)(); });
}

const QEvent* taken_event(const MSG& msg) {
  const auto found = find_taken(msg);
  return found == state().taken.end() ? nullptr : found->event.get();
}

void drop_taken_event(const MSG& msg) {
  const auto found = find_taken(msg);
  if (found != state().taken.end()) {
    state().taken.erase(found);
  }
}

LRESULT dispatch_taken(const MSG& msg, WNDPROC proc) {
  dispatch_frame frame{.window = msg.hwnd, .message = msg.message, .input = {}};
  if (const auto found = find_taken(msg); found != state().taken.end()) {
    frame.input = std::move(*found);
    state().taken.erase(found);
  }
  const runtime::save_and_restore outer(state().dispatching, &frame);
  return proc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void deliver_input(HWND window, UINT message) {
  dispatch_frame* frame = state().dispatching;
  if (!frame || frame->window != window || frame->message != message || !frame->input.event ||
      !frame->input.receiver) {
    return;
  }
  const std::unique_ptr<QEvent> event = std::move(frame->input.event);
  const runtime::save_and_restore outer(state().delivering, event.get());
  QCoreApplication::sendEvent(frame->input.receiver, event.get());
}

const QEvent* dispatched_input() {
  const dispatch_frame* frame = state().dispatching;
  return frame ? frame->input.event.get() : nullptr;
}

void note_focus_click(HWND control) {
  const dispatch_frame* frame = state().dispatching;
  if (frame && frame->window == control && frame->input.serial != 0) {
    state().focus_click = frame->input.serial;
    state().focus_clicked = control;
  }
}

// A widget that ignores a delivered event passes the toolkit's copy of it on
// to its parent: that copy is the same input, not a new one to queue.
bool is_delivered_input(const QEvent* event) {
  const QEvent* delivering = state().delivering;
  return delivering && (event == delivering || event->type() == delivering->type());
}

}  // namespace user::detail
