#pragma once
// A rectangle of 32-bit pixel words that a context draws into: blue in the
// lowest byte, then green, then red, the top byte 0. Rows may be stored in
// either order; row_step says how far the row below lies.

#include <cstddef>
#include <cstdint>

#include "platform/gdi/types.h"

namespace gdi {

struct pixel_view {
  std::uint32_t* top_row = nullptr;  // first word of the top row
  int width = 0;
  int height = 0;
  std::ptrdiff_t row_step = 0;  // words from one row to the next one down

  bool contains(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(height);
  }
  std::uint32_t* row(int y) const { return top_row + y * row_step; }
  bool empty() const { return width <= 0 || height <= 0; }
};

constexpr std::uint32_t to_pixel(COLORREF color) {
  return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

constexpr COLORREF to_colorref(std::uint32_t pixel) {
  return (pixel & 0xFF) << 16 | (pixel & 0xFF00) | (pixel >> 16 & 0xFF);
}

}  // namespace gdi
