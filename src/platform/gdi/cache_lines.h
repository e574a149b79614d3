#pragma once
// Where the processor's cache lines start, for stores that bypass the cache a line at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace gdi {

inline constexpr std::size_t cache_line_bytes = 64;

// How many 32-bit words at out come before the first address aligned to `bytes`, at most count.
inline std::size_t words_to_alignment(const std::uint32_t* out, std::size_t count,
                                      std::size_t bytes) {
  return std::min(count, (bytes - reinterpret_cast<std::uintptr_t>(out) % bytes) % bytes / 4);
}

}  // namespace gdi
