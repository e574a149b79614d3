#include "gdi/pixel_rect.h"

namespace gdi {

void fill_rect(const pixel_view& view, const pixel_rect& area, std::uint32_t pixel) {
  const pixel_rect visible = intersection(area, bounds(view));
  if (visible.empty()) {
    return;
  }
  for (auto y = visible.top; y < visible.bottom; ++y) {
    std::uint32_t* row = view.row(static_cast<int>(y));
    std::fill(row + visible.left, row + visible.right, pixel);
  }
}

}  // namespace gdi
