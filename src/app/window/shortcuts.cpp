#include "app/window/shortcuts.h"

#include <array>

#include "app/window/picture_commands.h"
#include "platform/user/constants.h"

namespace plotwork_test_main {

std::span<const shortcut> shortcuts() {
  static constexpr std::array table{
      shortcut{user::FCONTROL, 'S', on_save_picture},
      shortcut{user::FCONTROL, 'O', on_open_picture},
      shortcut{user::FCONTROL | user::FSHIFT, 'C', on_copy_picture},
  };
  return table;
}

}  // namespace plotwork_test_main
