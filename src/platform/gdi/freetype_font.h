#pragma once
// A logical font: what was asked for. The face that stands in for it is
// looked up and opened when text is first drawn or measured with it.

#include <memory>

#include "platform/gdi/font_description.h"
#include "platform/gdi/font_match.h"
#include "platform/gdi/sized_face.h"
#include "platform/gdi/types.h"

namespace gdi {

class freetype_font final : public font_object {
 public:
  // description is what the font was created with, to be read back.
  freetype_font(font_request request, int height, bool underline, const LOGFONTW& description);

  // The font of a fresh context: the default monospaced face at the default size.
  static freetype_font* stock();

  const font_request& request() const { return request_; }
  bool underline() const { return underline_; }
  const LOGFONTW& description() const { return description_; }

  // Null when no installed face can stand in; the lookup is not repeated.
  sized_face* face();

 private:
  font_request request_;
  int height_;
  bool underline_;
  LOGFONTW description_;
  bool looked_up_ = false;
  std::unique_ptr<sized_face> face_;
};

}  // namespace gdi
