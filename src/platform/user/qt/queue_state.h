#pragma once
// What the program's one message queue holds: the messages waiting, each
// input message with a copy of its event, the pending paints and quit
// request, and the events of input taken but not yet dispatched.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/user/types.h"

namespace user::detail {

struct input_copy {
  DWORD serial = 0;               // the lPrivate of its message; 0 for none
  std::unique_ptr<QEvent> event;  // null once delivered or for a message without input
  QPointer<QObject> receiver;     // the object it is addressed to; null once gone
  HWND captured = 0;              // the capture it was addressed under
  DWORD clicks_seen = 0;          // the serial of the last focus click when it was addressed
};

struct queued {
  MSG msg;
  input_copy input;
};

struct dispatch_frame {
  HWND window;
  UINT message;
  input_copy input;
};

struct queue_state {
  std::deque<queued> messages;   // in the order posted; what waits for an open box is passed over
  std::vector<HWND> paints;      // forms with a pending paint, oldest first, each once
  bool quit = false;             // a quit request waits, answered when nothing else does
  int quit_code = 0;             // its exit code, meaningful while quit is set
  DWORD last_serial = 0;         // the serial of the last input posted; serials only grow
  DWORD last_time = 0;           // the time of the message taken last
  std::deque<input_copy> taken;  // events of taken, undispatched input; at most 256, oldest out
  // Whether each message box whose loop runs is still on the screen,
  // innermost last; while any is, input and close and quit requests wait.
  std::vector<const std::function<bool()>*> boxes;
  dispatch_frame* dispatching = nullptr;  // the innermost message being dispatched
  // The last press that gave a control the focus as it was dispatched: its serial (0 for none)
  // and the control. Keys typed after the press follow it there.
  DWORD focus_click = 0;
  HWND focus_clicked = 0;
  const QEvent* delivering = nullptr;  // the event handed back to the toolkit now, if any
};

}  // namespace user::detail
