#pragma once
// The windows whose client areas can be drawn into, by handle.

#include "platform/gdi/types.h"
#include "platform/gdi/window_client_area.h"

namespace gdi {

// Null when the window is not registered.
window_client_area* find_client_area(HWND window);

}  // namespace gdi
