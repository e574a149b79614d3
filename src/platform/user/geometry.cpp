// Visibility, placement and coordinates of windows.

#include <QGuiApplication>
#include <QScreen>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/form_widget.h"
#include "qt/message_queue.h"
#include "qt/qt_application.h"
#include "qt/window_table.h"

namespace user {
namespace {

using namespace detail;

// Null for a control as well as for an unknown window, so callers that must tell them apart look
// up the widget first.
form_widget* form_of(HWND window) {
  return dynamic_cast<form_widget*>(widget_of(window));
}

// Minimizing and maximizing return early; the other commands also raise the window and ask for its
// activation.
void show_top_level(QWidget& widget, int command) {
  switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
      widget.showMinimized();
      return;
    case SW_SHOWMAXIMIZED:
      widget.showMaximized();
      return;
    // show() would keep a minimized or maximized state, which showNormal() clears.
    case SW_RESTORE:
      widget.showNormal();
      break;
    default:
      widget.show();
      break;
  }
  widget.raise();
  widget.activateWindow();
}

// The right and bottom edges are exclusive, unlike QRect::right() and bottom(): left 10 and width
// 100 give 110, where QRect::right() is 109.
RECT rect_of(const QRect& r) {
  return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

// Returns whether the window was visible before the command, not whether the command worked.
BOOL ShowWindow(HWND window, int command) {
  QWidget* widget = widget_of(window);
  if (!widget) {
    return FALSE;
  }
  const BOOL was_visible = widget->isVisible();
  if (command == SW_HIDE) {
    widget->hide();
  } else if (widget->isWindow()) {
    show_top_level(*widget, command);
  } else {
    // A control has no minimized or maximized state, so every command but SW_HIDE just shows it.
    widget->show();
  }
  return was_visible;
}

// Paints now when a paint is pending.
BOOL UpdateWindow(HWND window) {
  if (!find_window(window)) {
    return FALSE;
  }
  if (take_paint(window)) {
    // Sent and not queued, so the window procedure has handled the paint by the time this returns.
    SendMessageW(window, WM_PAINT, 0, 0);
  }
  return TRUE;
}

// The primary screen's full size, panels included; 0 for any other index, or when there is no
// application or screen.
int GetSystemMetrics(int index) {
  const QScreen* screen = application() ? QGuiApplication::primaryScreen() : nullptr;
  if (!screen) {
    return 0;
  }
  switch (index) {
    case SM_CXSCREEN:
      return screen->geometry().width();
    case SM_CYSCREEN:
      return screen->geometry().height();
    default:
      return 0;
  }
}

BOOL GetClientRect(HWND window, RECT* rect) {
  QWidget* widget = widget_of(window);
  if (!widget || !rect) {
    return FALSE;
  }
  const form_widget* form = form_of(window);
  // A form reports its client size itself; a control's whole widget counts as its client area.
  const QSize size = form ? form->client_size() : widget->size();
  *rect = RECT{0, 0, size.width(), size.height()};
  return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  QWidget* widget = widget_of(window);
  if (!widget || !rect) {
    return FALSE;
  }
  // Both kinds end up in screen coordinates: a control's origin is mapped there, while a form
  // gives its own rectangle.
  if (const form_widget* form = form_of(window)) {
    *rect = form->window_rect();
  } else {
    *rect = rect_of(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
  }
  return TRUE;
}

// A form's rectangle is its frame's, in screen coordinates; a control's is
// in its parent's client coordinates.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  QWidget* widget = widget_of(window);
  if (!widget) {
    return FALSE;
  }
  if (form_widget* form = form_of(window)) {
    // The size becomes edges here: x 10 and width 200 give a right edge of 210.
    form->place(RECT{x, y, x + width, y + height});
  } else {
    widget->setGeometry(x, y, width, height);
  }
  if (repaint) {
    // Only schedules a paint; it happens later, from the event loop.
    widget->update();
  }
  return TRUE;
}

// Converts the point in place and leaves it untouched on failure. ClientToScreen is the inverse.
BOOL ScreenToClient(HWND window, POINT* point) {
  QWidget* widget = widget_of(window);
  if (!widget || !point) {
    return FALSE;
  }
  const QPoint client = widget->mapFromGlobal(QPoint(point->x, point->y));
  *point = POINT{client.x(), client.y()};
  return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
  QWidget* widget = widget_of(window);
  if (!widget || !point) {
    return FALSE;
  }
  const QPoint screen = widget->mapToGlobal(QPoint(point->x, point->y));
  *point = POINT{screen.x(), screen.y()};
  return TRUE;
}

}  // namespace user
