#include "app/window/shortcuts.h"

#include <array>

namespace plotwork_test_main {

std::span<const shortcut> shortcuts() {
  static constexpr std::array<shortcut, 0> table{};
  return table;
}

}  // namespace plotwork_test_main
