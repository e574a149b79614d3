/*
 * A fixed table pairs a key and its modifiers with the handler to run. Modifiers match exactly, so
 * Escape with Ctrl needs its own row.
 */
#include "app/window/shortcuts.h"

#include <array>

#include "app/window/picture_commands.h"
#include "app/window/views.h"
#include "app/window/zoom_band.h"
#include "platform/user/constants.h"

namespace plotwork_test_main {

std::span<const shortcut> shortcuts() {
  // Static storage keeps the rows alive after the return, since the span only points at them.
  static constexpr std::array table{
      shortcut{user::FCONTROL, '0', on_reset_view},
      shortcut{user::FALT, user::VK_LEFT, on_view_back},
      shortcut{user::FALT, user::VK_RIGHT, on_view_forward},
      shortcut{0, user::VK_ESCAPE, on_cancel_band},
      // The hand that began the band with Ctrl may still hold it.
      shortcut{user::FCONTROL, user::VK_ESCAPE, on_cancel_band},
      shortcut{user::FCONTROL, 'S', on_save_picture},
      shortcut{user::FCONTROL, 'O', on_open_picture},
      shortcut{user::FCONTROL | user::FSHIFT, 'C', on_copy_picture},
  };
  return table;
}

}  // namespace plotwork_test_main
