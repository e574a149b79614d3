// Lines and pixels through a context.

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/line_drawing.h"
#include "platform/gdi/solid_pen.h"

namespace gdi {

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) {
    return FALSE;
  }
  if (previous) {
    *previous = dc->position;
  }
  dc->position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  if (!dc) {
    return FALSE;
  }
  dc->before_change();
  // When held takes the line, nothing is drawn here; otherwise it is drawn at once.
  if (!dc->held.hold_line(*dc, dc->position, {x, y}, dc->pen->width(), dc->pen->pixel())) {
    draw_line(dc->view, dc->position, {x, y}, dc->pen->width(), dc->pen->pixel());
  }
  // Moves in both cases, so calls chain: from (0, 0), LineTo to (5, 0) and then (5, 5) starts the
  // second line at (5, 0).
  dc->position = {x, y};
  return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  // The bounds are tested first because the direct write below indexes the row unchecked.
  if (!dc || !dc->view.contains(x, y)) {
    return CLR_INVALID;
  }
  dc->before_change();
  if (!dc->held.hold_pixel(*dc, x, y, to_pixel(color))) {
    dc->view.row(y)[x] = to_pixel(color);
  }
  return color;
}

}  // namespace gdi
