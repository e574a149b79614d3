#pragma once
// A dialog of the toolkit's own, shown modal as the program sees it.

#include <QWidget>

namespace user::detail {

// Shows the dialog and runs a box's loop (message_queue.h) until it is hidden
// or destroyed: its owner keeps being laid out and painted, takes no input,
// and a request to close it waits until the dialog has gone. The dialog takes
// the mouse capture away, since the release that would end a drag can no
// longer arrive.
// With activate the dialog also takes the keyboard focus from its owner
// (the window system gives it to a new window only where a window manager
// does so).
void run_modal_dialog(QWidget* dialog, bool activate = false);

}  // namespace user::detail
