#pragma once
// A device-independent bitmap of 32-bit words that owns its pixel memory.

#include <cstdint>

#include "gdi/pixel_memory.h"
#include "gdi/pixel_view.h"
#include "gdi/types.h"

namespace gdi {

class dib_section final : public bitmap_object {
 public:
  // width x height pixels, all zero.
  dib_section(int width, int height, bool bottom_up);

  // The bitmap of a fresh memory context: no pixels, so drawing there does nothing.
  static dib_section* stock();

  void* bits() const { return pixels_.data(); }
  pixel_view view() const;

 private:
  pixel_memory pixels_;
  int width_;
  int height_;
  bool bottom_up_;
};

}  // namespace gdi
