#pragma once
// Fills of pictures that have left the cache, or will have before anyone reads them: every
// whole cache line is stored around the cache, so it is neither read from memory first nor
// evicts what the drawing still uses. The words are the ones fill_rect writes.

#include <cstdint>

#include "platform/gdi/pixel_rect.h"

namespace gdi {

// As fill_rect; the streamed stores have reached memory when it returns.
void stream_fill_rect(const pixel_view& view, const pixel_rect& area, std::uint32_t pixel);

}  // namespace gdi
