#pragma once
// The samples and sums of the library's integral, written over any number type: trapezoids
// over [lower, upper], the intervals halved while their count stays below max_points, each
// pass adding the midpoints of the current intervals. With f80 it gives the library's bits.

#include <cstdint>

namespace bench {

template <class Number, class Integrand>
Number halving_trapezoid(Integrand integrand, Number lower, Number upper, std::int32_t max_points) {
  const auto sample = [&](Number t) { return integrand((upper - lower) * t + lower); };
  std::int32_t intervals = 1;
  const Number at_lower = sample(0);
  Number s = (at_lower + sample(1)) * Number(0.5);
  for (std::int32_t n = 2; n < max_points; n *= 2) {
    Number midpoints = 0;
    for (std::int32_t j = 1; j <= intervals; ++j) {
      midpoints = sample(static_cast<Number>(2 * j - 1) / static_cast<Number>(n)) + midpoints;
    }
    s = s + midpoints;
    intervals = n;
  }
  return ((upper - lower) * s) / static_cast<Number>(intervals);
}

}  // namespace bench
