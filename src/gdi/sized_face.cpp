/*
 * Turns code points into 8-bit coverage images through one FreeType face fixed at one height.
 * Opening sizes the face before constructing the object, because the constructor takes ascent,
 * descent and underline rows from the scaled metrics. A glyph is rendered on its first request and
 * afterwards served from the cache; its pixels are copied out because the next load overwrites the
 * face's glyph slot.
 */
#include "gdi/sized_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>

#include "gdi/freetype_library.h"

namespace gdi {
namespace {

constexpr int default_character_height = 12;

// FreeType's 26.6 units hold 64 to a pixel; the shift rounds towards minus infinity, so a
// descender of -200 gives -4 and thus a descent of 4.
int floor_pixels(FT_Pos value) {
  return static_cast<int>(value >> 6);
}
int ceil_pixels(FT_Pos value) {
  return static_cast<int>((value + 63) >> 6);
}
int round_pixels(FT_Pos value) {
  return static_cast<int>((value + 32) >> 6);
}

FT_Fixed to_fixed(double value) {
  return static_cast<FT_Fixed>(std::lround(value * 65536.0));
}

// A positive height is that of the whole cell, ascender to descender; a negative one is the
// character height, without its sign; zero takes the default character height.
bool set_size(FT_Face face, int height) {
  if (height > 0) {
    FT_Size_RequestRec cell{};
    cell.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
    cell.height = static_cast<FT_Long>(height) << 6;
    return FT_Request_Size(face, &cell) == 0;
  }
  const int character_height = height < 0 ? -height : default_character_height;
  return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(character_height)) == 0;
}

void set_transform(FT_Face face, const std::array<double, 4>& transform) {
  if (transform == std::array<double, 4>{1, 0, 0, 1}) {
    return;
  }
  FT_Matrix matrix{to_fixed(transform[0]), to_fixed(transform[1]), to_fixed(transform[2]),
                   to_fixed(transform[3])};
  FT_Set_Transform(face, &matrix, nullptr);
}

// Gray bitmaps copy as they are, one-bit ones become 0 or 255.
void copy_coverage(const FT_Bitmap& bitmap, glyph_image& image) {
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
    return;
  }
  image.width = static_cast<int>(bitmap.width);
  image.rows = static_cast<int>(bitmap.rows);
  image.coverage.resize(static_cast<std::size_t>(image.width) * image.rows);
  // A negative pitch means the buffer begins with the bottom row; starting at the last row in
  // memory and adding the pitch still walks down the picture.
  const unsigned char* top_row =
      bitmap.pitch < 0 ? bitmap.buffer - static_cast<std::ptrdiff_t>(image.rows - 1) * bitmap.pitch
                       : bitmap.buffer;
  const unsigned gray_levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
  for (int r = 0; r < image.rows; ++r) {
    const unsigned char* source = top_row + static_cast<std::ptrdiff_t>(r) * bitmap.pitch;
    std::uint8_t* target = image.coverage.data() + static_cast<std::size_t>(r) * image.width;
    for (int c = 0; c < image.width; ++c) {
      // One-bit pixels are packed from the high bit down: column 10 is bit 5 of byte 1.
      target[c] = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                      ? ((source[c >> 3] >> (7 - (c & 7))) & 1) * 255
                      : static_cast<std::uint8_t>(source[c] * 255 / gray_levels);
    }
  }
}

}  // namespace

std::unique_ptr<sized_face> sized_face::open(const font_match& match, int height) {
  FT_Library library = freetype_library();
  FT_Face face = nullptr;
  if (!library || FT_New_Face(library, match.file.c_str(), match.index, &face) != 0) {
    return nullptr;
  }
  if (!set_size(face, height)) {
    FT_Done_Face(face);
    return nullptr;
  }
  set_transform(face, match.transform);
  return std::unique_ptr<sized_face>(new sized_face(face, match.embolden));
}

sized_face::sized_face(FT_Face face, bool embolden)
    : face_(face),
      embolden_(embolden),
      ascent_(ceil_pixels(face->size->metrics.ascender)),
      descent_(-floor_pixels(face->size->metrics.descender)) {
  const FT_Fixed y_scale = face->size->metrics.y_scale;
  const FT_Pos centre = -FT_MulFix(face->underline_position, y_scale);
  const FT_Pos thickness = FT_MulFix(face->underline_thickness, y_scale);
  // The upper bound is at least 1, so clamp's range stays valid for a face without descent;
  // otherwise the underline is kept within the descent rows.
  underline_rows_ = std::clamp(round_pixels(thickness), 1, std::max(descent_, 1));
  underline_top_ =
      std::clamp(round_pixels(centre - thickness / 2), 0, std::max(descent_ - underline_rows_, 0));
}

sized_face::~sized_face() {
  FT_Done_Face(face_);
}

const glyph_image& sized_face::glyph(char32_t code_point) {
  auto found = glyphs_.find(code_point);
  if (found == glyphs_.end()) {
    found = glyphs_.emplace(code_point, render(code_point)).first;
  }
  return found->second;
}

// A character the face lacks gets the face's missing-glyph box.
glyph_image sized_face::render(char32_t code_point) const {
  glyph_image image;
  FT_GlyphSlot slot = face_->glyph;
  if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, code_point), FT_LOAD_DEFAULT) != 0) {
    return image;
  }
  // Emboldening must come before the advance is read and the outline rendered, since it changes
  // both.
  if (embolden_) {
    FT_GlyphSlot_Embolden(slot);
  }
  image.advance = round_pixels(slot->advance.x);
  // When rendering fails, the image keeps its advance but has no pixels.
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    return image;
  }
  image.left = slot->bitmap_left;
  image.top = slot->bitmap_top;
  copy_coverage(slot->bitmap, image);
  return image;
}

}  // namespace gdi
