/*
 * Turns a picture's text and view into lines of KEY=VALUE and back, and derives a title from the
 * text. Writing formats each field and escapes the text, so that no value can break its line.
 * Reading first splits the whole input into a map, then checks the version, parses every required
 * field and at last tests whether the values together make a picture; a failure at any step gives
 * nothing rather than a partial record. Since the reader looks fields up by key, it does not
 * depend on their order.
 */
#include "picture_files/picture_record.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <map>

#include "float_80/bits.h"
#include "platform/gdi/utf16_text.h"
#include "platform/winapi_drawing/text_conversion.h"

namespace picture_files {

namespace {

constexpr std::string_view version_key = "corvale-record";
constexpr std::string_view version = "1";
constexpr const char* hex_digits = "0123456789ABCDEF";

// A line feed must not pass, as it would end the record's line early, nor '%', as it would read
// back as the start of an escape. '=' may pass: the reader splits a line at its first one only.
bool is_written_as_is(unsigned char c) {
  return c >= 0x20 && c <= 0x7E && c != '%';
}

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (is_written_as_is(c)) {
      out += ch;
    } else {
      out += '%';
      // High half first: the byte 0xD1 gives digits 13 and 1, so "%D1".
      out += hex_digits[c >> 4];
      out += hex_digits[c & 0xF];
    }
  }
  return out;
}

// from_chars stops quietly at the first character that is no digit, so the end is compared too:
// "4G" would otherwise read as 4.
std::optional<unsigned> hex_value(std::string_view digits) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
  if (error != std::errc() || end != digits.end()) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // The '%' and its two digits need three characters from i on; a text ending in "%4" is
    // refused.
    const std::optional<unsigned> byte =
        text.size() - i >= 3 ? hex_value(text.substr(i + 1, 2)) : std::nullopt;
    if (!byte) {
      return std::nullopt;
    }
    out += static_cast<char>(*byte);
    // With the loop's own increment this passes all three characters of the escape.
    i += 2;
  }
  return out;
}

// "EEEE:MMMMMMMMMMMMMMMM d", as corvale-cli eval prints a value.
std::string number(f80 v) {
  const float_80::f80_bits bits = float_80::to_bits(v);
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%04X:%016" PRIX64 " %.21Lg", bits.sign_exponent,
                bits.significand, v);
  return buffer;
}

// The fields before the first blank; the decimal after it is for people.
std::optional<f80> read_number(std::string_view value) {
  value = value.substr(0, value.find(' '));
  // The exact length, 21, comes first because the fixed offsets below rely on it to stay inside
  // the view.
  if (value.size() != 4 + 1 + 16 || value[4] != ':') {
    return std::nullopt;
  }
  std::uint16_t sign_exponent = 0;
  std::uint64_t significand = 0;
  const char* const start = value.data();
  const auto [exponent_end, e1] = std::from_chars(start, start + 4, sign_exponent, 16);
  const auto [significand_end, e2] = std::from_chars(start + 5, start + 21, significand, 16);
  if (e1 != std::errc() || e2 != std::errc() || exponent_end != start + 4 ||
      significand_end != start + 21) {
    return std::nullopt;
  }
  return float_80::from_bits(sign_exponent, significand);
}

// The sign is accepted by from_chars, so "-5" parses and is turned away by the test against 1; a
// number too large for int comes back as an error.
std::optional<int> read_side(std::string_view digits) {
  int side = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), side);
  if (error != std::errc() || end != digits.end() || side < 1) {
    return std::nullopt;
  }
  return side;
}

std::optional<gdi::POINT> read_size(std::string_view value) {
  const std::size_t x = value.find('x');
  if (x == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<int> width = read_side(value.substr(0, x));
  const std::optional<int> height = read_side(value.substr(x + 1));
  if (!width || !height) {
    return std::nullopt;
  }
  return gdi::POINT{*width, *height};
}

// Each line's key and value; nothing when a line has no '=', a key comes twice
// or the text does not end its last line.
std::optional<std::map<std::string_view, std::string_view>> lines_of(std::string_view text) {
  // Keys and values are views into the caller's text, which must outlive the map.
  std::map<std::string_view, std::string_view> values;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::size_t equals = text.find('=');
    // A line without '=' finds one in a later line or npos; both lie beyond its end.
    if (end == std::string_view::npos || equals > end) {
      return std::nullopt;
    }
    if (!values.emplace(text.substr(0, equals), text.substr(equals + 1, end - equals - 1)).second) {
      return std::nullopt;
    }
    text.remove_prefix(end + 1);
  }
  return values;
}

// The comparisons also reject NaN, being false for it; isfinite is still needed to reject
// infinity.
bool has_a_picture(const picture_record& r) {
  const f80 ratio = r.ratio.value();
  return r.view.scale > 0 && std::isfinite(r.view.scale) && std::isfinite(r.view.shiftx) &&
         std::isfinite(r.view.shifty) && ratio >= 1 && std::isfinite(ratio);
}

}  // namespace

std::string record_text(const picture_record& record) {
  const plotwork::tdrawing_params& v = record.view;
  std::string text;
  const auto line = [&text](std::string_view key, const std::string& value) {
    text.append(key).append("=").append(value).append("\n");
  };
  line(version_key, std::string(version));
  line("size", std::to_string(v.buf_size.x) + "x" + std::to_string(v.buf_size.y));
  line("pixel-ratio", number(record.ratio.value()));
  line("scale", number(v.scale));
  line("center-x", number(v.shiftx));
  line("center-y", number(v.shifty));
  line("text", escaped(record.text));
  return text;
}

std::string title_of(const picture_record& record) {
  const winapi::strings::awide wide = winapi::strings::to_wide(record.text);
  std::u32string shown = gdi::code_points(wide.p, wide.l);
  // Replaced one for one after decoding, so a line feed or tab in the text leaves a single blank.
  for (char32_t& c : shown) {
    if (c < 0x20 || c == 0x7F) {
      c = U' ';
    }
  }
  return gdi::to_utf8(shown);
}

std::optional<picture_record> read_record_text(std::string_view text) {
  const auto values = lines_of(text);
  if (!values) {
    return std::nullopt;
  }
  const auto value = [&values](std::string_view key) -> std::optional<std::string_view> {
    const auto found = values->find(key);
    return found == values->end() ? std::nullopt : std::optional(found->second);
  };
  // An absent version compares unequal as well, so this refuses a text without the key.
  if (value(version_key) != version) {
    return std::nullopt;
  }
  const auto size = read_size(value("size").value_or(""));
  const auto ratio = read_number(value("pixel-ratio").value_or(""));
  const auto scale = read_number(value("scale").value_or(""));
  const auto x = read_number(value("center-x").value_or(""));
  const auto y = read_number(value("center-y").value_or(""));
  const auto shown = value("text");
  const auto unescaped_text = shown ? unescaped(*shown) : std::nullopt;
  if (!size || !ratio || !scale || !x || !y || !unescaped_text) {
    return std::nullopt;
  }
  picture_record record{
      .text = *unescaped_text, .view = {}, .ratio = plotwork::tpixel_ratio(*ratio)};
  record.view.buf_size = *size;
  record.view.scale = *scale;
  record.view.shiftx = *x;
  record.view.shifty = *y;
  // Tested last, since well-formed fields can still encode a zero scale or an infinite centre.
  if (!has_a_picture(record)) {
    return std::nullopt;
  }
  return record;
}

}  // namespace picture_files
