/*
 * Keeps a table from window handles to client areas, held as plain pointers that are not owned
 * here.
 */
#include "gdi/window_registry.h"

#include <unordered_map>

namespace gdi {
namespace {

// Never destroyed, like the other tables of live handles.
std::unordered_map<HWND, window_client_area*>& windows() {
  static auto* const registered = new std::unordered_map<HWND, window_client_area*>;
  return *registered;
}

}  // namespace

void register_window(HWND window, window_client_area& area) {
  // A null handle is ignored; registering a handle again replaces its area.
  if (window) {
    windows()[window] = &area;
  }
}

void unregister_window(HWND window) {
  windows().erase(window);
}

window_client_area* find_client_area(HWND window) {
  auto found = windows().find(window);
  return found == windows().end() ? nullptr : found->second;
}

}  // namespace gdi
