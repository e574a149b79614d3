#pragma once
// One font file's face at one size, with the glyphs it has rendered so far:
// the same labels are drawn again at every redraw, so each glyph is
// rasterised once per font.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gdi/font_match.h"

struct FT_FaceRec_;

namespace gdi {

struct glyph_image {
  int left = 0;  // from the pen position to the image's first column
  int top = 0;   // from the baseline up to the image's first row
  int width = 0;
  int rows = 0;
  int advance = 0;                     // pixels the pen moves on
  std::vector<std::uint8_t> coverage;  // rows x width, 0 (none) to 255 (full)
};

class sized_face {
 public:
  // height as fonts are asked for: -n gives characters n pixels high (the
  // face's own em), or a cell n pixels high when the face stands in for
  // another; n a cell n pixels high; 0 the default size. Null when the file
  // cannot be opened at that size.
  static std::unique_ptr<sized_face> open(const font_match& match, int height);

  sized_face(const sized_face&) = delete;
  sized_face& operator=(const sized_face&) = delete;
  ~sized_face();

  // The installed face this one was opened from, and its em in pixels.
  const font_match& match() const { return match_; }
  double em() const;

  // The text cell: ascent rows above the baseline, the rest below it.
  int ascent() const { return ascent_; }
  int cell_height() const { return ascent_ + descent_; }

  // The underline, in rows below the baseline, kept inside the cell.
  int underline_top() const { return underline_top_; }
  int underline_rows() const { return underline_rows_; }

  // Rendered on first use; the reference stays valid as long as the face.
  const glyph_image& glyph(char32_t code_point);

 private:
  sized_face(FT_FaceRec_* face, const font_match& match, int cell);  // cell 0: the face's own
  glyph_image render(char32_t code_point) const;

  FT_FaceRec_* face_;
  font_match match_;
  bool embolden_;
  int ascent_;
  int descent_;
  int underline_top_;
  int underline_rows_;
  std::unordered_map<char32_t, glyph_image> glyphs_;
};

}  // namespace gdi
