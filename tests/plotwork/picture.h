#pragma once
// A 32-bit off-screen picture read back through its pixel memory (rows bottom-up, one word per
// pixel, blue in the lowest byte), with colours given as the drawing calls take them.

#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>
#include "plotwork/drawing_params.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/types.h"
#include "platform/winapi_drawing/bitmap.h"

namespace plotwork_test {

// A view of the given picture size, scale and centre.
inline plotwork::tdrawing_params view(int width, int height, f80 scale, f80 shiftx = 0,
                                      f80 shifty = 0) {
  plotwork::tdrawing_params dp;
  dp.buf_size = {width, height};
  dp.scale = scale;
  dp.shiftx = shiftx;
  dp.shifty = shifty;
  return dp;
}

using pixel_set = std::set<std::pair<int, int>>;

class picture {
 public:
  picture(int width, int height, gdi::COLORREF color) {
    bitmap.set_size(width, height, 32);
    fill(color);
  }

  gdi::HDC dc() const { return bitmap.dc; }
  int width() const { return bitmap.sizex; }
  int height() const { return bitmap.sizey; }

  void fill(gdi::COLORREF color) {
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width(); ++x) {
        word(x, y) = word_of(color);
      }
    }
  }

  // Pixel (x, y), y counted from the top.
  gdi::COLORREF at(int x, int y) const { return color_of(word(x, y)); }

  pixel_set where(gdi::COLORREF color) const {
    pixel_set found;
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width(); ++x) {
        if (at(x, y) == color) {
          found.insert({x, y});
        }
      }
    }
    return found;
  }

 private:
  std::uint32_t& word(int x, int y) const {
    gdi::GdiFlush();
    return static_cast<std::uint32_t*>(bitmap.mem)[(height() - 1 - y) * width() + x];
  }

  // The picture holds red and blue in the other order than a COLORREF.
  static std::uint32_t word_of(gdi::COLORREF color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
  }
  static gdi::COLORREF color_of(std::uint32_t word) { return word_of(word & 0xFFFFFF); }

  winapi::bitmaps::tbitmap bitmap;
};

// Every row from top to bottom in column x.
inline pixel_set column_run(int x, int top, int bottom) {
  pixel_set run;
  for (int y = top; y <= bottom; ++y) {
    run.insert({x, y});
  }
  return run;
}

// Every column from left to right in row y.
inline pixel_set row_run(int y, int left, int right) {
  pixel_set run;
  for (int x = left; x <= right; ++x) {
    run.insert({x, y});
  }
  return run;
}

inline pixel_set joined(std::initializer_list<pixel_set> parts) {
  pixel_set all;
  for (const pixel_set& part : parts) {
    all.insert(part.begin(), part.end());
  }
  return all;
}

}  // namespace plotwork_test
