/*
 * Measures text without drawing it, converting UTF-16 to code points and placing them by the
 * rounded advances that draw_text also sums, so both agree on the width.
 */
#include "platform/gdi/text_layout.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/freetype_font.h"
#include "platform/gdi/utf16_text.h"

namespace gdi {

std::optional<text_layout> lay_out_text(HDC dc, LPCWSTR text, int count) {
  sized_face* face = dc ? dc->font->face() : nullptr;
  // Null text is accepted only with a count of 0.
  if (!face || count < 0 || (count > 0 && !text)) {
    return std::nullopt;
  }
  text_layout layout{.face_file = face->match().file,
                     .face_index = face->match().index,
                     .em = face->em(),
                     .ascent = face->ascent(),
                     .cell_height = face->cell_height(),
                     .code_points = code_points(text, count),
                     .pens = {},
                     .width = 0};
  layout.pens.reserve(layout.code_points.size());
  for (const char32_t code_point : layout.code_points) {
    // The pen is stored before the advance is added: advances 7, 5 and 8 give pens 0, 7 and 12 and
    // a width of 20.
    layout.pens.push_back(layout.width);
    layout.width += face->glyph(code_point).advance;
  }
  return layout;
}

}  // namespace gdi
