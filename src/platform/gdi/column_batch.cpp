#include "platform/gdi/column_batch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/block_copy.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pixel_rect.h"
#include "platform/gdi/streamed_fill.h"

namespace gdi {
namespace {

// Four cache lines of pixels across: each row of a full block is four neighbouring lines
// written whole. A block of one line a row leaves the memory's prefetch idle between rows,
// which is what a picture that is not in the cache waits on.
constexpr int block_columns = 64;

// A picture moved right by up to this many columns is held too: the old columns that the
// clearing destroys before the moved picture shows them are kept aside, a few words a row,
// read a row stride apart. Beyond about ten columns that costs more than the copy of the whole
// picture.
constexpr int kept_columns = 8;

// A picture this large has left the cache by the time its next pass clears it (the display
// server's copy of it and the window's own pass through the cache too), so its blocks are
// stored around the cache. A smaller one may still be there, and the curve's pixels set into
// the cleared columns then find their lines in it.
constexpr std::size_t streamed_picture_bytes = std::size_t{16} << 20;

void clear_block(const pixel_view& view, const pixel_rect& block, std::uint32_t pixel) {
  const auto picture_bytes = static_cast<std::size_t>(view.width) *
                             static_cast<std::size_t>(view.height) * sizeof(std::uint32_t);
  if (picture_bytes >= streamed_picture_bytes) {
    stream_fill_rect(view, block, pixel);
  } else {
    fill_rect(view, block, pixel);
  }
}

// The context of this thread whose batch holds work, so that GdiFlush finds it.
thread_local device_context* holding = nullptr;

}  // namespace

bool column_batch::continues(int column, int top, int bottom, std::uint32_t pixel) const {
  return count_ > 0 && column == first_ + count_ && top == top_ && bottom == bottom_ &&
         pixel == pixel_;
}

// While a copy or a stretch is held, only the column right of the cleared ones, cleared whole,
// keeps it held.
bool column_batch::clears_next_column(const device_context& dc, int column, int top,
                                      int bottom) const {
  return previewing() && count_ == 0 && column == cleared_ && top == 0 && bottom == dc.view.height;
}

void column_batch::take_holding(device_context& dc) {
  if (holding && holding != &dc) {
    holding->held.settle(*holding);
  }
  holding = &dc;
}

void column_batch::start(device_context& dc, int column, int top, int bottom, std::uint32_t pixel) {
  take_holding(dc);
  first_ = column;
  top_ = top;
  bottom_ = bottom;
  pixel_ = pixel;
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
    if (!clears_next_column(dc, from.x, top, bottom)) {
      settle(dc);
    }
    start(dc, from.x, top, bottom, pixel);
  }
  if (++count_ == block_columns) {
    settle_columns(dc);
  }
  return true;
}

bool column_batch::hold_pixel(device_context& dc, int x, int y, std::uint32_t pixel) {
  if (count_ > 0 && x >= first_ && x < first_ + count_) {
    pixels_.push_back({x, y, pixel});
    return true;
  }
  if (previewing() && x >= cleared_) {
    settle(dc);  // the pixel lands on the moved or stretched picture
  }
  return false;
}

bool column_batch::hold_shift(device_context& dc, int dx, int dy) {
  settle(dc);
  const pixel_view& view = dc.view;
  if (dc.kind != context_kind::memory || dx < -kept_columns || std::abs(dx) >= view.width ||
      std::abs(dy) >= view.height || (dx == 0 && dy == 0)) {
    return false;
  }
  take_holding(dc);
  shift_ = held_shift{dx, dy};
  cleared_ = 0;
  if (dx < 0) {
    kept_.resize(static_cast<std::size_t>(-dx) * static_cast<std::size_t>(view.height));
  }
  return true;
}

bool column_batch::hold_stretch(device_context& dc, dib_section& source, const pixel_rect& to,
                                const pixel_rect& from) {
  settle(dc);
  if (dc.kind != context_kind::memory || &source == dc.bitmap || source.view().empty()) {
    return false;
  }
  take_holding(dc);
  stretch_ = held_stretch{&source, to, from};
  cleared_ = 0;
  source.read_by(&dc);
  return true;
}

void column_batch::settle(device_context& dc) {
  settle_columns(dc);
  if (shift_) {
    make_shift(dc);
  }
  if (stretch_) {
    make_stretch(dc);
  }
  drop();
}

