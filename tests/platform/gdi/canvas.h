#pragma once
// A memory context with a 32-bit DIB section selected, for tests that look
// at the pixel memory directly.

#include <cstdint>
#include <set>
#include <utility>

#include "platform/gdi/gdi.h"

namespace gdi_test {

using pixel_set = std::set<std::pair<int, int>>;

class canvas {
 public:
  canvas(int picture_width, int picture_height, bool bottom_up = true)
      : width(picture_width), height(picture_height), bottom_up_(bottom_up) {
    gdi::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(gdi::BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = bottom_up ? height : -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = gdi::BI_RGB;
    dc = gdi::CreateCompatibleDC(nullptr);
    void* memory = nullptr;
    bitmap = gdi::CreateDIBSection(dc, &info, gdi::DIB_RGB_COLORS, &memory, nullptr, 0);
    bits = static_cast<std::uint32_t*>(memory);
    gdi::SelectObject(dc, bitmap);
  }
  canvas(const canvas&) = delete;
  canvas& operator=(const canvas&) = delete;
  ~canvas() {
    gdi::DeleteDC(dc);
    gdi::DeleteObject(bitmap);
  }

  // The word of pixel (x, y), y counted from the top, found through the
  // documented row order of the memory.
  std::uint32_t& at(int x, int y) {
    gdi::GdiFlush();
    const int row = bottom_up_ ? height - 1 - y : y;
    return bits[row * width + x];
  }

  void fill(std::uint32_t word) {
    gdi::GdiFlush();
    for (int i = 0; i < width * height; ++i) {
      bits[i] = word;
    }
  }

  // Every pixel its own word: 1 + x + 256 y.
  void fill_distinct() {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        at(x, y) = distinct(x, y);
      }
    }
  }
  static std::uint32_t distinct(int x, int y) { return 1 + x + 256 * y; }

  pixel_set where(std::uint32_t word) {
    pixel_set found;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (at(x, y) == word) {
          found.insert({x, y});
        }
      }
    }
    return found;
  }

  const int width;
  const int height;
  gdi::HDC dc = nullptr;
  gdi::HBITMAP bitmap = nullptr;
  std::uint32_t* bits = nullptr;

 private:
  bool bottom_up_;
};

}  // namespace gdi_test
