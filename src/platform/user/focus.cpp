// Keyboard focus.

#include <QApplication>

#include "platform/user/user.h"
#include "qt/keyboard_focus.h"
#include "qt/window_table.h"

namespace user {
using namespace detail;

// The focus within the window's form; the form becomes the active window,
// as a window of the program does when one of its controls takes the focus.
HWND SetFocus(HWND window) {
  const HWND previous = GetFocus();
  if (QWidget* widget = widget_of(window)) {
    give_focus(*widget);
  }
  return previous;
}

// While no window of the program is active (a message box is open, or the
// activation is still on its way), the focus is the control that last had
// it in a visible form.
HWND GetFocus() {
  if (!qApp) {
    return 0;
  }
  if (const HWND focused = owner_of(QApplication::focusWidget())) {
    return focused;
  }
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && owner_of(top) && top->focusWidget()) {
      return owner_of(top->focusWidget());
    }
  }
  return 0;
}

}  // namespace user
