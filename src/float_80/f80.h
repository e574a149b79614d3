#pragma once
// The one number type of the program: the x87 80-bit extended format.

#include <limits>

using f80 = long double;

static_assert(std::numeric_limits<f80>::digits == 64 &&
                  std::numeric_limits<f80>::max_exponent == 16384,
              "f80 must be the x87 extended format with a 64-bit significand");
