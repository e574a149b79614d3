#include "platform/winapi_drawing/code_pages.h"

#include <climits>
#include <cstddef>

namespace code_pages {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

// One character read from the front of a text: a well-formed sequence, or
// the maximal ill-formed subpart found there (always at least one unit).
struct decoded {
  char32_t code_point;
  std::size_t length;
  bool valid;
};

decoded invalid(std::size_t length) {
  return {replacement_character, length, false};
}

// The well-formed sequences are those of the Unicode standard: no overlong
// forms, no surrogates, nothing above U+10FFFF. The lead byte fixes the
// length and the range of the second byte.
decoded decode_utf8(const unsigned char* bytes, std::size_t size) {
  const unsigned lead = bytes[0];
  if (lead < 0x80) {
    return {lead, 1, true};
  }
  std::size_t length;
  char32_t code_point;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0F;
    low = lead == 0xE0 ? 0xA0 : low;
    high = lead == 0xED ? 0x9F : high;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07;
    low = lead == 0xF0 ? 0x90 : low;
    high = lead == 0xF4 ? 0x8F : high;
  } else {
    return invalid(1);
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= size || bytes[i] < low || bytes[i] > high) {
      return invalid(i);
    }
    code_point = code_point << 6 | (bytes[i] & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {code_point, length, true};
}

bool is_high_surrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool is_low_surrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

decoded decode_utf16(const char16_t* units, std::size_t size) {
  const char16_t first = units[0];
  if (!is_high_surrogate(first) && !is_low_surrogate(first)) {
    return {first, 1, true};
  }
  if (is_high_surrogate(first) && size > 1 && is_low_surrogate(units[1])) {
    return {0x10000 + (char32_t{first} - 0xD800) * 0x400 + (char32_t{units[1]} - 0xDC00), 2, true};
  }
  return invalid(1);
}

// Counts what is produced and, unless only the length is asked for, writes
// it while there is room.
template <class Unit>
class output {
 public:
  output(Unit* out, int capacity) : out_(out), capacity_(capacity) {}

  bool measuring() const { return capacity_ == 0; }

  // False when the output is full or the count leaves the int range.
  bool put(Unit unit) {
    if (written_ == INT_MAX || (!measuring() && written_ >= capacity_)) {
      return false;
    }
    if (!measuring()) {
      out_[written_] = unit;
    }
    ++written_;
    return true;
  }

  int written() const { return written_; }

 private:
  Unit* out_;
  int capacity_;
  int written_ = 0;
};

bool put_utf16(output<char16_t>& out, char32_t code_point) {
  if (code_point < 0x10000) {
    return out.put(static_cast<char16_t>(code_point));
  }
  const char32_t offset = code_point - 0x10000;
  return out.put(static_cast<char16_t>(0xD800 + (offset >> 10))) &&
         out.put(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

bool put_utf8(output<char>& out, char32_t code_point) {
  auto put = [&out](char32_t byte) { return out.put(static_cast<char>(byte)); };
  if (code_point < 0x80) {
    return put(code_point);
  }
  if (code_point < 0x800) {
    return put(0xC0 | code_point >> 6) && put(0x80 | (code_point & 0x3F));
  }
  if (code_point < 0x10000) {
    return put(0xE0 | code_point >> 12) && put(0x80 | (code_point >> 6 & 0x3F)) &&
           put(0x80 | (code_point & 0x3F));
  }
  return put(0xF0 | code_point >> 18) && put(0x80 | (code_point >> 12 & 0x3F)) &&
         put(0x80 | (code_point >> 6 & 0x3F)) && put(0x80 | (code_point & 0x3F));
}

// Decodes all of the input and encodes it into out; 0 on any failure.
template <class In, class Unit, class Decode, class Encode>
int convert(const In* in, std::size_t size, bool strict, output<Unit>& out, Decode decode,
            Encode encode) {
  for (std::size_t at = 0; at < size;) {
    const decoded next = decode(in + at, size - at);
    if ((strict && !next.valid) || !encode(out, next.code_point)) {
      return 0;
    }
    at += next.length;
  }
  return out.written();
}

template <class Unit>
bool is_valid_call(unsigned code_page, unsigned flags, unsigned allowed_flags, const void* in,
                   int count, const Unit* out, int out_count) {
  return code_page == CP_UTF8 && (flags & ~allowed_flags) == 0 && in && count >= -1 && count != 0 &&
         out_count >= 0 && (out_count == 0 || out);
}

template <class Unit>
std::size_t length_with_terminator(const Unit* text) {
  std::size_t length = 0;
  while (text[length] != Unit{}) {
    ++length;
  }
  return length + 1;
}

}  // namespace

int MultiByteToWideChar(unsigned code_page, unsigned flags, const char* bytes, int count,
                        char16_t* out, int out_count) {
  if (!is_valid_call(code_page, flags, MB_ERR_INVALID_CHARS, bytes, count, out, out_count)) {
    return 0;
  }
  const auto* input = reinterpret_cast<const unsigned char*>(bytes);
  const std::size_t size =
      count == -1 ? length_with_terminator(input) : static_cast<std::size_t>(count);
  output<char16_t> units(out, out_count);
  return convert(input, size, (flags & MB_ERR_INVALID_CHARS) != 0, units, decode_utf8, put_utf16);
}

int WideCharToMultiByte(unsigned code_page, unsigned flags, const char16_t* units, int count,
                        char* out, int out_count, const char* default_char, bool* used_default) {
  if (!is_valid_call(code_page, flags, WC_ERR_INVALID_CHARS, units, count, out, out_count) ||
      default_char || used_default) {
    return 0;
  }
  const std::size_t size =
      count == -1 ? length_with_terminator(units) : static_cast<std::size_t>(count);
  output<char> bytes(out, out_count);
  return convert(units, size, (flags & WC_ERR_INVALID_CHARS) != 0, bytes, decode_utf16, put_utf8);
}

}  // namespace code_pages
