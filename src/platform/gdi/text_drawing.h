#pragma once
// A line of text on its opaque cell.

#include <cstdint>
#include <string_view>

#include "platform/gdi/pixel_view.h"
#include "platform/gdi/sized_face.h"

namespace gdi {

struct text_style {
  std::uint32_t text;
  std::uint32_t background;
  bool underline;
};

// The cell has its top-left corner at (x, y), is the face's cell height high
// and the sum of the advances wide. It is filled with the background, then
// the glyphs are blended over it in the text colour; nothing is drawn
// outside the cell.
void draw_text(const pixel_view& view, sized_face& face, std::int64_t x, std::int64_t y,
               std::u32string_view text, const text_style& style);

}  // namespace gdi
