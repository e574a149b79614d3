#pragma once
// The formats a picture is written in.

#include <optional>
#include <string_view>

namespace picture_files {

enum class picture_format { png, svg };

// The format that a file name's extension names, in any case ("a.PNG", "b.svg");
// nothing for any other name.
std::optional<picture_format> format_named_by(std::string_view path);

}  // namespace picture_files
