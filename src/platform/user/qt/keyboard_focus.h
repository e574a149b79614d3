#pragma once
// The keyboard focus as the toolkit keeps it. With no window manager (a plain
// X server, a kiosk session) a top-level window gets the keyboard only when
// the program asks for it, so whoever moves the focus asks for its window too.

#include <QWidget>

namespace user::detail {

// The widget's window takes the keyboard, and the widget the focus within it.
void give_focus(QWidget& widget);

// The widget that has the keyboard; while no window of the program has it,
// the control that last had it in a visible form. Null for none.
QWidget* keyboard_holder();

}  // namespace user::detail
