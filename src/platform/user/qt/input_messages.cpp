/*
 * Turns one toolkit input event into the message a window procedure expects, keeping no state
 * between calls. input_message picks a builder by the event's type, and that type is what makes
 * each downcast there valid. The builders pack keys, buttons and points into the parameters:
 * button and move messages carry a point within the window's widget, wheel and menu messages a
 * point on the screen. An event without a message gives nullopt, on which input_filter leaves the
 * event to the toolkit instead of queuing it.
 */
#include "qt/input_messages.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

#include "platform/user/constants.h"

namespace user::detail {
namespace {

// The buttons come as an argument because QInputEvent has none, and mouse and wheel events each
// have their own. A left press with Shift held gives MK_LBUTTON | MK_SHIFT, which is 5.
WORD key_and_button_state(const QInputEvent& event, Qt::MouseButtons buttons) {
  WORD state = 0;
  if (buttons & Qt::LeftButton)
    state |= MK_LBUTTON;
  if (buttons & Qt::RightButton)
    state |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton)
    state |= MK_MBUTTON;
  if (event.modifiers() & Qt::ShiftModifier)
    state |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier)
    state |= MK_CONTROL;
  return state;
}

// Repeat count 1; bit 29 when Alt is held, 30 for a repeat or a release,
// 31 for a release.
LPARAM key_flags(const QKeyEvent& key) {
  // A first press without Alt stays 1; a release with Alt held sets all three bits and gives
  // 0xE0000001.
  DWORD flags = 1;
  if (key.modifiers() & Qt::AltModifier)
    flags |= 1u << 29;
  if (key.isAutoRepeat() || key.type() == QEvent::KeyRelease)
    flags |= 1u << 30;
  if (key.type() == QEvent::KeyRelease)
    flags |= 1u << 31;
  return static_cast<LPARAM>(flags);
}

std::optional<MSG> key_message(HWND window, const QKeyEvent& key) {
  // Alt's own press and release count as system keys by the key code, whatever the modifiers
  // report at that moment.
  const bool system = (key.modifiers() & Qt::AltModifier) || key.key() == Qt::Key_Alt;
  const bool press = key.type() == QEvent::KeyPress;
  const UINT message =
      press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  // A key that virtual_key does not know still makes a message, with wParam 0, so it keeps its
  // place among the queued input.
  return MSG{.hwnd = window,
             .message = message,
             .wParam = virtual_key(key.key()),
             .lParam = key_flags(key),
             .time = static_cast<DWORD>(key.timestamp())};
}

// The three buttons' down, up and double-click messages are evenly spaced.
std::optional<UINT> button_message(Qt::MouseButton button, QEvent::Type type, UINT class_style) {
  UINT base = 0;
  switch (button) {
    case Qt::LeftButton:
      base = WM_LBUTTONDOWN;
      break;
    case Qt::RightButton:
      base = WM_RBUTTONDOWN;
      break;
    case Qt::MiddleButton:
      base = WM_MBUTTONDOWN;
      break;
    default:
      // Other buttons, such as the side ones, have no message here.
      return std::nullopt;
  }
  switch (type) {
    case QEvent::MouseButtonPress:
      return base;
    case QEvent::MouseButtonRelease:
      // For the left button the press is 0x0201, so the release is 0x0202 and the double click
      // 0x0203.
      return base + 1;
    // Windows of classes without double clicks see a second press instead.
    case QEvent::MouseButtonDblClick:
      return (class_style & CS_DBLCLKS) ? base + 2 : base;
    default:
      return std::nullopt;
  }
}

POINT screen_point(QPointF global) {
  // Rounds to the nearest pixel rather than cutting off: 10.6 becomes 11.
  const QPoint p = global.toPoint();
  return POINT{p.x(), p.y()};
}

std::optional<MSG> mouse_message(HWND window, const QWidget& window_widget, UINT class_style,
                                 const QMouseEvent& mouse) {
  UINT message = WM_MOUSEMOVE;
  // A move names no button of its own, so button_message would refuse it; it keeps WM_MOUSEMOVE.
  if (mouse.type() != QEvent::MouseMove) {
    const std::optional<UINT> button = button_message(mouse.button(), mouse.type(), class_style);
    if (!button) {
      return std::nullopt;
    }
    message = *button;
  }
  // Mapped from the screen because the event's own position is relative to the widget that
  // received it, which may be a child of the window's. The point may be negative when the pointer
  // is left of or above the widget.
  const QPoint client = window_widget.mapFromGlobal(mouse.globalPosition()).toPoint();
  return MSG{.hwnd = window,
             .message = message,
             .wParam = key_and_button_state(mouse, mouse.buttons()),
             .lParam = point_to_lparam(client.x(), client.y()),
             .time = static_cast<DWORD>(mouse.timestamp()),
             .pt = screen_point(mouse.globalPosition())};
}

// A notch is 120; one message carries at most what a signed word holds.
std::optional<MSG> wheel_message(HWND window, const QWheelEvent& wheel) {
  const QPoint angle = wheel.angleDelta();
  // One message tells one axis, and the vertical wins: a turn of (30, -120) sends -120 and drops
  // the 30. Only a purely horizontal turn becomes WM_MOUSEHWHEEL; a turn of (0, 0) is a vertical
  // one of distance 0.
  const bool vertical = angle.y() != 0 || angle.x() == 0;
  const int distance = std::clamp(vertical ? angle.y() : angle.x(), -32768, 32767);
  const POINT screen = screen_point(wheel.globalPosition());
  return MSG{.hwnd = window,
             .message = vertical ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL,
             .wParam = MAKEWPARAM(key_and_button_state(wheel, wheel.buttons()),
                                  static_cast<WORD>(distance)),
             .lParam = point_to_lparam(screen.x, screen.y),
             .time = static_cast<DWORD>(wheel.timestamp()),
             .pt = screen};
}

// Pressed with the right button or asked for from the keyboard: a control's
// menu opens when its message is taken from the queue, in order with the rest.
std::optional<MSG> context_menu_message(HWND window, const QContextMenuEvent& menu) {
  const POINT screen{menu.globalPos().x(), menu.globalPos().y()};
  return MSG{.hwnd = window,
             .message = WM_CONTEXTMENU,
             .wParam = static_cast<WPARAM>(window),
             .lParam = point_to_lparam(screen.x, screen.y),
             .time = static_cast<DWORD>(menu.timestamp()),
             .pt = screen};
}

}  // namespace

WORD virtual_key(int qt_key) {
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) ||
      (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) {
    return static_cast<WORD>(qt_key);  // the same ASCII codes
  }
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) {
    // Both sets of codes run without gaps, so the offset carries over: F5 is VK_F1 + 4.
    return static_cast<WORD>(VK_F1 + (qt_key - Qt::Key_F1));
  }
  switch (qt_key) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    // The toolkit reports Tab with Shift as a key of its own; here both are the one Tab key, and
    // Shift has to be learned separately.
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    // Key_Enter is the keypad's key, not told apart from the main one.
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    default:
      return 0;
  }
}

std::optional<MSG> input_message(HWND window, const QWidget& window_widget, UINT class_style,
                                 const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return key_message(window, static_cast<const QKeyEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return mouse_message(window, window_widget, class_style,
                           static_cast<const QMouseEvent&>(event));
    case QEvent::Wheel:
      return wheel_message(window, static_cast<const QWheelEvent&>(event));
    case QEvent::ContextMenu:
      return context_menu_message(window, static_cast<const QContextMenuEvent&>(event));
    // Input of other kinds, such as touch, is not translated.
    default:
      return std::nullopt;
  }
}

}  // namespace user::detail
