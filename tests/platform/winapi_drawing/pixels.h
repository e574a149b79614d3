#pragma once
// Direct access to the pixels of a 32-bit picture, through its documented
// memory layout: rows bottom-up, one word per pixel.

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/winapi_drawing/bitmap.h"

namespace winapi_test {

using winapi::bitmaps::acolor;
using winapi::bitmaps::tbitmap;
using winapi::bitmaps::tcolor;

// The word of pixel (x, y), y counted from the top.
inline tcolor& pixel_at(const tbitmap& picture, int x, int y) {
  gdi::GdiFlush();
  return static_cast<acolor>(picture.mem)[(picture.sizey - 1 - y) * picture.sizex + x];
}

inline std::vector<tcolor> words_of(const tbitmap& picture) {
  gdi::GdiFlush();
  const auto* words = static_cast<const tcolor*>(picture.mem);
  return {words, words + picture.sizex * picture.sizey};
}

inline void fill(tbitmap& picture, tcolor word) {
  gdi::GdiFlush();
  auto* words = static_cast<acolor>(picture.mem);
  for (int i = 0; i < picture.sizex * picture.sizey; ++i) {
    words[i] = word;
  }
}

}  // namespace winapi_test
