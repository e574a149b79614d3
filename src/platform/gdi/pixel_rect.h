#pragma once
// Rectangles of pixels, half-open, in 64-bit coordinates so that a context
// position plus an extent never overflows.

#include <algorithm>
#include <cstdint>

#include "platform/gdi/pixel_view.h"

namespace gdi {

struct pixel_rect {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;   // first column past the rectangle
  std::int64_t bottom = 0;  // first row past the rectangle

  bool empty() const { return left >= right || top >= bottom; }
};

inline pixel_rect intersection(const pixel_rect& a, const pixel_rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

inline pixel_rect bounds(const pixel_view& view) {
  return {0, 0, view.width, view.height};
}

// Paints the part of area that lies inside the view.
void fill_rect(const pixel_view& view, const pixel_rect& area, std::uint32_t pixel);

}  // namespace gdi
