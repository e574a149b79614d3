// Mouse capture.

#include "qt/capture.h"

#include <QWidget>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/window_system.h"
#include "qt/window_table.h"

namespace user {
namespace {

using detail::widget_of;

HWND& captured() {
  return detail::the_window_system().captured;
}

// Climbs from the window through its parents, so the form itself counts as well as controls nested
// at any depth. The walk ends at a handle that has no record.
bool is_in_form(HWND window, HWND form) {
  for (const detail::window_record* r = detail::find_window(window); r;
       r = detail::find_window(r->parent)) {
    if (r->handle == form) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Moves and releases go to the window wherever the pointer is.
HWND SetCapture(HWND window) {
  const HWND previous = GetCapture();
  // A window without a widget leaves the present capture as it was.
  if (QWidget* widget = widget_of(window)) {
    widget->grabMouse();
    captured() = window;
  }
  return previous;
}

// The stored handle may outlive its window; one no longer in the table counts as no capture.
HWND GetCapture() {
  return detail::find_window(captured()) ? captured() : 0;
}

BOOL ReleaseCapture() {
  if (QWidget* widget = widget_of(captured())) {
    widget->releaseMouse();
  }
  captured() = 0;
  return TRUE;
}

namespace detail {

void take_capture_away() {
  const HWND loser = GetCapture();
  if (loser == 0) {
    return;
  }
  // Released before the message is sent, so that a handler asking for the capture finds none.
  ReleaseCapture();
  SendMessageW(loser, WM_CAPTURECHANGED, 0, 0);
}

void take_capture_away_from(HWND form) {
  if (is_in_form(GetCapture(), form)) {
    take_capture_away();
  }
}

}  // namespace detail
}  // namespace user
