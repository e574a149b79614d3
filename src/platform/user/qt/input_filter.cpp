#include "qt/input_filter.h"

#include "qt/input_messages.h"
#include "qt/message_queue.h"
#include "qt/tip_window.h"
#include "qt/window_table.h"

namespace user::detail {

bool input_filter::eventFilter(QObject* receiver, QEvent* event) {
  if (!event->isInputEvent() || is_delivered_input(event)) {
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    hide_every_tip();  // as tooltips go at a key
  }
  const HWND window = owner_of(receiver);
  const window_record* record = find_window(window);
  if (!record || !record->widget) {
    return false;
  }
  if (box_open()) {
    return true;  // the box's owner is disabled: its input is refused, not kept
  }
  const std::optional<MSG> msg =
      input_message(window, *record->widget, record->class_style, *event);
  if (!msg) {
    return false;
  }
  post_input(*msg, *event, receiver);
  return true;
}

}  // namespace user::detail
