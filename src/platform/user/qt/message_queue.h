#pragma once
// The program's one message queue. Input events of the toolkit wait here as
// messages, each with a copy of its event; a form's pending paint is a flag,
// answered when nothing else waits, as is the quit request.

#include <QEvent>
#include <QObject>
#include <functional>
#include <memory>

#include "platform/user/types.h"
#include "qt/window_system.h"

namespace user::detail {

void post_message(const MSG& msg);
// The event is copied; receiver is the object the toolkit addressed it to.
void post_input(MSG msg, const QEvent& event, QObject* receiver);
void post_paint(HWND window);
// A paint that was pending, now taken.
bool take_paint(HWND window);
void post_quit(int exit_code);
// Drops everything queued for a window that is gone.
void forget_window(HWND window);

// Nearly every look during a drawing finds nothing: the queue's state alone tells.
[[gnu::always_inline]] inline bool nothing_queued() {
  const queue_state& q = the_window_system().queue;
  return q.messages.empty() && !q.quit && q.paints.empty();
}

// Nothing queued and the toolkit not due to be asked: a look that does not wait takes nothing.
// The drawing's pump looks tens of thousands of times a pass, and this is all it costs then.
[[gnu::always_inline]] inline bool nothing_waits() {
  return !the_window_system().ticker.due() && nothing_queued();
}

// Takes (or, without remove, copies) the next message; false when none
// waits. An input message is addressed again as it is taken
// (input_address.h). The toolkit is consulted at most about once a
// millisecond unless wait is set, in which case the call returns only with a
// message.
bool next_message(MSG* msg, bool remove, bool wait);

// A message box's loop: dispatches every message but input and close and
// quit requests, which wait until the box is closed, and waits for the
// toolkit whenever nothing else can be taken, for as long as open holds.
void run_modal(const std::function<bool()>& open, const std::function<void(const MSG&)>& dispatch);
// True while a message box runs its loop: the program's windows refuse input.
bool box_open();
// Whether a box has been dismissed while its loop still lies below the
// message being handled: input waits until that loop has returned.
bool dismissed_box_waits();

// The input event behind a message taken from the queue, while it is still
// undelivered; null otherwise.
const QEvent* taken_event(const MSG& msg);
// Forgets that event: the message was translated into something else.
void drop_taken_event(const MSG& msg);

// Runs proc on a taken message; a built-in control's procedure may hand the
// event behind it to its widget with deliver_input.
LRESULT dispatch_taken(const MSG& msg, WNDPROC proc);
// Delivers the event of the message being dispatched to its widget, once,
// when window and message are those of that message.
void deliver_input(HWND window, UINT message);

// The event behind the innermost message being dispatched, until it is
// delivered; null outside of a dispatch or for a message without input.
const QEvent* dispatched_input();

// The press being dispatched has given this control the focus; keys typed
// after the press go there (input_address.h). A press the program sent
// itself does not count.
void note_focus_click(HWND control);

// True while the toolkit is handed an event it has already queued once, or
// its copy passed on to a parent of the widget that ignored it.
bool is_delivered_input(const QEvent* event);

}  // namespace user::detail
