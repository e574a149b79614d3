/*
 * Copies part of the lent pixels into a target, clipped to the area they cover.
 */
#include "gdi/block_copy.h"
#include "gdi/window_client_area.h"

namespace gdi {

pixel_rect lent_pixels::shown() const {
  return {at.x, at.y, at.x + (from.right - from.left), at.y + (from.bottom - from.top)};
}

void lent_pixels::copy_into(const pixel_view& target, POINT origin, const pixel_rect& part) const {
  const pixel_rect visible = intersection(part, shown());
  if (visible.empty()) {
    return;
  }
  // Offset from shown to source coordinates: with from.left 10 and at.x 4, column 5 reads source
  // column 11.
  const std::int64_t dx = from.left - at.x;
  const std::int64_t dy = from.top - at.y;
  copy_block(target, visible.left - origin.x, visible.top - origin.y, pixels,
             {visible.left + dx, visible.top + dy, visible.right + dx, visible.bottom + dy});
}

}  // namespace gdi
