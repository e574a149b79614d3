#pragma once
// Which format render writes: by the extension of --out, or by --format for standard output.

#include <optional>
#include <string>

#include "picture_files/picture_format.h"

namespace cli {

// FILE.png and FILE.svg (the extension in any case) name their format; "-" is standard output,
// in the format given, or PNG. Any other name, a format other than png and svg, or one that
// contradicts the name, is a usage error that names the formats.
picture_files::picture_format output_format_of(const std::string& out,
                                               const std::optional<std::string>& format);

}  // namespace cli
