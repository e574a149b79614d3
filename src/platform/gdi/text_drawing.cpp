/*
 * Draws one line of text in two passes over its glyphs: the first sums the advances, since the
 * background must be filled to the full width before a glyph is blended, and the second moves a
 * pen along the baseline. The cell cut to the view serves as the clip for background, glyphs and
 * underline alike, which keeps the direct pixel writes in bounds.
 */
#include "platform/gdi/text_drawing.h"

#include <vector>

#include "platform/gdi/pixel_rect.h"

namespace gdi {
namespace {

std::uint32_t channel(std::uint32_t pixel, int shift) {
  return pixel >> shift & 0xFF;
}

// under + (over - under) * coverage / 255, per colour channel, rounded.
std::uint32_t blend(std::uint32_t under, std::uint32_t over, std::uint32_t coverage) {
  // Adding 127 rounds to nearest: 200 under 100 at coverage 64 gives 44600 + 127, and divided by
  // 255 that is 175, where plain truncation would give 174.
  std::uint32_t mixed = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t value =
        (channel(under, shift) * (255 - coverage) + channel(over, shift) * coverage + 127) / 255;
    mixed |= value << shift;
  }
  return mixed;
}

void blend_glyph(const pixel_view& view, const pixel_rect& clip, const glyph_image& glyph,
                 std::int64_t left, std::int64_t top, std::uint32_t color) {
  const pixel_rect area = intersection(clip, {left, top, left + glyph.width, top + glyph.rows});
  for (std::int64_t y = area.top; y < area.bottom; ++y) {
    std::uint32_t* row = view.row(static_cast<int>(y));
    // Offsets count from the glyph's own corner, not the clipped one, so cut-off rows and columns
    // are skipped rather than shifted.
    const std::uint8_t* coverage =
        glyph.coverage.data() + static_cast<std::size_t>(y - top) * glyph.width;
    for (std::int64_t x = area.left; x < area.right; ++x) {
      const std::uint8_t amount = coverage[x - left];
      if (amount != 0) {
        row[x] = blend(row[x], color, amount);
      }
    }
  }
}

}  // namespace

void draw_text(const pixel_view& view, sized_face& face, std::int64_t x, std::int64_t y,
               std::u32string_view text, const text_style& style) {
  // Pointers suffice, because glyph references stay valid while the face lives, even as later
  // characters add to its cache.
  std::vector<const glyph_image*> glyphs;
  glyphs.reserve(text.size());
  std::int64_t width = 0;
  for (char32_t code_point : text) {
    glyphs.push_back(&face.glyph(code_point));
    width += glyphs.back()->advance;
  }
  const pixel_rect cell{x, y, x + width, y + face.cell_height()};
  const pixel_rect clip = intersection(cell, bounds(view));
  if (clip.empty()) {
    return;
  }
  fill_rect(view, clip, style.background);
  const std::int64_t baseline = y + face.ascent();
  std::int64_t pen = x;
  for (const glyph_image* glyph : glyphs) {
    blend_glyph(view, clip, *glyph, pen + glyph->left, baseline - glyph->top, style.text);
    pen += glyph->advance;
  }
  if (style.underline) {
    const std::int64_t top = baseline + face.underline_top();
    fill_rect(view, intersection(clip, {x, top, x + width, top + face.underline_rows()}),
              style.text);
  }
}

}  // namespace gdi
