#include "platform/gdi/line_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/pixel_rect.h"

namespace gdi {
namespace {

// The minor coordinate along the steps 0 to n of a line whose major extent
// is n > 0 and minor extent m <= n: offset(i) = floor((2 i m + n) / (2 n)),
// computed without overflow for any two 32-bit end points.
struct minor_walk {
  std::uint64_t n;
  std::uint64_t m;

  struct position {
    std::uint64_t offset;
    std::uint64_t remainder;  // (2 i m + n) mod 2 n, for stepping on
  };

  position at(std::uint64_t i) const {
    const std::uint64_t product = i * m;  // < 2^64: both factors < 2^32
    const std::uint64_t twice_fraction = 2 * (product % n) + n;
    return {product / n + twice_fraction / (2 * n), twice_fraction % (2 * n)};
  }

  // The first step whose offset is at least k, or n when no step before n has it.
  std::int64_t first_reaching(std::int64_t k) const {
    if (k <= 0) {
      return 0;
    }
    if (static_cast<std::uint64_t>(k) > m) {
      return static_cast<std::int64_t>(n);
    }
    std::uint64_t low = 0;
    std::uint64_t high = n;  // at(n).offset == m >= k
    while (low < high) {
      const std::uint64_t middle = low + (high - low) / 2;
      if (at(middle).offset >= static_cast<std::uint64_t>(k)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return static_cast<std::int64_t>(low);
  }
};

// A line in axis terms: a is the major coordinate, b the minor one.
struct axis_line {
  bool x_major;
  std::int64_t a0;
  std::int64_t b0;
  int a_sign;
  int b_sign;
  minor_walk walk;
  std::int64_t a_size;  // the view's extent along a
  std::int64_t b_size;
};

axis_line to_axes(const pixel_view& view, POINT from, POINT to) {
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t da = x_major ? dx : dy;
  const std::int64_t db = x_major ? dy : dx;
  return {x_major,
          x_major ? from.x : from.y,
          x_major ? from.y : from.x,
          da > 0 ? 1 : -1,
          db >= 0 ? 1 : -1,
          {static_cast<std::uint64_t>(std::llabs(da)), static_cast<std::uint64_t>(std::llabs(db))},
          x_major ? view.width : view.height,
          x_major ? view.height : view.width};
}

struct step_range {
  std::int64_t first;
  std::int64_t last;  // one past
};

// The steps whose major coordinate lies in the view and whose span across,
// from b - before to b + after, touches it.
step_range visible_steps(const axis_line& line, std::int64_t before, std::int64_t after) {
  const auto n = static_cast<std::int64_t>(line.walk.n);
  step_range range = line.a_sign > 0 ? step_range{-line.a0, line.a_size - line.a0}
                                     : step_range{line.a0 - line.a_size + 1, line.a0 + 1};
  const std::int64_t lowest_b = -after;
  const std::int64_t highest_b = line.b_size - 1 + before;
  const std::int64_t lowest_offset = line.b_sign > 0 ? lowest_b - line.b0 : line.b0 - highest_b;
  const std::int64_t highest_offset = line.b_sign > 0 ? highest_b - line.b0 : line.b0 - lowest_b;
  range.first = std::max({range.first, std::int64_t{0}, line.walk.first_reaching(lowest_offset)});
  range.last = std::min({range.last, n, line.walk.first_reaching(highest_offset + 1)});
  return range;
}

pixel_rect oriented(bool x_major, std::int64_t a_low, std::int64_t a_high, std::int64_t b_low,
                    std::int64_t b_high) {
  return x_major ? pixel_rect{a_low, b_low, a_high + 1, b_high + 1}
                 : pixel_rect{b_low, a_low, b_high + 1, a_high + 1};
}

}  // namespace

void draw_line(const pixel_view& view, POINT from, POINT to, int width, std::uint32_t pixel) {
  if ((from.x == to.x && from.y == to.y) || view.empty()) {
    return;
  }
  const axis_line line = to_axes(view, from, to);
  const std::int64_t before = (width - 1) / 2;
  const std::int64_t after = width / 2;
  const step_range steps = visible_steps(line, before, after);
  if (steps.first >= steps.last) {
    return;
  }
  std::int64_t a = line.a0 + line.a_sign * steps.first;
  if (line.walk.m == 0) {  // horizontal or vertical: one rectangle
    const std::int64_t a_end = line.a0 + line.a_sign * (steps.last - 1);
    fill_rect(view,
              oriented(line.x_major, std::min(a, a_end), std::max(a, a_end), line.b0 - before,
                       line.b0 + after),
              pixel);
    return;
  }
  minor_walk::position position = line.walk.at(static_cast<std::uint64_t>(steps.first));
  std::int64_t b = line.b0 + line.b_sign * static_cast<std::int64_t>(position.offset);
  const std::uint64_t twice_n = 2 * line.walk.n;
  for (std::int64_t step = steps.first; step < steps.last; ++step) {
    fill_rect(view, oriented(line.x_major, a, a, b - before, b + after), pixel);
    a += line.a_sign;
    position.remainder += 2 * line.walk.m;
    if (position.remainder >= twice_n) {
      position.remainder -= twice_n;
      b += line.b_sign;
    }
  }
}

}  // namespace gdi
