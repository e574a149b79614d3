#pragma once
// Where a loop of `value += increment` gets to, without making every addition: the grid walks
// from its first line to the picture this way, however far from it rounding put that line.

#include <cstdint>
#include <limits>

#include "float_80/f80.h"

namespace plotwork {

struct trepeated_sum {
  f80 value;
  std::uint64_t additions;
};

// Adds increment to value while fewer than limit additions have been made and the value is
// below bound, each addition rounded as f80 arithmetic rounds it: the result is exactly the
// loop's. Runs of additions that all add the same amount are taken in one stride. A value that
// an addition leaves unchanged never changes again, and ends the walk short of both.
trepeated_sum add_repeatedly(f80 value, f80 increment, std::uint64_t limit,
                             f80 bound = std::numeric_limits<f80>::infinity());

}  // namespace plotwork