void column_batch::settle_columns(device_context& dc) {
  if (count_ == 0) {
    return;
  }
  const int last = first_ + count_;
  if (shift_ && shift_->dx < 0) {
    keep_old_columns(dc.view, last);
  }
  clear_block(dc.view, {first_, top_, last, bottom_}, pixel_);
  for (const held_pixel& p : pixels_) {
    dc.view.row(p.y)[p.x] = p.pixel;
  }
  count_ = 0;
  pixels_.clear();
  if (previewing()) {
    cleared_ = last;
    if (last == dc.view.width) {
      drop();  // the moved or stretched picture is covered everywhere
    }
  } else {
    drop();
  }
}

// Before the columns from cleared to last are cleared: the old pixels of the m columns left of
// last, which the moved picture shows right of them. Old column c is kept at c mod m of its row.
void column_batch::keep_old_columns(const pixel_view& view, int last) {
  const int m = -shift_->dx;
  const int first = std::max(cleared_, last - m);
  constexpr int rows_ahead = 32;  // rows a stride apart, which the memory's prefetch misses
  for (int y = 0; y < view.height; ++y) {
    if (y + rows_ahead < view.height) {
      __builtin_prefetch(view.row(y + rows_ahead) + first);
    }
    std::uint32_t* kept = kept_row(y);
    const std::uint32_t* row = view.row(y);
    for (int c = first, k = first % m; c < last; ++c, k = k + 1 == m ? 0 : k + 1) {
      kept[k] = row[c];
    }
  }
}

std::uint32_t* column_batch::kept_row(int y) {
  return kept_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(-shift_->dx);
}

// The copy, for the columns not cleared since. Old pixels still in place are moved first, rows
// taken in the order that reads every old row before it is written; then those kept aside.
void column_batch::make_shift(device_context& dc) {
  const pixel_view& view = dc.view;
  const held_shift& s = *shift_;
  const int first = cleared_;
  const int moved_to = std::max(first, first - s.dx);  // the first column shown from in place
  const int moved_from = moved_to + s.dx;
  const int moved = view.width - std::max(moved_to, moved_from);
  for (int i = 0; i < view.height && moved > 0; ++i) {
    const int y = s.dy < 0 ? view.height - 1 - i : i;
    const int old_y = y + s.dy;
    if (old_y >= 0 && old_y < view.height) {
      std::memmove(view.row(y) + moved_to, view.row(old_y) + moved_from,
                   static_cast<std::size_t>(moved) * sizeof(std::uint32_t));
    }
  }
  if (s.dx < 0) {
    show_kept_columns(view);
  }
}

// Columns from cleared on whose old pixels (m columns to their left) were kept aside.
void column_batch::show_kept_columns(const pixel_view& view) {
  const int m = -shift_->dx;
  const int cleared = cleared_;
  const int first = std::max(cleared, m);  // left of m, the old pixels stay
  const int last = std::min(cleared + m, view.width);
  for (int y = 0; y < view.height && first < last; ++y) {
    const int old_y = y + shift_->dy;
    if (old_y >= 0 && old_y < view.height) {
      const std::uint32_t* kept = kept_row(old_y);
      std::uint32_t* row = view.row(y);
      for (int x = first, k = (first - m) % m; x < last; ++x, k = k + 1 == m ? 0 : k + 1) {
        row[x] = kept[k];
      }
    }
  }
}

// The stretch, for the columns not cleared since: the view from cleared_ on, with `to` moved
// with it, takes the same source pixel in every column.
void column_batch::make_stretch(device_context& dc) {
  const held_stretch& s = *stretch_;
  pixel_view rest = dc.view;
  rest.top_row += cleared_;
  rest.width -= cleared_;
  const pixel_rect to{s.to.left - cleared_, s.to.top, s.to.right - cleared_, s.to.bottom};
  stretch_block(rest, to, s.source->view(), s.from);
}

void column_batch::drop() {
  if (holding != nullptr && &holding->held == this) {
    holding = nullptr;
  }
  count_ = 0;
  pixels_.clear();
  shift_.reset();
  if (stretch_) {
    stretch_->source->read_by(nullptr);
    stretch_.reset();
  }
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
