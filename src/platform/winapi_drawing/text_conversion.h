#pragma once
// The one place where the program's UTF-8 texts meet the platform: narrow
// copies for the "A" operations, UTF-16 copies for the "W" operations.

#include <string_view>

#include "platform/winapi_drawing/text_holders.h"

namespace winapi::strings {

// The bytes unchanged: the narrow operations receive UTF-8.
aansi to_ansi(std::string_view text);

// The UTF-16 form; malformed UTF-8 is handled as the code-page conversion
// does by default. The text need not be NUL-terminated.
awide to_wide(std::string_view text);

}  // namespace winapi::strings
