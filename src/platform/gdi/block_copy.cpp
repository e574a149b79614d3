#include "platform/gdi/block_copy.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace gdi {
namespace {

bool shares_pixels(const pixel_view& a, const pixel_view& b) {
  return a.top_row == b.top_row;
}

pixel_rect shifted(const pixel_rect& r, std::int64_t dx, std::int64_t dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

void copy_row(const pixel_view& target, const pixel_rect& to, const pixel_view& source,
              std::int64_t source_x, std::int64_t source_y, std::int64_t y) {
  std::memmove(target.row(static_cast<int>(y)) + to.left,
               source.row(static_cast<int>(source_y)) + source_x,
               static_cast<std::size_t>(to.right - to.left) * sizeof(std::uint32_t));
}

// Which source pixel the centre of target pixel i (of `target_extent`) lies on.
std::int64_t nearest_source(std::int64_t i, std::int64_t target_extent,
                            std::int64_t source_extent) {
  const auto numerator = static_cast<std::uint64_t>(2 * i + 1) *
                         static_cast<std::uint64_t>(source_extent);  // < 2^63 for 32-bit extents
  return static_cast<std::int64_t>(numerator / static_cast<std::uint64_t>(2 * target_extent));
}

// The target positions of [first, last) within `to`'s span whose source
// positions lie within the source's [0, size), and those source positions.
// Source positions grow with target positions, so the ones inside are a run.
struct source_run {
  std::int64_t first = 0;  // the first target position of the run
  std::vector<std::int32_t> positions;
};

source_run source_positions(std::int64_t first, std::int64_t last, std::int64_t to_start,
                            std::int64_t to_extent, std::int64_t from_start,
                            std::int64_t from_extent, std::int64_t source_size) {
  source_run run{.first = last, .positions = {}};
  run.positions.reserve(static_cast<std::size_t>(last - first));
  for (std::int64_t t = first; t < last; ++t) {
    const std::int64_t s = from_start + nearest_source(t - to_start, to_extent, from_extent);
    if (s >= source_size) {
      break;
    }
    if (s >= 0) {
      run.first = std::min(run.first, t);
      run.positions.push_back(static_cast<std::int32_t>(s));
    }
  }
  return run;
}

// Four pixels a store: a row of single-word stores into a picture that is not in the cache
// waits on its stores, not on the loads it gathers.
void stretch_row(std::uint32_t* __restrict out, const std::uint32_t* __restrict in,
                 const std::vector<std::int32_t>& columns) {
  const std::int32_t* c = columns.data();
  const std::size_t count = columns.size();
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i four =
        _mm_set_epi32(static_cast<int>(in[c[i + 3]]), static_cast<int>(in[c[i + 2]]),
                      static_cast<int>(in[c[i + 1]]), static_cast<int>(in[c[i]]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), four);
  }
  for (; i < count; ++i) {
    out[i] = in[c[i]];
  }
}

// A top-down copy of part of a view, so that a stretch within one picture
// reads the pixels as they were.
struct snapshot {
  std::vector<std::uint32_t> pixels;
  pixel_view view;
  pixel_rect from;  // the stretched rectangle in the snapshot's coordinates
};

snapshot take_snapshot(const pixel_view& source, const pixel_rect& part, const pixel_rect& from) {
  snapshot copy;
  const auto width = part.right - part.left;
  const auto height = part.bottom - part.top;
  copy.pixels.resize(static_cast<std::size_t>(width * height));
  copy.view = {copy.pixels.data(), static_cast<int>(width), static_cast<int>(height), width};
  for (std::int64_t y = 0; y < height; ++y) {
    copy_row(copy.view, {0, y, width, y + 1}, source, part.left, part.top + y, y);
  }
  copy.from = shifted(from, -part.left, -part.top);
  return copy;
}

}  // namespace

void copy_block(const pixel_view& target, std::int64_t x, std::int64_t y, const pixel_view& source,
                const pixel_rect& from) {
  const pixel_rect readable = intersection(from, bounds(source));
  const std::int64_t dx = x - from.left;
  const std::int64_t dy = y - from.top;
  const pixel_rect to = intersection(shifted(readable, dx, dy), bounds(target));
  if (to.empty()) {
    return;
  }
  // Within one picture, a block moving down is copied from its bottom row up.
  const bool bottom_first = shares_pixels(target, source) && dy > 0;
  for (std::int64_t i = 0; i < to.bottom - to.top; ++i) {
    const std::int64_t row = bottom_first ? to.bottom - 1 - i : to.top + i;
    copy_row(target, to, source, to.left - dx, row - dy, row);
  }
}

void stretch_block(const pixel_view& target, const pixel_rect& to, const pixel_view& source,
                   const pixel_rect& from) {
  const pixel_rect readable = intersection(from, bounds(source));
  const pixel_rect visible = intersection(to, bounds(target));
  if (readable.empty() || visible.empty()) {
    return;
  }
  if (shares_pixels(target, source)) {
    const snapshot copy = take_snapshot(source, readable, from);
    stretch_block(target, to, copy.view, copy.from);
    return;
  }
  const source_run columns =
      source_positions(visible.left, visible.right, to.left, to.right - to.left, from.left,
                       from.right - from.left, source.width);
  const source_run rows = source_positions(visible.top, visible.bottom, to.top, to.bottom - to.top,
                                           from.top, from.bottom - from.top, source.height);
  const std::size_t row_bytes = columns.positions.size() * sizeof(std::uint32_t);
  const std::uint32_t* last_row = nullptr;  // the target row made of rows[r - 1]
  for (std::size_t r = 0; r < rows.positions.size(); ++r) {
    std::uint32_t* target_row =
        target.row(static_cast<int>(rows.first + static_cast<std::int64_t>(r))) + columns.first;
    // An enlarged picture takes a source row several times: the copy already made is reused.
    if (last_row && rows.positions[r] == rows.positions[r - 1]) {
      std::memcpy(target_row, last_row, row_bytes);
    } else {
      stretch_row(target_row, source.row(rows.positions[r]), columns.positions);
    }
    last_row = target_row;
  }
}

}  // namespace gdi
