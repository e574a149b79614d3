/*
 * Draws text through the gdi calls onto canvases and checks the pixels left there, and checks the
 * font match_font picks by opening the matched file with fontconfig and FreeType. A text_picture
 * floods its canvas with a marker colour, selects the font it is given and sets both text colours;
 * after that, a pixel that differs from the marker counts as painted. The cell tests measure the
 * painted area on that basis and compare it with the height asked for or with metrics read from
 * the font file. Painted areas add up on one picture, so a separate measurement needs a fresh one.
 */
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "platform/gdi/font_match.h"
#include "platform/gdi/gdi.h"

namespace {

using gdi_test::canvas;

// Its red byte, 0xAB, lies below the red of both text colours (0xC8 and 0xEE), so no blend of ink
// and background can be mistaken for an unpainted pixel. Keep that true if the colours change.
constexpr std::uint32_t untouched = 0x00ABCDEF;
constexpr gdi::COLORREF background = gdi::RGB(238, 238, 204);
constexpr gdi::COLORREF ink = gdi::RGB(200, 0, 0);
// The two text colours again as canvas pixels, with red in bits 16 to 23: 238, 238, 204 becomes EE
// EE CC and 200, 0, 0 becomes C8 00 00. They must change together with the COLORREF values.
constexpr std::uint32_t background_word = 0x00EEEECC;
constexpr std::uint32_t ink_word = 0x00C80000;

// Has to describe the same face as console_font does, since console_cell_height predicts the
// height of text drawn with that font from this request.
gdi::font_request console_request() {
  gdi::font_request request;
  request.family = "Lucida Console";
  request.monospaced = true;
  request.cyrillic = true;
  return request;
}

// The font the grid labels use.
gdi::HFONT console_font(int height = -11, bool underline = false) {
  // A negative height asks for a character height, so -11 goes with console_cell_height(11). The
  // caller owns the handle; a text_picture takes it over and deletes it.
  return gdi::CreateFontW(height, 0, 0, 0, 0, 0, underline, 0, gdi::RUSSIAN_CHARSET, 0, 0, 0, 0,
                          u"Lucida Console");
}

// Reads the properties from the font file itself, so the tests don't depend on what the match says
// about it. The caller destroys the pattern, which is null if the file can't be read.
FcPattern* query_file(const gdi::font_match& match) {
  int faces = 0;
  return FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(match.file.c_str()), match.index, nullptr,
                         &faces);
}

int query_integer(const gdi::font_match& match, const char* property) {
  FcPattern* pattern = query_file(match);
  // Stays -1 when the file can't be read or holds no such integer property, because a failed
  // lookup leaves the value alone.
  int value = -1;
  if (pattern) {
    FcPatternGetInteger(pattern, property, 0, &value);
    FcPatternDestroy(pattern);
  }
  return value;
}

