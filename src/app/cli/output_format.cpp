#include "app/cli/output_format.h"

#include <algorithm>
#include <cctype>

#include "app/options/arguments.h"

namespace cli {
namespace {

using picture_files::picture_format;

constexpr const char* formats = "the formats are png and svg";

picture_format named_format(const std::string& name) {
  if (name == "png") {
    return picture_format::png;
  }
  if (name == "svg") {
    return picture_format::svg;
  }
  throw command_options::usage_error("--format: " + name + ": " + formats);
}

std::string lower_extension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return "";
  }
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

picture_format output_format_of(const std::string& out, const std::optional<std::string>& format) {
  if (out == "-") {
    return format ? named_format(*format) : picture_format::png;
  }
  const std::string extension = lower_extension(out);
  if (extension != "png" && extension != "svg") {
    throw command_options::usage_error(
        "--out: " + out + ": FILE.png or FILE.svg, or - for standard output; " + formats);
  }
  const picture_format named = named_format(extension);
  if (format && named_format(*format) != named) {
    throw command_options::usage_error("--format " + *format + " contradicts --out " + out);
  }
  return named;
}

}  // namespace cli
