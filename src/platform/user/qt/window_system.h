#pragma once
// All the state of the window-system layer, one object for the program.
//
// Lifetime: built on first use and never destroyed. It holds toolkit values
// (event copies, icons, cursors) that must not be destroyed from an exit
// handler after the toolkit's own statics are gone, and the ticker whose
// thread runs until the process ends; the application object it points to is
// never deleted either, for the same reason. Everything else of the layer is
// reached from here or owned by the toolkit (widgets, event filters).
// Only the thread that created the first window touches it, the ticker's
// flag and the toolkit's messages while it starts excepted. A test may reset
// a part that no live window refers to (the queue:
// the_window_system().queue = {}), never the whole.

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/user/types.h"
#include "qt/clipboard_state.h"
#include "qt/queue_state.h"
#include "qt/termination_watch.h"
#include "qt/toolkit_start.h"
#include "qt/toolkit_ticker.h"
#include "qt/window_classes.h"
#include "qt/window_table.h"
#include "runtime/hot_static.h"

class QApplication;

namespace user::detail {

struct window_system {
  // The toolkit's application object, once a window system could be reached:
  // one the program made itself before, or ours. Null until then.
  QApplication* application = nullptr;
  toolkit_start start;  // the toolkit's messages while it starts
  // Every live window by handle, which is creation order; a record lives
  // until DestroyWindow.
  std::map<HWND, std::unique_ptr<window_record>> windows;
  HWND last_handle = 0;  // the handle given last; handles are never reused
  // Registered classes, in registration order; an atom is an index plus one,
  // and addresses stay put as classes are added.
  std::deque<window_class> classes;
  std::vector<QIcon> icons;  // loaded icons; an HICON is an index plus one
  // Accelerator tables as created; an HACCEL is an index plus one. None is freed.
  std::vector<std::vector<ACCEL>> accelerator_tables;
  // The window that asked for the mouse capture last, until it lets go; it
  // may be destroyed meanwhile, which GetCapture checks.
  HWND captured = 0;
  clipboard_state clipboard;      // the entry being put together, and the registered formats
  termination_watch termination;  // what a termination signal closes
  queue_state queue;              // the program's one message queue
  toolkit_ticker ticker;          // when the pump next asks the toolkit for input
};

// A guard check and a load: the pump asks for it on every call.
[[gnu::always_inline]] inline window_system& the_window_system() {
  return runtime::hot_lasting_static<window_system>();
}

}  // namespace user::detail
