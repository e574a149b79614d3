#pragma once
// The arguments every peer is timed over: 1024 midpoints spread evenly across (0, 10),
// cycled in the same order. Each is exact in double as well as in f80.

#include <array>
#include <cstddef>

#include "float_80/f80.h"

namespace bench {

inline constexpr std::size_t sample_count = 1024;  // a power of two: the index wraps by a mask

inline constexpr std::array<f80, sample_count> sample_points = [] {
  std::array<f80, sample_count> xs{};
  for (std::size_t k = 0; k < sample_count; ++k) {
    xs[k] = 10.0L * (static_cast<f80>(k) + 0.5L) / sample_count;
  }
  return xs;
}();

// The same points for muparser, which computes in double.
inline const std::array<double, sample_count> sample_points_double = [] {
  std::array<double, sample_count> xs{};
  for (std::size_t k = 0; k < sample_count; ++k) {
    xs[k] = static_cast<double>(sample_points[k]);
  }
  return xs;
}();

inline std::size_t next_sample(std::size_t k) {
  return (k + 1) & (sample_count - 1);
}

}  // namespace bench
