#include "platform/winapi_drawing/text_conversion.h"

#include <algorithm>

#include "platform/winapi_drawing/checked_count.h"
#include "platform/winapi_drawing/code_pages.h"

namespace winapi::strings {

aansi to_ansi(std::string_view text) {
  aansi ansi;
  ansi.l = checked_count(text.size());
  ansi.r = std::make_unique_for_overwrite<char[]>(text.size() + 1);
  std::copy(text.begin(), text.end(), ansi.r.get());
  ansi.r[ansi.l] = '\0';
  ansi.p = ansi.r.get();
  return ansi;
}

// One call for the length, one to convert. The conversion writes no
// terminator of its own, as the input's length is given.
awide to_wide(std::string_view text) {
  const std::int32_t bytes = checked_count(text.size());
  const int units =
      code_pages::MultiByteToWideChar(code_pages::CP_UTF8, 0, text.data(), bytes, nullptr, 0);
  const std::int32_t capacity = count_with_terminator(units);
  awide wide;
  wide.r = std::make_unique_for_overwrite<char16_t[]>(capacity);
  wide.r[units] = u'\0';
  wide.p = wide.r.get();
  wide.l = code_pages::MultiByteToWideChar(code_pages::CP_UTF8, 0, text.data(), bytes, wide.r.get(),
                                           capacity);
  return wide;
}

}  // namespace winapi::strings
