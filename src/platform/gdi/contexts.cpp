// Getting, creating and releasing contexts.

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/handle_registry.h"
#include "platform/gdi/window_registry.h"

namespace gdi {
namespace {

HDC track(device_context* dc) {
  track_context(dc);
  return dc;
}

bool is_context_of(HDC dc, HWND window) {
  return dc->kind == (window ? context_kind::window : context_kind::screen) && dc->window == window;
}

}  // namespace

// There is no screen to draw on: the screen context has no pixels and only
// serves as the model of memory contexts.
HDC GetDC(HWND window) {
  if (!window) {
    return track(new device_context(context_kind::screen));
  }
  window_client_area* area = find_client_area(window);
  if (!area) {
    return nullptr;
  }
  auto* dc = new device_context(context_kind::window);
  dc->window = window;
  dc->area = area;
  dc->view = area->begin_drawing();
  return track(dc);
}

int ReleaseDC(HWND window, HDC dc) {
  if (!is_live_context(dc) || !is_context_of(dc, window)) {
    return 0;
  }
  untrack_context(dc);
  if (dc->area) {
    dc->area->end_drawing();
  }
  delete dc;
  return 1;
}

HDC CreateCompatibleDC(HDC dc) {
  if (dc && !is_live_context(dc)) {
    return nullptr;
  }
  return track(new device_context(context_kind::memory));
}

// Deleting the context leaves its selected objects alive and free to be
// deleted or selected elsewhere.
BOOL DeleteDC(HDC dc) {
  if (!is_live_context(dc) || dc->kind != context_kind::memory) {
    return FALSE;
  }
  untrack_context(dc);
  delete dc;
  return TRUE;
}

}  // namespace gdi
