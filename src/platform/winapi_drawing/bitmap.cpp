#include "platform/winapi_drawing/bitmap.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/gdi/gdi.h"
#include "runtime/named_error.h"

namespace winapi::bitmaps {
namespace {

gdi::WORD checked_bit_count(std::int32_t depth) {
  if (depth < 0 || depth > std::numeric_limits<gdi::WORD>::max()) {
    throw runtime::constraint_error("bit depth " + std::to_string(depth) +
                                    " outside the 16-bit range");
  }
  return static_cast<gdi::WORD>(depth);
}

gdi::BITMAPINFO bitmap_info(std::int32_t width, std::int32_t height, gdi::WORD bit_count) {
  gdi::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(gdi::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: bottom-up rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bit_count;
  info.bmiHeader.biCompression = gdi::BI_RGB;
  return info;
}

}  // namespace

// A copy never holds the source's context or section in its own fields: the
// release below deletes any context it finds, so the copy starts from an
// empty picture and reads the source's size, depth and context from the
// source itself.
tbitmap::tbitmap(const tbitmap& source) {
  copy_picture(source);
}

tbitmap& tbitmap::operator=(const tbitmap& source) {
  if (this != &source) {
    release();
    copy_picture(source);
  }
  return *this;
}

tbitmap::tbitmap(tbitmap&& source) noexcept {
  take(source);
}

tbitmap& tbitmap::operator=(tbitmap&& source) noexcept {
  if (this != &source) {
    release();
    take(source);
  }
  return *this;
}

tbitmap::~tbitmap() {
  release();
}

void tbitmap::set_size(std::int32_t x, std::int32_t y, std::int32_t d) {
  release();
  const gdi::BITMAPINFO info = bitmap_info(x, y, checked_bit_count(d));
  const gdi::HDC screen = gdi::GetDC(nullptr);
  dc = gdi::CreateCompatibleDC(screen);
  sizex = x;
  sizey = y;
  depth = d;
  handle = gdi::CreateDIBSection(dc, &info, gdi::DIB_RGB_COLORS, &mem, nullptr, 0);
  gdi::SelectObject(dc, handle);
  gdi::ReleaseDC(nullptr, screen);
}

// The context goes even when no section could be created for it (a failed
// or empty request), so that no picture leaves a context behind. The depth
// is kept.
void tbitmap::release() noexcept {
  if (dc) {
    gdi::DeleteDC(dc);
  }
  if (handle) {
    gdi::DeleteObject(handle);
  }
  handle = nullptr;
  dc = nullptr;
  mem = nullptr;
  sizex = 0;
  sizey = 0;
}

void tbitmap::copy_picture(const tbitmap& source) {
  set_size(source.sizex, source.sizey, source.depth);
  gdi::BitBlt(dc, 0, 0, sizex, sizey, source.dc, 0, 0, gdi::SRCCOPY);
}

void tbitmap::take(tbitmap& source) noexcept {
  handle = std::exchange(source.handle, nullptr);
  dc = std::exchange(source.dc, nullptr);
  mem = std::exchange(source.mem, nullptr);
  sizex = std::exchange(source.sizex, 0);
  sizey = std::exchange(source.sizey, 0);
  depth = std::exchange(source.depth, 0);
}

}  // namespace winapi::bitmaps
