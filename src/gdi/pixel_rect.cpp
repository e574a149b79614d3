#include "gdi/pixel_rect.h"

#include <algorithm>

namespace gdi {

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
    std::fill_n(row, width, pixel);
  }
}

}  // namespace gdi
