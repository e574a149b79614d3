// Accelerator tables and their translation of key presses into commands.

#include <QGuiApplication>
#include <QKeyEvent>
#include <vector>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/message_queue.h"
#include "qt/window_system.h"

namespace user {
namespace {

std::vector<std::vector<ACCEL>>& tables() {
  return detail::the_window_system().accelerator_tables;
}

// A handle is the table's position counted from one, so a null handle names no table: handle 1 is
// tables()[0].
const std::vector<ACCEL>* table_of(HACCEL table) {
  const auto index = reinterpret_cast<std::uintptr_t>(table);
  return index >= 1 && index <= tables().size() ? &tables()[index - 1] : nullptr;
}

// The modifiers held when the key was pressed, as entry flags.
BYTE modifier_flags(const MSG& msg) {
  // The key event carries the modifiers of its own moment; the keyboard is asked only when the
  // message has no key event behind it.
  const auto* key = dynamic_cast<const QKeyEvent*>(detail::taken_event(msg));
  const Qt::KeyboardModifiers held =
      key ? key->modifiers() : QGuiApplication::queryKeyboardModifiers();
  BYTE flags = 0;
  if (held & Qt::ShiftModifier)
    flags |= FSHIFT;
  if (held & Qt::ControlModifier)
    flags |= FCONTROL;
  if (held & Qt::AltModifier)
    flags |= FALT;
  return flags;
}

// Virtual-key entries match the key and exactly the modifiers they name.
const ACCEL* matching_entry(const std::vector<ACCEL>& entries, const MSG& msg) {
  const BYTE held = modifier_flags(msg);
  for (const ACCEL& entry : entries) {
    // Only the three modifier bits are compared, so an entry for Ctrl+S does not match
    // Ctrl+Shift+S. The first matching entry wins.
    const bool modifiers_match = (entry.fVirt & (FSHIFT | FCONTROL | FALT)) == held;
    if ((entry.fVirt & FVIRTKEY) && entry.key == msg.wParam && modifiers_match) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count) {
  if (!entries || count <= 0) {
    return nullptr;
  }
  tables().emplace_back(entries, entries + count);
  // The size after appending is the new table's one-based position. Tables must keep their places,
  // as removing one would shift the handles behind it.
  return reinterpret_cast<HACCEL>(tables().size());
}

int TranslateAcceleratorA(HWND window, HACCEL table, MSG* msg) {
  const std::vector<ACCEL>* entries = table_of(table);
  if (!entries || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) {
    return 0;
  }
  const ACCEL* entry = matching_entry(*entries, *msg);
  if (!entry) {
    return 0;
  }
  detail::drop_taken_event(*msg);
  // The 1 in the high word tells the window that the command came from an accelerator; a clicked
  // button sends BN_CLICKED, 0, there.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(entry->cmd, 1), 0);
  return 1;
}

}  // namespace user
