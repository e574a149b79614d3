/*
 * Picks the output format from a path by comparing its lower-cased extension with the known names.
 */
#include "picture_files/picture_format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace picture_files {
namespace {

// Only a dot after the last slash counts, so "v1.2/plot" has no extension, while
// "v1.2/plot.old.PNG" gives "png". The cast to unsigned char keeps bytes above 0x7F within what
// tolower accepts.
std::string lower_extension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return "";
  }
  std::string extension(path.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

std::optional<picture_format> format_named_by(std::string_view path) {
  const std::string extension = lower_extension(path);
  if (extension == "png") {
    return picture_format::png;
  }
  if (extension == "svg") {
    return picture_format::svg;
  }
  return std::nullopt;
}

}  // namespace picture_files
