#pragma once
// The platform counts texts in signed 32-bit integers; a size that does not
// fit is refused rather than truncated.

#include <cstddef>
#include <cstdint>
#include <limits>

#include "runtime/named_error.h"

namespace winapi::strings {

inline std::int32_t checked_count(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw runtime::constraint_error("text length beyond the 32-bit range");
  }
  return static_cast<std::int32_t>(size);
}

// A count of units together with their terminator.
inline std::int32_t count_with_terminator(std::int32_t count) {
  if (count == std::numeric_limits<std::int32_t>::max()) {
    throw runtime::constraint_error("text length beyond the 32-bit range");
  }
  return count + 1;
}

}  // namespace winapi::strings
