#pragma once
// How a window layer makes a window's client area a drawing target. It
// registers the window under its handle; GetDC of that handle then draws into
// the pixels the window lends, and ReleaseDC hands them back, which is the
// moment for the window to show what was drawn.

#include "gdi/pixel_view.h"
#include "gdi/types.h"

namespace gdi {

class window_client_area {
 public:
  // The client area's pixels; they stay valid until end_drawing.
  virtual pixel_view begin_drawing() = 0;
  virtual void end_drawing() = 0;

 protected:
  ~window_client_area() = default;
};

// A window stays registered at most as long as the area lives, and is
// unregistered only while no context of it is held.
void register_window(HWND window, window_client_area& area);
void unregister_window(HWND window);

}  // namespace gdi
