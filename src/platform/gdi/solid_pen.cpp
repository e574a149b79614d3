/*
 * Makes pens whose colour is already converted to a pixel word, so drawing needs no conversion,
 * and registers those from CreatePen as live objects.
 */
#include "platform/gdi/solid_pen.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/gdi/handle_registry.h"
#include "platform/gdi/pixel_view.h"

namespace gdi {

// Width 0 means one pixel, as on the platform.
solid_pen::solid_pen(int width, COLORREF color)
    : width_(std::max(width, 1)), pixel_(to_pixel(color)) {}

solid_pen* solid_pen::stock() {
  // Not tracked; SelectObject and DeleteObject recognise it by its address.
  static solid_pen* const black = new solid_pen(1, RGB(0, 0, 0));  // never destroyed
  return black;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  if (style != PS_SOLID || width < 0) {
    return nullptr;
  }
  auto* pen = new solid_pen(width, color);
  track_object(pen);
  return pen;
}

}  // namespace gdi
