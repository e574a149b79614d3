/*
 * Settles the picture's format before render draws: the output name decides, and --format only
 * chooses for "-" or has to agree with the name.
 */
#include "app/cli/output_format.h"

#include "app/options/arguments.h"

namespace cli {
namespace {

using picture_files::picture_format;

constexpr const char* formats = "the formats are png and svg";

// The match is exact, so "PNG" is a usage error.
picture_format named_format(const std::string& name) {
  if (name == "png") {
    return picture_format::png;
  }
  if (name == "svg") {
    return picture_format::svg;
  }
  throw command_options::usage_error("--format: " + name + ": " + formats);
}

}  // namespace

picture_format output_format_of(const std::string& out, const std::optional<std::string>& format) {
  if (out == "-") {
    return format ? named_format(*format) : picture_format::png;
  }
  const std::optional<picture_format> by_name = picture_files::format_named_by(out);
  if (!by_name) {
    throw command_options::usage_error(
        "--out: " + out + ": FILE.png or FILE.svg, or - for standard output; " + formats);
  }
  const picture_format named = *by_name;
  // For a.png, "svg" contradicts the name, while "gif" is already refused inside named_format.
  if (format && named_format(*format) != named) {
    throw command_options::usage_error("--format " + *format + " contradicts --out " + out);
  }
  return named;
}

}  // namespace cli
