#pragma once
// How window messages reach the program's code: windows, messages, the handler map, and
// the one dispatch point.
//
// Every message of a form, and of a subclassed control, goes through
// window_proc, the one dispatch point. It runs the handler installed for
// (0, message) (any window) first, then the one for (window, message), then
// the default processing (a subclassed control's own procedure); a handler
// that answers "do not continue" ends the chain with its result. Handlers
// may rewrite the message, and the next stage sees the rewritten values.
// An exception that leaves a handler ends at window_proc: an "ERROR" box
// shows its name and message, the message yields 0, and the program goes on.
//
// Re-entrance: a handler may pump (process_messages), send messages or open
// a message box, so any handler, even the one running, can run again inside
// it. Long computations pump to keep the window alive; this unit keeps no
// per-dispatch state besides locals, and handlers must tolerate nesting.

#include <cstdint>

#include "platform/user/types.h"

namespace winapi::forms {

using user::HWND;
using user::LPARAM;
using user::LRESULT;
using user::UINT;
using user::WPARAM;

struct twindow {
  HWND handle = 0;
  std::uintptr_t id = 0;  // the 16-bit id, in a handle-sized field
  user::HACCEL accels = nullptr;
};

// The handler map's key; handle 0 stands for any window.
struct thm_pair {
  HWND handle;
  std::uint32_t msg;
};
static_assert(sizeof(thm_pair) == 8);

bool eq(const thm_pair& a, const thm_pair& b);
std::uint32_t hm_hash(const thm_pair& key);

// The four values of a message, which a handler may rewrite.
struct tmessage {
  HWND handle;
  UINT message;
  WPARAM wp;
  LPARAM lp;
};

struct thandler_result {
  LRESULT result;
  bool continue_dispatch;
};

// Null means no handler.
using thandler = thandler_result (*)(tmessage& m);

// Installs or replaces; a null handler installs block.
void add_handler(thm_pair condition, thandler new_handler);
// Raises constraint_error when no handler is installed for the key.
thandler get_handler(thm_pair condition);

LRESULT window_proc(HWND handle, UINT message, WPARAM wp, LPARAM lp);

// Swallows the message with result 0.
thandler_result block(tmessage& m);
// Ends the message loop.
thandler_result destroy(tmessage& m);
// Routes a command to its control's handler by the id in the low word of wp;
// a command from an accelerator (lp 0) first moves the focus to that
// control, if the id is a control's (add_command's are not). Without a
// handler the message goes on to the default processing.
thandler_result command(tmessage& m);

}  // namespace winapi::forms
