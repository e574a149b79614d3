#pragma once
// Where TextOutW puts each character of a text: what a document needs that shows the same
// text as a picture (corvale-cli's SVG).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/types.h"

namespace gdi {

struct text_layout {
  std::string face_file;  // the installed face that stands in for the font
  int face_index;         // within the file
  double em;              // the face's em in pixels
  int ascent;             // rows of the cell above the baseline
  int cell_height;
  std::u32string code_points;      // the text, a lone surrogate as U+FFFD
  std::vector<std::int64_t> pens;  // where each code point's glyph starts, from the cell's left
  std::int64_t width;              // of the cell
};

// The layout of count UTF-16 units in the font selected into dc; none when no installed face
// can stand in for it.
std::optional<text_layout> lay_out_text(HDC dc, LPCWSTR text, int count);

}  // namespace gdi
