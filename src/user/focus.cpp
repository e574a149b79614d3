// Keyboard focus and mouse capture.

#include <QApplication>

#include "user/user.h"
#include "user/window_table.h"

namespace user {
namespace {

using namespace detail;

// Can outlast its window, so it is looked up in the window table at each use; 0 after a release.
HWND captured = 0;

QWidget* widget_of(HWND window) {
  const window_record* record = find_window(window);
  return record ? record->widget.data() : nullptr;
}

}  // namespace

HWND SetFocus(HWND window) {
  // Taken before the change, because setFocus can alter what GetFocus reports.
  const HWND previous = GetFocus();
  if (QWidget* widget = widget_of(window)) {
    widget->setFocus(Qt::OtherFocusReason);
  }
  return previous;
}

HWND GetFocus() {
  return qApp ? owner_of(QApplication::focusWidget()) : 0;
}

// Moves and releases go to the window wherever the pointer is.
HWND SetCapture(HWND window) {
  const HWND previous = GetCapture();
  if (QWidget* widget = widget_of(window)) {
    widget->grabMouse();
    captured = window;
  }
  return previous;
}

HWND GetCapture() {
  // A handle that has left the table reads as no capture, though the variable still holds it.
  return find_window(captured) ? captured : 0;
}

BOOL ReleaseCapture() {
  if (QWidget* widget = widget_of(captured)) {
    widget->releaseMouse();
  }
  // Cleared even when no widget was left to release.
  captured = 0;
  return TRUE;
}

}  // namespace user
