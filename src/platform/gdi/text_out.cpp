// Text output through a context, and its colours.

#include "platform/gdi/device_context.h"
#include "platform/gdi/freetype_font.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text_drawing.h"
#include "platform/gdi/utf16_text.h"

namespace gdi {

// Fails, drawing nothing, when no installed face can stand in for the font.
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
  if (!dc || count < 0 || (count > 0 && !text)) {
    return FALSE;
  }
  sized_face* face = dc->font->face();
  if (!face) {
    return FALSE;
  }
  settle(dc);
  dc->before_change();
  draw_text(dc->view, *face, x, y, code_points(text, count),
            {to_pixel(dc->text_color), to_pixel(dc->background_color), dc->font->underline()});
  return TRUE;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  if (!dc) {
    return CLR_INVALID;
  }
  const COLORREF previous = dc->text_color;
  dc->text_color = color;
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  if (!dc) {
    return CLR_INVALID;
  }
  const COLORREF previous = dc->background_color;
  dc->background_color = color;
  return previous;
}

}  // namespace gdi
