#pragma once
// Copies of pixel rectangles between views, or within one. Source pixels
// outside the source view copy nothing, so their targets keep their pixels.

#include <cstdint>

#include "platform/gdi/pixel_rect.h"
#include "platform/gdi/pixel_view.h"

namespace gdi {

// The rectangle `from` of source lands with its top-left corner at (x, y).
void copy_block(const pixel_view& target, std::int64_t x, std::int64_t y, const pixel_view& source,
                const pixel_rect& from);

// The rectangle `from` of source is scaled onto `to`, each target pixel
// taking the source pixel under its centre. Both rectangles must be non-empty.
void stretch_block(const pixel_view& target, const pixel_rect& to, const pixel_view& source,
                   const pixel_rect& from);

}  // namespace gdi
