#pragma once
// A dialog of the toolkit's own, shown modal as the program sees it.

#include <QWidget>

namespace user::detail {

// Shows the dialog and runs a box's loop (message_queue.h) until it is hidden
// or destroyed: its owner keeps being laid out and painted, takes no input,
// and a request to close it waits until the dialog has gone (the toolkit's
// own modality would drop that request). The dialog takes the mouse capture
// away, since the release that would end a drag can no longer arrive. It asks
// for the keyboard itself, takes it back whenever its owner is activated
// (qt/box_in_front.h), and gives it back to whatever had it once hidden:
// the toolkit asks only for a window modal to it, and a plain X server has no
// window manager to do either.
void run_modal_dialog(QWidget* dialog);

}  // namespace user::detail
