// The state of the modifier keys.

#include <QGuiApplication>
#include <QInputEvent>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/message_queue.h"

namespace user {
namespace {

Qt::KeyboardModifier modifier_of(int virtual_key) {
  switch (virtual_key) {
    case VK_SHIFT:
      return Qt::ShiftModifier;
    case VK_CONTROL:
      return Qt::ControlModifier;
    case VK_MENU:
      return Qt::AltModifier;
    default:
      return Qt::NoModifier;
  }
}

// The input being handled was made with its own modifiers, which may have
// changed since while it waited in the queue.
Qt::KeyboardModifiers held_modifiers() {
  if (const auto* input = dynamic_cast<const QInputEvent*>(detail::dispatched_input())) {
    return input->modifiers();
  }
  return QGuiApplication::queryKeyboardModifiers();
}

}  // namespace

SHORT GetKeyState(int virtual_key) {
  const Qt::KeyboardModifier modifier = modifier_of(virtual_key);
  if (modifier == Qt::NoModifier || !(held_modifiers() & modifier)) {
    return 0;
  }
  return static_cast<SHORT>(0x8000);
}

}  // namespace user
