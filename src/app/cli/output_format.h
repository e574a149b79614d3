#pragma once
// Which format render writes: by the extension of --out, or by --format for standard output.

#include <optional>
#include <string>

namespace cli {

enum class output_format { png, svg };

// FILE.png and FILE.svg (the extension in any case) name their format; "-" is standard output,
// in the format given, or PNG. Any other name, a format other than png and svg, or one that
// contradicts the name, is a usage error that names the formats.
output_format output_format_of(const std::string& out, const std::optional<std::string>& format);

}  // namespace cli