// The font file opened on its own, at a character height.
class freetype_face {
 public:
  // If the file can't be opened, face_ stays null, and has_glyph and cell_height must not be
  // called; get() lets a test check this first.
  freetype_face(const gdi::font_match& match, int character_height) {
    FT_Init_FreeType(&library_);
    FT_New_Face(library_, match.file.c_str(), match.index, &face_);
    if (face_) {
      // A width of 0 means the same as the height.
      FT_Set_Pixel_Sizes(face_, 0, character_height);
    }
  }
  ~freetype_face() {
    if (face_) {
      // The face goes before its library, because closing the library also destroys the faces
      // still open in it.
      FT_Done_Face(face_);
    }
    FT_Done_FreeType(library_);
  }
  // Index 0 is the glyph for missing characters, so it means the face lacks this one.
  bool has_glyph(char32_t code_point) const { return FT_Get_Char_Index(face_, code_point) != 0; }
  int cell_height() const {
    // Metrics are in 64ths of a pixel, and the descender is negative. Both ends round away from
    // the baseline: an ascender of 653 gives (653 + 63) >> 6 = 11, a descender of -150 gives -150
    // >> 6 = -3, and the cell is 14 pixels high.
    const FT_Size_Metrics& metrics = face_->size->metrics;
    return static_cast<int>((metrics.ascender + 63) >> 6) -
           static_cast<int>(metrics.descender >> 6);
  }
  FT_Face get() const { return face_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// The grid font's cell: the height asked for, unless the named face itself is
// installed and keeps its own.
int console_cell_height(int character_height) {
  const gdi::font_match match = *gdi::match_font(console_request());
  return match.substitute ? character_height : freetype_face(match, character_height).cell_height();
}

TEST(font_match, finds_a_monospaced_face_with_cyrillic_for_a_console_face_name) {
  const std::optional<gdi::font_match> match = gdi::match_font(console_request());
  ASSERT_TRUE(match.has_value());
  EXPECT_EQ(query_integer(*match, FC_SPACING), FC_MONO) << match->family;
  freetype_face face(*match, 11);
  // Stops the test here on a null face, which the glyph lookups below would dereference.
  ASSERT_NE(face.get(), nullptr) << match->file;
  EXPECT_TRUE(face.has_glyph(U'Ж')) << match->family;
  EXPECT_TRUE(face.has_glyph(U'я')) << match->family;
}

TEST(font_match, gives_weight_and_slant_as_asked_or_synthesised) {
  gdi::font_request bold = console_request();
  bold.weight = 800;
  const std::optional<gdi::font_match> bold_match = gdi::match_font(bold);
  ASSERT_TRUE(bold_match.has_value());
  // Either the file is bold already or the match asks for emboldening, so the test holds whether
  // or not a bold file is installed. The 800 asked for and FC_WEIGHT_BOLD are on different scales
  // and can't be compared directly.
  EXPECT_TRUE(query_integer(*bold_match, FC_WEIGHT) >= FC_WEIGHT_BOLD || bold_match->embolden)
      << bold_match->file;

  gdi::font_request italic = console_request();
  italic.italic = true;
  const std::optional<gdi::font_match> italic_match = gdi::match_font(italic);
  ASSERT_TRUE(italic_match.has_value());
  EXPECT_TRUE(query_integer(*italic_match, FC_SLANT) != FC_SLANT_ROMAN ||
              italic_match->transform[1] != 0)
      << italic_match->file;
}

TEST(font_match, tells_the_named_face_from_one_standing_in) {
  // The first two rows need DejaVu Sans Mono to be installed.
  const std::pair<std::string, bool> cases[] = {
      {"DejaVu Sans Mono", false},
      {"dejavu sans mono", false},  // family names compare without regard to case
      {"No Such Face", true},
      {"", false},  // no face named: the default one is no stand-in
  };
  for (const auto& [family, substitute] : cases) {
    gdi::font_request request = console_request();
    request.family = family;
    const std::optional<gdi::font_match> match = gdi::match_font(request);
    ASSERT_TRUE(match.has_value()) << family;
    EXPECT_EQ(match->substitute, substitute) << family << " got " << match->family;
  }
}

struct cell {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The bounding box of the pixels that are no longer `untouched`.
cell changed_area(canvas& picture) {
  // The bounds start inside out, so the first changed pixel sets all four. If right is still -1 at
  // the end, nothing was painted and the result is an empty cell; columns 10 to 23 give a width of
  // 23 - 10 + 1 = 14.
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y) != untouched) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return right < 0 ? cell{} : cell{left, top, right - left + 1, bottom - top + 1};
}

// Unlike the bounding box, this notices holes: the count equals width times height only if every
// pixel of the box was painted.
int count_changed(canvas& picture) {
  return picture.width * picture.height - static_cast<int>(picture.where(untouched).size());
}

struct text_picture : canvas {
  explicit text_picture(gdi::HFONT drawn_with, int picture_width = 120, int picture_height = 40)
      : canvas(picture_width, picture_height), font(drawn_with) {
    fill(untouched);
    previous_font = gdi::SelectObject(dc, font);
    gdi::SetBkColor(dc, background);
    gdi::SetTextColor(dc, ink);
  }
  ~text_picture() {
    // The font must be out of the device context before it is deleted. The context is still there,
    // since the canvas base is destroyed after this body.
    gdi::SelectObject(dc, previous_font);
    gdi::DeleteObject(font);
  }
  // Returns the bounds of everything painted on this picture so far, not of this text alone.
  cell draw(int x, int y, std::u16string_view text) {
    gdi::TextOutW(dc, x, y, text.data(), static_cast<int>(text.size()));
    return changed_area(*this);
  }

  gdi::HFONT font;
  gdi::HGDIOBJ previous_font;
};

// Compares byte by byte, with a and b in either order. Between 0x00EEEECC and 0x00C80000,
// 0x00DB7766 passes, while 0x00C800FF fails because its low byte exceeds 0xCC. Each channel may be
// blended by a different amount.
bool lies_between(std::uint32_t value, std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    const auto v = value >> shift & 0xFF, low = std::min(a >> shift & 0xFF, b >> shift & 0xFF),
               high = std::max(a >> shift & 0xFF, b >> shift & 0xFF);
    if (v < low || v > high) {
      return false;
    }
  }
  return true;
}

