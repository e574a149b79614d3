#pragma once
// How a window layer makes a window's client area a drawing target. It
// registers the window under its handle; GetDC of that handle then draws into
// the pixels the window lends, and ReleaseDC hands them back, which is the
// moment for the window to show what was drawn.
//
// A block copy from a bitmap into a window's context copies nothing: the
// window is lent the bitmap's pixels and reads them when it paints. It is told
// before the bitmap changes, and then copies what it has not shown yet, so
// that the screen shows what the copy would have; and before the bitmap goes,
// when it copies all it still shows of it.

#include <cstdint>

#include "platform/gdi/pixel_rect.h"
#include "platform/gdi/pixel_view.h"
#include "platform/gdi/types.h"

namespace gdi {

// Part of a bitmap that a window shows straight from the bitmap's pixels.
struct lent_pixels {
  const void* bitmap = nullptr;  // whose pixels: the calls below name it
  pixel_view pixels;             // the bitmap's, valid until the window is told it goes
  pixel_rect from;               // the part shown, inside the bitmap
  POINT at{};                    // where from's top-left pixel lies in the client area

  // The part shown, in client pixels.
  pixel_rect shown() const;
  // What is shown within part (client pixels) into target, whose top-left pixel is the client
  // pixel origin; set_bits are set in every word, as an opacity the target keeps there.
  void copy_into(const pixel_view& target, POINT origin, const pixel_rect& part,
                 std::uint32_t set_bits = 0) const;
};

class window_client_area {
 public:
  // The client area's pixels; they stay valid until end_drawing.
  virtual pixel_view begin_drawing() = 0;
  virtual void end_drawing() = 0;

  // A block copy into the window from a bitmap, between begin_drawing and end_drawing: shown
  // from the bitmap's pixels, over what the client area's own pixels hold there.
  virtual void show_lent(const lent_pixels& lent) = 0;
  // The bitmap is about to change: what of it the window has not shown yet is copied now.
  virtual void lent_changing(const void* bitmap) = 0;
  // The bitmap is about to go, or (null) the window's own pixels to be drawn on: all the
  // window shows of it is copied into them.
  virtual void lent_going(const void* bitmap) = 0;

 protected:
  ~window_client_area() = default;
};

// A window stays registered at most as long as the area lives, and is
// unregistered only while no context of it is held.
void register_window(HWND window, window_client_area& area);
void unregister_window(HWND window);

}  // namespace gdi
