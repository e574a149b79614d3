#pragma once
// Sees every gdi::SetPixel call the plotting makes. The program is linked with
// -Wl,--wrap=SET_PIXEL_SYMBOL, so calls from the libraries reach the probe, which passes them on.

#include <vector>

#include "platform/gdi/types.h"

namespace bench {

struct pixel_call {
  int x;
  int y;
};

// Appends every following call to calls; null stops watching. Watching costs a test per call.
void watch_set_pixel(std::vector<pixel_call>* calls);

}  // namespace bench