TEST(text_out, fills_a_cell_at_the_point_and_draws_only_inside_it) {
  text_picture picture(console_font());
  const cell drawn = picture.draw(10, 5, u"Ж1");

  EXPECT_EQ(drawn.left, 10);
  EXPECT_EQ(drawn.top, 5);
  EXPECT_EQ(drawn.height, console_cell_height(11));
  EXPECT_EQ(drawn.width, text_picture(console_font()).draw(0, 0, u"Ж").width +
                             text_picture(console_font()).draw(0, 0, u"1").width);
  // The cell is opaque: every pixel of it is painted.
  EXPECT_EQ(count_changed(picture), drawn.width * drawn.height);

  int inked = 0;
  int background_only = 0;
  for (int y = drawn.top; y < drawn.top + drawn.height; ++y) {
    for (int x = drawn.left; x < drawn.left + drawn.width; ++x) {
      const std::uint32_t pixel = picture.at(x, y);
      EXPECT_TRUE(lies_between(pixel, background_word, ink_word)) << x << ", " << y;
      inked += pixel == ink_word;
      background_only += pixel == background_word;
    }
  }
  // A few pixels must be pure ink and over half the cell pure background, which rules out both a
  // blank cell and a solid block.
  EXPECT_GT(inked, 3);
  EXPECT_GT(background_only, drawn.width * drawn.height / 2);
}

TEST(text_out, gives_every_character_of_a_monospaced_face_the_same_width) {
  std::vector<int> widths;
  for (std::u16string_view text : {u"Ж", u"1", u"a", u"\U0001D465", u"\xD800"}) {
    text_picture picture(console_font());
    widths.push_back(picture.draw(0, 0, text).width);
  }
  // A surrogate pair is one character; a lone surrogate is one replacement.
  EXPECT_GT(widths[0], 3);
  // All five texts must match the first, so the 5 has to follow the length of the list above. The
  // check before it keeps five empty cells from passing as equal.
  EXPECT_EQ(std::count(widths.begin(), widths.end(), widths[0]), 5);
}

TEST(text_out, draws_the_same_pixels_from_cached_and_fresh_glyphs) {
  text_picture picture(console_font(), 120, 60);
  const std::u16string_view text = u"Таблица -1.5";
  const cell first = picture.draw(0, 0, text);
  picture.draw(0, 20, text);  // from the font's cache
  gdi::HFONT fresh = console_font();
  // A new handle for the same font, put into the same context, so that the third line differs from
  // the first only in where its glyphs come from.
  gdi::SelectObject(picture.dc, fresh);
  picture.draw(0, 40, text);
  gdi::SelectObject(picture.dc, picture.font);
  gdi::DeleteObject(fresh);
  // The lines are 20 rows apart; a taller cell would overwrite part of the line above and make the
  // comparison meaningless.
  ASSERT_LE(first.height, 20);
  for (int y = 0; y < first.height; ++y) {
    for (int x = 0; x < first.width; ++x) {
      ASSERT_EQ(picture.at(x, y + 20), picture.at(x, y)) << x << ", " << y;
      ASSERT_EQ(picture.at(x, y + 40), picture.at(x, y)) << x << ", " << y;
    }
  }
}

TEST(text_out, clips_the_cell_at_the_picture_edges) {
  text_picture picture(console_font());
  // On a canvas of 120 by 40, this start cuts three columns off the left and leaves rows 33 to 39,
  // seven in all.
  const cell drawn = picture.draw(-3, 33, u"Ж1");
  EXPECT_EQ(drawn.left, 0);
  EXPECT_EQ(drawn.top, 33);
  EXPECT_EQ(drawn.height, 40 - 33);
  EXPECT_EQ(count_changed(picture), drawn.width * drawn.height);
  text_picture whole(console_font());
  EXPECT_EQ(drawn.width, whole.draw(0, 0, u"Ж1").width - 3);
}

TEST(text_out, underlines_the_whole_cell_with_an_underlined_font) {
  text_picture plain(console_font());
  const cell space = plain.draw(4, 4, u"  ");
  // Spaces leave no ink in the plain font, so ink found in the underlined picture can only be the
  // underline.
  EXPECT_TRUE(plain.where(ink_word).empty());

  text_picture underlined(console_font(-11, true));
  EXPECT_EQ(underlined.draw(4, 4, u"  ").width, space.width);
  std::vector<int> inked_rows;
  for (int y = 0; y < underlined.height; ++y) {
    int inked = 0;
    for (int x = 0; x < underlined.width; ++x) {
      inked += underlined.at(x, y) == ink_word;
    }
    if (inked > 0) {
      EXPECT_EQ(inked, space.width) << "row " << y;
      inked_rows.push_back(y);
    }
  }
  ASSERT_FALSE(inked_rows.empty());
  // The plain cell's bottom is the limit: an underline must not make the cell grow downwards.
  EXPECT_LT(inked_rows.back(), space.top + space.height);
}

