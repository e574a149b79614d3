/*
 * Gives a widget the keyboard and finds who holds it, asking the toolkit first and GetFocus only
 * when that names none.
 */
#include "qt/keyboard_focus.h"

#include <QApplication>

#include "platform/user/user.h"
#include "qt/window_table.h"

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
