#include "platform/gdi/freetype_font.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/gdi/handle_registry.h"
#include "platform/gdi/missing_font.h"
#include "platform/gdi/utf16_text.h"

namespace gdi {
namespace {

// Larger requests are refused rather than rasterised.
constexpr int max_height = 4096;

int length_of(LPCWSTR text) {
  int length = 0;
  while (text[length] != u'\0') {
    ++length;
  }
  return length;
}

std::string family_of(LPCWSTR face_name) {
  return face_name ? to_utf8(code_points(face_name, length_of(face_name))) : std::string();
}

// A request without a weight gets the normal one.
int open_type_weight(int weight) {
  return weight == FW_DONTCARE ? FW_NORMAL : std::clamp(weight, 1, 1000);
}

// Without a stated pitch the faces are matched as fixed-pitch: the faces this
// system names are console faces, and a proportional stand-in would break
// the even columns of its labels.
bool wants_fixed_pitch(DWORD pitch_and_family) {
  return (pitch_and_family & 3) != VARIABLE_PITCH;
}

}  // namespace

freetype_font::freetype_font(font_request request, int height, bool underline,
                             const LOGFONTW& description)
    : request_(std::move(request)),
      height_(height),
      underline_(underline),
      description_(description) {}

freetype_font* freetype_font::stock() {
  static freetype_font* const standard = [] {  // never destroyed
    font_request request;
    request.monospaced = true;
    return new freetype_font(std::move(request), 0, false, LOGFONTW{});
  }();
  return standard;
}

sized_face* freetype_font::face() {
  if (!looked_up_) {
    looked_up_ = true;
    if (std::optional<font_match> match = match_font(request_)) {
      face_ = sized_face::open(*match, height_);
    } else {
      report_missing_font(request_.family);
    }
  }
  return face_.get();
}

namespace {

// The face name as it was given, cut to the record's size.
void copy_face_name(LPCWSTR face_name, WCHAR (&out)[LF_FACESIZE]) {
  const int length = face_name ? std::min(length_of(face_name), LF_FACESIZE - 1) : 0;
  std::copy(face_name, face_name + length, out);
  out[length] = u'\0';
}

LOGFONTW description_of(int height, int weight, DWORD italic, DWORD underline, DWORD charset,
                        DWORD pitch_and_family, LPCWSTR face_name) {
  LOGFONTW description{.lfHeight = height,
                       .lfWidth = 0,
                       .lfEscapement = 0,
                       .lfOrientation = 0,
                       .lfWeight = weight,
                       .lfItalic = static_cast<BYTE>(italic != 0),
                       .lfUnderline = static_cast<BYTE>(underline != 0),
                       .lfStrikeOut = 0,
                       .lfCharSet = static_cast<BYTE>(charset),
                       .lfOutPrecision = 0,
                       .lfClipPrecision = 0,
                       .lfQuality = 0,
                       .lfPitchAndFamily = static_cast<BYTE>(pitch_and_family),
                       .lfFaceName = {}};
  copy_face_name(face_name, description.lfFaceName);
  return description;
}

}  // namespace

// Width, escapement, orientation, strike-out, precision and quality are
// accepted and have no effect.
HFONT CreateFontW(int height, int, int, int, int weight, DWORD italic, DWORD underline, DWORD,
                  DWORD charset, DWORD, DWORD, DWORD, DWORD pitch_and_family, LPCWSTR face_name) {
  if (height < -max_height || height > max_height || weight < 0) {
    return nullptr;
  }
  font_request request{.family = family_of(face_name),
                       .weight = open_type_weight(weight),
                       .italic = italic != 0,
                       .monospaced = wants_fixed_pitch(pitch_and_family),
                       .cyrillic = charset == RUSSIAN_CHARSET};
  auto* font = new freetype_font(
      std::move(request), height, underline != 0,
      description_of(height, weight, italic, underline, charset, pitch_and_family, face_name));
  track_object(font);
  return font;
}

}  // namespace gdi
