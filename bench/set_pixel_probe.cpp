#include "set_pixel_probe.h"

namespace bench {

namespace {

std::vector<pixel_call>* watched_calls = nullptr;

}  // namespace

// The linker's names for the wrapped function and for the probe that takes its calls.
gdi::COLORREF real_set_pixel(gdi::HDC dc, int x, int y,
                             gdi::COLORREF color) asm("__real_" SET_PIXEL_SYMBOL);
gdi::COLORREF set_pixel_probe(gdi::HDC dc, int x, int y,
                              gdi::COLORREF color) asm("__wrap_" SET_PIXEL_SYMBOL);

gdi::COLORREF set_pixel_probe(gdi::HDC dc, int x, int y, gdi::COLORREF color) {
  if (watched_calls != nullptr) {
    watched_calls->push_back({x, y});
  }
  return real_set_pixel(dc, x, y, color);
}

void watch_set_pixel(std::vector<pixel_call>* calls) {
  watched_calls = calls;
}

}  // namespace bench
