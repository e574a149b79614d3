/*
 * Turns UTF-16 units into code points and code points into UTF-8, one character at a time through
 * fontconfig's converters.
 */
#include "platform/gdi/utf16_text.h"

#include <fontconfig/fontconfig.h>

#include <bit>

namespace gdi {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

bool is_surrogate(FcChar32 code_point) {
  return code_point >= 0xD800 && code_point <= 0xDFFF;
}

}  // namespace

std::u32string code_points(const char16_t* units, int count) {
  constexpr FcEndian native =
      std::endian::native == std::endian::little ? FcEndianLittle : FcEndianBig;
  const auto* bytes = reinterpret_cast<const FcChar8*>(units);
  // Counted in bytes, as fontconfig takes it: the pair D83D DE00 starts as 4 and is used up in one
  // step.
  int left = count * 2;
  std::u32string decoded;
  while (left > 0) {
    FcChar32 code_point = 0;
    int used = FcUtf16ToUcs4(bytes, native, &code_point, left);
    if (used <= 0) {  // a high surrogate without its partner
      used = 2;
      code_point = replacement_character;
    }
    // A low surrogate on its own decodes as itself with two bytes used, so it is caught here and
    // not in the branch above.
    decoded.push_back(is_surrogate(code_point) ? replacement_character : code_point);
    bytes += used;
    left -= used;
  }
  return decoded;
}

std::string to_utf8(std::u32string_view code_points) {
  std::string encoded;
  FcChar8 buffer[FC_UTF8_MAX_LEN];
  for (char32_t code_point : code_points) {
    const int length = FcUcs4ToUtf8(code_point, buffer);
    encoded.append(reinterpret_cast<const char*>(buffer), length);
  }
  return encoded;
}

}  // namespace gdi
