#pragma once
// Owning, NUL-terminated copies of a text for one platform call: narrow
// (aansi) and UTF-16 (awide). A holder lives as long as the call that uses
// its pointer; copying one would leave two owners of one buffer, so holders
// only move.

#include <cstdint>
#include <memory>
#include <utility>

namespace winapi::strings {

template <class Char>
struct c_text_holder {
  // The text followed by one NUL; none in a new holder.
  std::unique_ptr<Char[]> r;
  // Length of the text without the NUL, in bytes or UTF-16 units.
  std::int32_t l = 0;
  // The first character of r, for the platform; valid while the holder lives.
  const Char* p = nullptr;

  c_text_holder() = default;
  c_text_holder(c_text_holder&& other) noexcept
      : r(std::move(other.r)), l(std::exchange(other.l, 0)), p(std::exchange(other.p, nullptr)) {}
  c_text_holder& operator=(c_text_holder&& other) noexcept {
    r = std::move(other.r);
    l = std::exchange(other.l, 0);
    p = std::exchange(other.p, nullptr);
    return *this;
  }
};

using aansi = c_text_holder<char>;
using awide = c_text_holder<char16_t>;

}  // namespace winapi::strings
