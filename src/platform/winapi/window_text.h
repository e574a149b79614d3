#pragma once
// Reading and writing the text of a window or control as UTF-8.

#include <string>
#include <string_view>

#include "platform/user/types.h"

namespace winapi::strings {

std::string get_text(user::HWND handle);
void set_text(user::HWND handle, std::string_view text);

}  // namespace winapi::strings
