#pragma once
// The off-screen picture: a memory context with a DIB section selected into
// it, owned by value. Copies own their own context and section with the
// same size, depth and pixels; destroying one never affects another.

#include <cstdint>

#include "platform/gdi/types.h"

namespace winapi::bitmaps {

// One pixel of a 32-bit picture: blue in the lowest byte, then green, red.
using tcolor = std::uint32_t;
using acolor = tcolor*;

class tbitmap {
 public:
  tbitmap() = default;
  tbitmap(const tbitmap& source);
  tbitmap& operator=(const tbitmap& source);
  // A moved-from bitmap is empty.
  tbitmap(tbitmap&& source) noexcept;
  tbitmap& operator=(tbitmap&& source) noexcept;
  ~tbitmap();

  // Discards the current picture and creates one of x by y pixels and d bits
  // per pixel, rows stored bottom-up, pixels not initialised. A depth outside
  // 0 .. 65535 raises constraint_error once the old picture is released.
  void set_size(std::int32_t x, std::int32_t y, std::int32_t d);

  gdi::HBITMAP handle = nullptr;  // null when there is no section
  gdi::HDC dc = nullptr;          // the target of all drawing
  void* mem = nullptr;            // the section's pixels, first the bottom row
  std::int32_t sizex = 0;
  std::int32_t sizey = 0;
  std::int32_t depth = 0;

 private:
  void release() noexcept;
  void copy_picture(const tbitmap& source);
  void take(tbitmap& source) noexcept;
};

}  // namespace winapi::bitmaps
