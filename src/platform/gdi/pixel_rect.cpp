#include "platform/gdi/pixel_rect.h"

namespace gdi {
namespace {

// Eight words at a time, which the compiler makes vector stores of; std::fill_n stays a loop
// of single words.
void fill_row(std::uint32_t* row, std::size_t count, std::uint32_t pixel) {
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    for (std::size_t k = 0; k < 8; ++k) {
      row[i + k] = pixel;
    }
  }
  for (; i < count; ++i) {
    row[i] = pixel;
  }
}

}  // namespace

void fill_rect(const pixel_view& view, const pixel_rect& area, std::uint32_t pixel) {
  const pixel_rect visible = intersection(area, bounds(view));
  if (visible.empty()) {
    return;
  }
  const auto width = static_cast<std::size_t>(visible.right - visible.left);
  std::uint32_t* row = view.row(static_cast<int>(visible.top)) + visible.left;
  const auto rows = visible.bottom - visible.top;
  if (width == 1) {  // a column, as every curve clears one ahead of itself: one store a row
    for (auto y = rows; y > 0; --y, row += view.row_step) {
      *row = pixel;
    }
    return;
  }
  for (auto y = rows; y > 0; --y, row += view.row_step) {
    fill_row(row, width, pixel);
  }
}

}  // namespace gdi
