#include "platform/gdi/sized_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>

#include "platform/gdi/freetype_library.h"

namespace gdi {
namespace {

constexpr int default_character_height = 12;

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

int ascent_rows(FT_Face face) {
  return ceil_pixels(face->size->metrics.ascender);
}
int descent_rows(FT_Face face) {
  return -floor_pixels(face->size->metrics.descender);
}

bool set_em(FT_Face face, FT_F26Dot6 em) {
  FT_Size_RequestRec request{};
  request.type = FT_SIZE_REQUEST_TYPE_NOMINAL;
  request.height = em;
  return FT_Request_Size(face, &request) == 0;
}

// The cell as FreeType reports it grows with the em, in steps that may skip
// a height, so this takes the largest em, in 64ths of a pixel, whose cell is
// no higher than asked; the caller makes up the difference. An em of one
// pixel is the least, however high its cell.
bool fit_em_to_cell(FT_Face face, int cell) {
  constexpr FT_F26Dot6 one_pixel = 64;
  FT_F26Dot6 fits = one_pixel;
  FT_F26Dot6 too_large = FT_F26Dot6{4} * cell * one_pixel;  // beyond any face
  while (too_large - fits > 1) {
    const FT_F26Dot6 middle = fits + (too_large - fits) / 2;
    if (!set_em(face, middle)) {
      return false;
    }
    if (ascent_rows(face) + descent_rows(face) <= cell) {
      fits = middle;
    } else {
      too_large = middle;
    }
  }
  return set_em(face, fits);
}

// A positive height, or a character height for a face that only stands in for
// the one named: the stand-in's proportions differ, and the layout counts on
// cells of the height asked for. None: the face's own cell at its em.
int wanted_cell(int height, bool substitute) {
  return height > 0 ? height : substitute ? -height : 0;
}

bool set_size(FT_Face face, int height, int cell) {
  if (cell > 0) {
    return fit_em_to_cell(face, cell);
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
  const unsigned char* top_row =
      bitmap.pitch < 0 ? bitmap.buffer - static_cast<std::ptrdiff_t>(image.rows - 1) * bitmap.pitch
                       : bitmap.buffer;
  const unsigned gray_levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
  for (int r = 0; r < image.rows; ++r) {
    const unsigned char* source = top_row + static_cast<std::ptrdiff_t>(r) * bitmap.pitch;
    std::uint8_t* target = image.coverage.data() + static_cast<std::size_t>(r) * image.width;
    for (int c = 0; c < image.width; ++c) {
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
  const int cell = wanted_cell(height, match.substitute);
  if (!set_size(face, height, cell)) {
    FT_Done_Face(face);
    return nullptr;
  }
  set_transform(face, match.transform);
  return std::unique_ptr<sized_face>(new sized_face(face, match, cell));
}

sized_face::sized_face(FT_Face face, const font_match& match, int cell)
    : face_(face),
      match_(match),
      embolden_(match.embolden),
      ascent_(cell > 0 ? std::min(ascent_rows(face), cell) : ascent_rows(face)),
      descent_(cell > 0 ? cell - ascent_ : descent_rows(face)) {
  const FT_Fixed y_scale = face->size->metrics.y_scale;
  const FT_Pos centre = -FT_MulFix(face->underline_position, y_scale);
  const FT_Pos thickness = FT_MulFix(face->underline_thickness, y_scale);
  underline_rows_ = std::clamp(round_pixels(thickness), 1, std::max(descent_, 1));
  underline_top_ =
      std::clamp(round_pixels(centre - thickness / 2), 0, std::max(descent_ - underline_rows_, 0));
}

// The scale from font units to 26.6 pixels, applied to the em.
double sized_face::em() const {
  return static_cast<double>(FT_MulFix(face_->units_per_EM, face_->size->metrics.y_scale)) / 64.0;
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
  if (embolden_) {
    FT_GlyphSlot_Embolden(slot);
  }
  image.advance = round_pixels(slot->advance.x);
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    return image;
  }
  image.left = slot->bitmap_left;
  image.top = slot->bitmap_top;
  copy_coverage(slot->bitmap, image);
  return image;
}

}  // namespace gdi
