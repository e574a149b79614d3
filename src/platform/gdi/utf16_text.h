#pragma once
// The UTF-16 texts that the wide operations take, as code points.

#include <string>
#include <string_view>

namespace gdi {

// A lone surrogate becomes U+FFFD.
std::u32string code_points(const char16_t* units, int count);

std::string to_utf8(std::u32string_view code_points);

}  // namespace gdi
