#pragma once
// A solid pen: the pixel word it paints and how many pixels across a line it covers.

#include <cstdint>

#include "platform/gdi/types.h"

namespace gdi {

class solid_pen final : public pen_object {
 public:
  solid_pen(int width, COLORREF color);

  // The pen of a fresh context: black, one pixel wide.
  static solid_pen* stock();

  int width() const { return width_; }
  std::uint32_t pixel() const { return pixel_; }

 private:
  int width_;
  std::uint32_t pixel_;
};

}  // namespace gdi
