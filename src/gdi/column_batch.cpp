#include "gdi/column_batch.h"

#include <algorithm>

#include "gdi/device_context.h"
#include "gdi/gdi.h"
#include "gdi/pixel_rect.h"

namespace gdi {
namespace {

// Four cache lines of pixels across: each row of a full block is four neighbouring lines
// written whole. A block of one line a row leaves the memory's prefetch idle between rows and
// costs about three times as much on a picture that is not in the cache.
constexpr int block_columns = 64;

// The context of this thread whose batch holds work, so that GdiFlush finds it.
thread_local device_context* holding = nullptr;

}  // namespace

bool column_batch::continues(int column, int top, int bottom, std::uint32_t pixel) const {
  return count_ > 0 && column == first_ + count_ && top == top_ && bottom == bottom_ &&
         pixel == pixel_;
}

bool column_batch::hold_line(device_context& dc, POINT from, POINT to, int width,
                             std::uint32_t pixel) {
  const pixel_view& view = dc.view;
  const bool thin_column_down = dc.kind == context_kind::memory && width == 1 && from.x == to.x &&
                                from.y < to.y && view.contains(from.x, 0);
  const int top = std::max(from.y, 0);
  const int bottom = std::min(to.y, view.height);
  if (!thin_column_down || top >= bottom) {
    settle(dc);
    return thin_column_down;  // a column line outside the rows draws nothing
  }
  if (!continues(from.x, top, bottom, pixel)) {
    settle(dc);
    if (holding && holding != &dc) {
      holding->held.settle(*holding);
    }
    first_ = from.x;
    top_ = top;
    bottom_ = bottom;
    pixel_ = pixel;
    holding = &dc;
  }
  if (++count_ == block_columns) {
    settle(dc);
  }
  return true;
}

bool column_batch::hold_pixel(int x, int y, std::uint32_t pixel) {
  if (count_ == 0 || x < first_ || x >= first_ + count_) {
    return false;
  }
  pixels_.push_back({x, y, pixel});
  return true;
}

void column_batch::settle(device_context& dc) {
  if (count_ == 0) {
    return;
  }
  fill_rect(dc.view, {first_, top_, std::int64_t{first_} + count_, bottom_}, pixel_);
  for (const held_pixel& p : pixels_) {
    dc.view.row(p.y)[p.x] = p.pixel;
  }
  drop();
}

void column_batch::drop() {
  if (count_ > 0 && holding != nullptr && &holding->held == this) {
    holding = nullptr;
  }
  count_ = 0;
  pixels_.clear();
}

void settle(device_context* dc) {
  if (dc) {
    dc->held.settle(*dc);
  }
}

BOOL GdiFlush() {
  settle(holding);
  return TRUE;
}

}  // namespace gdi
