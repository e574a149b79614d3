// Block and stretched copies through contexts.

#include "platform/gdi/block_copy.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

// A window's context reads the window's own pixels only.
void before_reading(device_context& source) {
  settle(&source);
  // Settling covers only the context's held work. A bitmap shown over the window is a separate
  // state, which the area has to resolve before its own pixels are read.
  if (source.kind == context_kind::window && source.area) {
    source.area->lent_going(nullptr);
  }
}

bool lends(const device_context& dc, const device_context& source) {
  return dc.kind == context_kind::window && dc.area && source.kind == context_kind::memory &&
         source.bitmap != dib_section::stock();
}

// The window shows the bitmap's pixels until they change, instead of a copy.
void lend_block(device_context& dc, device_context& source, std::int64_t x, std::int64_t y,
                const pixel_rect& from) {
  const pixel_rect readable = intersection(from, bounds(source.view));
  if (readable.empty()) {
    return;
  }
  // Clipping the source moves the landing point by as much: with x = 5, from.left = -10 and
  // readable.left = 0, the block lands at 5 + 0 + 10 = 15.
  const POINT at{static_cast<LONG>(x + readable.left - from.left),
                 static_cast<LONG>(y + readable.top - from.top)};
  source.bitmap->lend_to(*dc.area);
  dc.area->show_lent({source.bitmap, source.view, readable, at});
}

// A copy of the whole picture onto itself, as a pan's preview moves it.
bool moves_whole_picture(const device_context& dc, const device_context& source, int x, int y,
                         int width, int height) {
  return &dc == &source && x == 0 && y == 0 && width == dc.view.width && height == dc.view.height;
}

}  // namespace

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            DWORD rop) {
  if (!dc || !source || rop != SRCCOPY) {
    return FALSE;
  }
  before_reading(*source);
  // The sums are made in 64 bits, since source_x + width can exceed an int.
  const pixel_rect from{source_x, source_y, std::int64_t{source_x} + width,
                        std::int64_t{source_y} + height};
  if (lends(*dc, *source)) {
    lend_block(*dc, *source, x, y, from);
    return TRUE;
  }
  settle(dc);
  // Needed even when the copy is then held: the batch later writes into view without calling
  // before_change itself.
  dc->before_change();
  // hold_shift may refuse, and the copy is then made at once. In a view wider than 9 columns,
  // source_x = -8 can be held but -9 cannot.
  if (moves_whole_picture(*dc, *source, x, y, width, height) &&
      dc->held.hold_shift(*dc, source_x, source_y)) {
    return TRUE;
  }
  copy_block(dc->view, x, y, source->view, from);
  return TRUE;
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, DWORD rop) {
  // Extents must be positive because stretch_block divides by the target's; negative ones are
  // refused, not mirrored.
  if (!dc || !source || rop != SRCCOPY || width <= 0 || height <= 0 || source_width <= 0 ||
      source_height <= 0) {
    return FALSE;
  }
  before_reading(*source);
  settle(dc);
  dc->before_change();
  const pixel_rect to{x, y, std::int64_t{x} + width, std::int64_t{y} + height};
  const pixel_rect from{source_x, source_y, std::int64_t{source_x} + source_width,
                        std::int64_t{source_y} + source_height};
  // A held stretch reads its source later through the bitmap, so only a memory context with a
  // bitmap of its own qualifies.
  if (source->kind == context_kind::memory && source->bitmap != dib_section::stock() &&
      dc->held.hold_stretch(*dc, *source->bitmap, to, from)) {
    return TRUE;
  }
  stretch_block(dc->view, to, source->view, from);
  return TRUE;
}

}  // namespace gdi
