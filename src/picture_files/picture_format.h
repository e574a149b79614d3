#pragma once
// The formats a picture is written in.

namespace picture_files {

enum class picture_format { png, svg };

}  // namespace picture_files
