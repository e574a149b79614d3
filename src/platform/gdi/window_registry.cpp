#include "platform/gdi/window_registry.h"

#include <unordered_map>

#include "platform/gdi/dib_section.h"
#include "platform/gdi/handle_registry.h"

namespace gdi {
namespace {

// Never destroyed, like the other tables of live handles.
std::unordered_map<HWND, window_client_area*>& windows() {
  static auto* const registered = new std::unordered_map<HWND, window_client_area*>;
  return *registered;
}

}  // namespace

void register_window(HWND window, window_client_area& area) {
  if (window) {
    windows()[window] = &area;
  }
}

// No bitmap is left telling the area of its changes.
void unregister_window(HWND window) {
  const auto found = windows().find(window);
  if (found == windows().end()) {
    return;
  }
  const window_client_area& area = *found->second;
  windows().erase(found);
  for_each_live_object([&area](HGDIOBJ object) {
    if (object->kind() == object_kind::bitmap) {
      static_cast<dib_section*>(object)->forget(area);
    }
  });
}

window_client_area* find_client_area(HWND window) {
  auto found = windows().find(window);
  return found == windows().end() ? nullptr : found->second;
}

}  // namespace gdi
