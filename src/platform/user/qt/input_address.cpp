/*
 * Corrects the address of a queued input event at the moment it is taken, because the focus or the
 * mouse capture may have changed while it waited. Keys follow an open popup menu first, then the
 * latest focus click; mouse events follow the capture. Each entry remembers the click and the
 * capture holder it was last addressed by, and is left alone while these still match.
 */
#include "qt/input_address.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/user/user.h"
#include "qt/input_messages.h"
#include "qt/window_system.h"
#include "qt/window_table.h"

namespace user::detail {
namespace {

bool is_key(const QEvent& event) {
  return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

bool is_mouse(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return true;
    default:
      return false;
  }
}

// A key taken while a menu opened from the queue is up goes to the menu, as
// a Windows menu's loop takes the keys waiting in the program's queue: Esc
// typed right after the right press closes the menu it opened.
bool address_key_to_a_menu(queued& q) {
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) {
    return false;
  }
  q.input.receiver = popup;
  return true;
}

void address_key(queued& q) {
  if (address_key_to_a_menu(q)) {
    return;
  }
  const queue_state& queue = the_window_system().queue;
  // A key that has seen click 3 when focus_click is 4 goes to the clicked window and then carries
  // 4; one already carrying 4 stays where it is.
  if (queue.focus_click == q.input.clicks_seen) {
    return;
  }
  q.input.clicks_seen = queue.focus_click;
  if (QWidget* widget = widget_of(queue.focus_clicked)) {
    q.msg.hwnd = queue.focus_clicked;
    q.input.receiver = widget;
  }
}

QWidget* mouse_target(const QMouseEvent& mouse) {
  // A capture holder gets the event wherever the pointer is; otherwise a widget that belongs to no
  // window yields null.
  if (QWidget* holder = widget_of(GetCapture())) {
    return holder;
  }
  QWidget* under = QApplication::widgetAt(mouse.globalPosition().toPoint());
  return owner_of(under) ? under : nullptr;
}

// The same event, in the coordinates of its new receiver.
std::unique_ptr<QMouseEvent> seen_by(const QWidget& target, const QMouseEvent& mouse) {
  const QPointF global = mouse.globalPosition();
  auto moved = std::make_unique<QMouseEvent>(
      mouse.type(), target.mapFromGlobal(global), target.window()->mapFromGlobal(global), global,
      mouse.button(), mouse.buttons(), mouse.modifiers(), mouse.pointingDevice());
  moved->setTimestamp(mouse.timestamp());
  return moved;
}

void address_mouse(queued& q) {
  const HWND capture = GetCapture();
  if (capture == q.input.captured) {
    return;
  }
  // Noted before the target is known, so a failed lookup leaves the old address until the capture
  // changes again.
  q.input.captured = capture;
  const auto& mouse = static_cast<const QMouseEvent&>(*q.input.event);
  QWidget* target = mouse_target(mouse);
  const window_record* record = find_window(owner_of(target));
  if (!record || !record->widget) {
    return;
  }
  std::unique_ptr<QMouseEvent> moved = seen_by(*target, mouse);
  const std::optional<MSG> msg =
      input_message(record->handle, *record->widget, record->class_style, *moved);
  if (!msg) {
    return;
  }
  // The serial belongs to the queue entry, so it must survive the replacement of the whole
  // message.
  const DWORD serial = q.msg.lPrivate;
  q.msg = *msg;
  q.msg.lPrivate = serial;
  // The reference mouse points at the old event and must not be used after this.
  q.input.event = std::move(moved);
  q.input.receiver = target;
}

}  // namespace

void address_when_taken(queued& q) {
  if (!q.input.event) {
    return;
  }
  if (is_key(*q.input.event)) {
    address_key(q);
  } else if (is_mouse(*q.input.event)) {
    address_mouse(q);
  }
}

}  // namespace user::detail