struct cell_case {
  const char* family;
  int height;
  bool own_cell;  // the named face is installed and keeps its cell at its em of -height
};

// GoogleTest uses this to print the parameter; otherwise it would show the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const cell_case& c) {
  return out << c.family << " at " << c.height;
}

class text_cell : public ::testing::TestWithParam<cell_case> {};

// The layout stacks lines one character height apart, so a face that only
// stands in for the one named must fill no more and no less than that.
TEST_P(text_cell, is_as_high_as_asked_unless_the_named_face_is_installed) {
  const cell_case c = GetParam();
  gdi::font_request request = console_request();
  request.family = c.family;
  const gdi::font_match match = *gdi::match_font(request);
  // Such a row expects the cell to equal the height asked for, which need not hold once the named
  // face itself is matched.
  if (!c.own_cell && match.family == c.family) {
    GTEST_SKIP() << c.family << " itself is installed";
  }
  const std::u16string family(request.family.begin(), request.family.end());  // ASCII
  text_picture picture(gdi::CreateFontW(c.height, 0, 0, 0, 0, 0, 0, 0, gdi::RUSSIAN_CHARSET, 0, 0,
                                        0, 0, family.c_str()),
                       120, 200);
  const cell drawn = picture.draw(0, 0, u"Жgy|");
  // A row with own_cell needs a negative height, since its negation is the character height given
  // to FreeType: -11 becomes 11. For the others the sign is dropped, so -80 and 20 expect 80 and
  // 20.
  EXPECT_EQ(drawn.height,
            c.own_cell ? freetype_face(match, -c.height).cell_height() : std::abs(c.height));
}

INSTANTIATE_TEST_SUITE_P(
    heights, text_cell,
    ::testing::Values(cell_case{"Lucida Console", -11, false},  // the grid labels
                      cell_case{"Lucida Console", -13, false},  // the form
                      cell_case{"Lucida Console", -80, false},  // DejaVu Sans Mono's cell skips 80
                      cell_case{"Lucida Console", -2, false},   // below the smallest cell of a face
                      cell_case{"Lucida Console", 20, false},   // a positive height is the cell's
                      cell_case{"DejaVu Sans Mono", 20, false},
                      cell_case{"DejaVu Sans Mono", -11, true},
                      cell_case{"dejavu sans mono", -13, true}));

TEST(text_out, draws_a_descender_below_the_baseline_inside_the_cell) {
  // The lowest ink of "x" is the row above the baseline.
  auto lowest_ink = [](std::u16string_view text) {
    text_picture picture(console_font());
    picture.draw(0, 0, text);
    int lowest = -1;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Partly covered edge pixels count as ink too. Rows are visited downwards, so the last one
        // stored is the lowest.
        if (picture.at(x, y) != untouched && picture.at(x, y) != background_word) {
          lowest = y;
        }
      }
    }
    return lowest;
  };
  const int above_baseline = lowest_ink(u"x");
  EXPECT_GT(lowest_ink(u"g"), above_baseline);
  EXPECT_GT(lowest_ink(u"у"), above_baseline);
}

TEST(text_out, draws_nothing_for_no_text) {
  text_picture picture(console_font());
  // A count of zero succeeds without drawing, while a negative count or null text is refused. The
  // single count at the end covers all three calls.
  EXPECT_EQ(gdi::TextOutW(picture.dc, 0, 0, u"x", 0), gdi::TRUE);
  EXPECT_EQ(gdi::TextOutW(picture.dc, 0, 0, u"x", -1), gdi::FALSE);
  EXPECT_EQ(gdi::TextOutW(picture.dc, 0, 0, nullptr, 1), gdi::FALSE);
  EXPECT_EQ(count_changed(picture), 0);
}

TEST(text_colours, start_black_on_white_and_return_the_previous_colour) {
  canvas picture(60, 20);
  picture.fill(untouched);
  // The first call of each pair reveals the initial colour and the second puts it back, so the
  // text below is drawn with the defaults.
  EXPECT_EQ(gdi::SetTextColor(picture.dc, ink), gdi::RGB(0, 0, 0));
  EXPECT_EQ(gdi::SetTextColor(picture.dc, gdi::RGB(0, 0, 0)), ink);
  EXPECT_EQ(gdi::SetBkColor(picture.dc, background), gdi::RGB(255, 255, 255));
  EXPECT_EQ(gdi::SetBkColor(picture.dc, gdi::RGB(255, 255, 255)), background);
  // The stock font draws too.
  EXPECT_EQ(gdi::TextOutW(picture.dc, 0, 0, u"Ж", 1), gdi::TRUE);
  EXPECT_FALSE(picture.where(0x00FFFFFF).empty());
  EXPECT_FALSE(picture.where(0).empty());
}

}  // namespace
