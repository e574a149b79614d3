/*
 * Passes UTF-8 strings to the wide-character GDI calls that draw text and create fonts, converting
 * each one into a local that lives until the call returns.
 */
#include "platform/winapi_drawing/text_out_and_fonts.h"

#include <limits>

#include "platform/gdi/gdi.h"
#include "platform/winapi_drawing/text_conversion.h"
#include "runtime/named_error.h"

namespace winapi::strings {
namespace {

constexpr int bold_weight = 800;

// A negative height asks for the character height rather than the cell's.
int character_height(std::int32_t font_size) {
  // The lowest value, -2147483648, has no positive 32-bit counterpart, so negating it would
  // overflow; it is refused first.
  if (font_size == std::numeric_limits<std::int32_t>::min()) {
    throw runtime::constraint_error("font size beyond the 32-bit range");
  }
  return -font_size;
}

}  // namespace

void text_out(gdi::HDC dc, std::int32_t x, std::int32_t y, std::string_view text) {
  const awide wide = to_wide(text);
  // TextOutW goes by the length given, not by a terminating null.
  gdi::TextOutW(dc, x, y, wide.p, wide.l);
}

gdi::HFONT create_font(std::string_view name, std::int32_t font_size, bool bold, bool italic,
                       bool underline) {
  const awide face = to_wide(name);
  return gdi::CreateFontW(character_height(font_size), 0, 0, 0,
                          bold ? bold_weight : gdi::FW_DONTCARE, italic, underline, 0,
                          gdi::RUSSIAN_CHARSET, 0, 0, 0, 0, face.p);
}

}  // namespace winapi::strings
