/*
 * Scales logical edges, widths and line bands by the ratio and rounds them to whole device pixels.
 */
#include "plotwork/pixel_ratio.h"

#include <algorithm>
#include <cmath>

#include "plotwork/pixel.h"

namespace plotwork {

gdi::LONG tpixel_ratio::device_edge(gdi::LONG e) const {
  return to_pixel(-std::floor(-(r_ * e)));
}

gdi::LONG tpixel_ratio::device_width(int logical_width) const {
  return std::max(gdi::LONG{1}, to_pixel(r_ * logical_width));
}

tdevice_band tpixel_ratio::band(gdi::LONG p, int logical_width) const {
  const gdi::LONG width = device_width(logical_width);
  // For ratio 2, p = 10 and logical width 3, the centre is 21 and the band covers pixels 18 to 23.
  const f80 centre = r_ * (static_cast<f80>(p) + 0.5L);
  return {to_pixel(centre - static_cast<f80>(width) * 0.5L), width};
}

}  // namespace plotwork
