/*
 * Writes a picture's title and record as XML elements for an SVG and finds the record's text again
 * in such a document. Writing and reading mirror each other: the start tag, the newline after it
 * and the escaping must stay in step, or files already written can no longer be read.
 */
#include "picture_files/svg_record.h"

#include <utility>

namespace picture_files {

namespace {

// Matched byte for byte when reading, so a document whose tag was rewritten with other spacing or
// quotes counts as having no record.
constexpr std::string_view record_start = "<metadata id=\"corvale-record\">";

std::string xml_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The three references xml_escaped writes, and the two others XML predefines;
// nothing for any other.
std::optional<std::string> xml_unescaped(std::string_view text) {
  static constexpr std::pair<std::string_view, char> references[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  while (!text.empty()) {
    if (text.front() != '&') {
      out += text.front();
      text.remove_prefix(1);
      continue;
    }
    bool known = false;
    for (const auto& [reference, c] : references) {
      if (text.starts_with(reference)) {
        out += c;
        text.remove_prefix(reference.size());
        known = true;
        break;
      }
    }
    if (!known) {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

// With '<' escaped, neither the title nor the record can open or close a tag, so the search for
// the start tag cannot stop inside the title.
std::string svg_record_elements(const picture_record& record) {
  return "\n<title>" + xml_escaped(title_of(record)) + "</title>\n" + std::string(record_start) +
         "\n" + xml_escaped(record_text(record)) + std::string(svg_record_end);
}

svg_record_found find_svg_record(std::string_view head) {
  const std::size_t start = head.find(record_start);
  if (start == std::string_view::npos) {
    return {};
  }
  const std::size_t first = start + record_start.size();
  const std::size_t end = head.find(svg_record_end, first);
  if (end == std::string_view::npos) {
    // A start tag without an end is reported as an element without text, which read_record turns
    // into a damaged record rather than a missing one.
    return {.element = true, .text = std::nullopt};
  }
  std::string_view content = head.substr(first, end - first);
  // Drops just the one newline the writer adds, so a record that itself begins with a newline
  // keeps it.
  if (content.starts_with('\n')) {
    content.remove_prefix(1);
  }
  return {.element = true, .text = xml_unescaped(content)};
}

}  // namespace picture_files
