// Getting, posting, sending and dispatching messages, and the default
// processing of every window.

#include <algorithm>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/form_widget.h"
#include "qt/message_queue.h"
#include "qt/qt_application.h"
#include "qt/widget_text.h"
#include "qt/window_table.h"
#include "runtime/scoped_change.h"

namespace user {
namespace {

using namespace detail;

bool is_key_message(UINT message) {
  return message >= WM_KEYDOWN && message <= WM_SYSKEYUP;
}

// At most buffer_size - 1 units and a NUL; the count copied without it.
LRESULT copy_text(const QString& text, WPARAM buffer_size, LPARAM buffer) {
  if (buffer_size == 0 || buffer == 0) {
    return 0;
  }
  const auto count =
      static_cast<qsizetype>(std::min<WPARAM>(buffer_size - 1, static_cast<WPARAM>(text.size())));
  auto* out = reinterpret_cast<WCHAR*>(buffer);
  std::copy_n(reinterpret_cast<const WCHAR*>(text.utf16()), count, out);
  out[count] = u'\0';
  return count;
}

form_widget* form_of(HWND window) {
  return dynamic_cast<form_widget*>(widget_of(window));
}

// A form holds its painting back after a resize until its size message, then until its size
// and a paint have been handled, even ones that fail; the procedure may have destroyed the form.
template <class Procedure>
LRESULT call_procedure(HWND window, UINT message, Procedure procedure) {
  if (message == WM_SIZE) {
    if (form_widget* form = form_of(window)) {
      form->size_reported();
    }
  }
  const runtime::scope_exit after([=] {
    form_widget* form = message == WM_SIZE || message == WM_PAINT ? form_of(window) : nullptr;
    if (form && message == WM_SIZE) {
      form->size_handled();
    } else if (form) {
      form->program_painted();
    }
  });
  return procedure();
}

LRESULT send_message(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  const window_record* record = find_window(window);
  if (!record) {
    return 0;
  }
  return call_procedure(window, message,
                        [&] { return record->procedure(window, message, wp, lp); });
}

}  // namespace

BOOL GetMessageA(MSG* msg, HWND, UINT, UINT) {
  if (!application()) {
    return FALSE;
  }
  next_message(msg, true, true);
  return msg->message != WM_QUIT;
}

// Window and range filters are not offered: every message matches.
BOOL PeekMessageA(MSG* msg, HWND, UINT, UINT, UINT remove) {
  if (nothing_waits()) {
    return FALSE;
  }
  return application() && next_message(msg, remove & PM_REMOVE, false);
}

BOOL dismissed_box_waits() {
  return application() && detail::dismissed_box_waits();
}

// A key's character travels with its key message, which the edit controls
// receive whole; there is no separate character message to make.
BOOL TranslateMessage(const MSG* msg) {
  return msg && is_key_message(msg->message);
}

LRESULT DispatchMessageA(const MSG* msg) {
  const window_record* record = msg ? find_window(msg->hwnd) : nullptr;
  if (!record) {
    if (msg) {
      drop_taken_event(*msg);
    }
    return 0;
  }
  return call_procedure(msg->hwnd, msg->message,
                        [&] { return dispatch_taken(*msg, record->procedure); });
}

LONG GetMessageTime() {
  return static_cast<LONG>(the_window_system().queue.last_time);
}

void PostQuitMessage(int exit_code) {
  post_quit(exit_code);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  if (!find_window(window)) {
    return FALSE;
  }
  post_message(MSG{.hwnd = window, .message = message, .wParam = wp, .lParam = lp});
  return TRUE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  return send_message(window, message, wp, lp);
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  return send_message(window, message, wp, lp);
}

// Close destroys; erase fills a form with its class background; the text
// messages read and write the window's text. A paint was validated when it
// was taken from the queue; the rest needs nothing.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  const window_record* record = find_window(window);
  if (!record) {
    return 0;
  }
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_ERASEBKGND:
      if (auto* form = dynamic_cast<form_widget*>(record->widget.data())) {
        form->erase();
      }
      return 1;
    case WM_SETTEXT:
      set_window_text(*record, QString::fromUtf16(reinterpret_cast<const WCHAR*>(lp)));
      return TRUE;
    case WM_GETTEXTLENGTH:
      return window_text(*record).size();
    case WM_GETTEXT:
      return copy_text(window_text(*record), wp, lp);
    default:
      return 0;
  }
}

}  // namespace user
