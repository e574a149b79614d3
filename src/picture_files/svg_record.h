#pragma once
// How an SVG document carries its record: a <title> with the title and a
// <metadata> element whose content is the record, as the first children of
// the document's <svg> element.

#include <optional>
#include <string>
#include <string_view>

#include "picture_files/picture_record.h"

namespace picture_files {

// The two elements, to follow the <svg> start tag.
std::string svg_record_elements(const picture_record& record);

// What the start of a document holds of a record: whether it has the element,
// and its text when the element is whole and well formed.
struct svg_record_found {
  bool element = false;
  std::optional<std::string> text;
};
svg_record_found find_svg_record(std::string_view head);

// The part of a document at whose end a record is whole, when it has one.
inline constexpr std::string_view svg_record_end = "</metadata>";

}  // namespace picture_files
