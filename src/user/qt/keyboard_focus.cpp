/*
 * Hands the keyboard to a widget, activating its window only when needed, and finds the holder,
 * falling back to GetFocus when Qt names none.
 */
#include "user/qt/keyboard_focus.h"

#include <QApplication>

#include "user/qt/window_table.h"
#include "user/user.h"

namespace user::detail {

void give_focus(QWidget& widget) {
  widget.setFocus(Qt::OtherFocusReason);
  if (!widget.isActiveWindow()) {
    widget.activateWindow();
  }
}

QWidget* keyboard_holder() {
  if (QWidget* focused = QApplication::focusWidget()) {
    return focused;
  }
  return widget_of(GetFocus());
}

}  // namespace user::detail
