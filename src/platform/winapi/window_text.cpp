#include "platform/winapi/window_text.h"

#include <memory>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi_drawing/checked_count.h"
#include "platform/winapi_drawing/code_pages.h"
#include "platform/winapi_drawing/text_conversion.h"

namespace winapi::strings {

// One message for the length, one for the units, then one conversion call
// for the UTF-8 length and one to convert.
std::string get_text(user::HWND handle) {
  const auto length =
      static_cast<std::int32_t>(user::SendMessageW(handle, user::WM_GETTEXTLENGTH, 0, 0));
  if (length <= 0) {
    return {};
  }
  const std::int32_t capacity = count_with_terminator(length);
  const auto units = std::make_unique_for_overwrite<char16_t[]>(capacity);
  const auto copied = static_cast<int>(
      user::SendMessageW(handle, user::WM_GETTEXT, static_cast<user::WPARAM>(capacity),
                         reinterpret_cast<user::LPARAM>(units.get())));
  const int bytes = code_pages::WideCharToMultiByte(code_pages::CP_UTF8, 0, units.get(), copied,
                                                    nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(bytes), '\0');
  const int written = code_pages::WideCharToMultiByte(code_pages::CP_UTF8, 0, units.get(), copied,
                                                      text.data(), bytes, nullptr, nullptr);
  text.resize(static_cast<std::size_t>(written));
  return text;
}

void set_text(user::HWND handle, std::string_view text) {
  const awide wide = to_wide(text);
  user::SendMessageW(handle, user::WM_SETTEXT, 0, reinterpret_cast<user::LPARAM>(wide.p));
}

}  // namespace winapi::strings
