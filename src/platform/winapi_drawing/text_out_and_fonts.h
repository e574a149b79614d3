#pragma once
// Drawing the program's UTF-8 texts into a context, and the fonts they are
// drawn in.

#include <cstdint>
#include <string_view>

#include "platform/gdi/types.h"

namespace winapi::strings {

// The text's cell has its top-left corner at (x, y); font, colours and
// background are those currently set in dc.
void text_out(gdi::HDC dc, std::int32_t x, std::int32_t y, std::string_view text);

// A font of font_size pixels of character height (without internal leading)
// with the Cyrillic character set. The handle is the caller's; a failed
// creation gives null.
gdi::HFONT create_font(std::string_view name, std::int32_t font_size, bool bold, bool italic,
                       bool underline);

}  // namespace winapi::strings
