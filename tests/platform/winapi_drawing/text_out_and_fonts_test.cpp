/*
 * Checks text drawing and font creation by looking at pixels. Each picture is first filled with a
 * marker word, so that whatever the drawing changed can be found as a bounding box or counted.
 * Cell sizes are compared with the width of a single character, measured the same way. Fonts are
 * checked by drawing one text with the font from create_font and again with one requested directly
 * from GDI, and comparing the two pictures word by word.
 */
#include "platform/winapi_drawing/text_out_and_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pixels.h"
#include "platform/gdi/gdi.h"
#include "runtime/named_error.h"

namespace {

using winapi_test::pixel_at;
using winapi_test::tbitmap;
using winapi_test::tcolor;

// Must differ from both the background and the ink, or painted pixels would pass for untouched
// ones.
constexpr tcolor untouched = 0x00ABCDEF;
constexpr gdi::COLORREF background = gdi::RGB(238, 238, 204);
constexpr gdi::COLORREF ink = gdi::RGB(200, 0, 0);
// The same red as ink in the order of a pixel word: COLORREF keeps red in the lowest byte,
// 0x000000C8, while the picture keeps it in the third, 0x00C80000.
constexpr tcolor ink_word = 0x00C80000;

struct cell {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A picture that text is drawn into, in a font it owns.
class text_picture {
 public:
  // Takes over the font, so the caller must not delete it. The marker fill has to come before any
  // text is drawn.
  explicit text_picture(gdi::HFONT font) : font_(font) {
    picture_.set_size(160, 40, 32);
    winapi_test::fill(picture_, untouched);
    previous_font_ = gdi::SelectObject(picture_.dc, font_);
    gdi::SetBkColor(picture_.dc, background);
    gdi::SetTextColor(picture_.dc, ink);
  }
  text_picture(const text_picture&) = delete;
  text_picture& operator=(const text_picture&) = delete;
  // The earlier font is selected back first, because a GDI font must not be deleted while it is
  // selected into a context. The picture is a member and still exists while this body runs.
  ~text_picture() {
    gdi::SelectObject(picture_.dc, previous_font_);
    gdi::DeleteObject(font_);
  }

  gdi::HDC dc() const { return picture_.dc; }
  std::vector<tcolor> pixels() const { return winapi_test::words_of(picture_); }

  // The bounding box of the pixels that are no longer untouched.
  cell changed_area() const {
    // The limits start inside out, so the first changed pixel sets all four. If none is found,
    // right stays -1 and the result is a cell of zeros.
    int left = picture_.sizex, top = picture_.sizey, right = -1, bottom = -1;
    for (int y = 0; y < picture_.sizey; ++y) {
      for (int x = 0; x < picture_.sizex; ++x) {
        if (pixel_at(picture_, x, y) != untouched) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    // Both edges are inclusive, hence the + 1: changed columns 10 to 16 are 7 pixels wide.
    return right < 0 ? cell{} : cell{left, top, right - left + 1, bottom - top + 1};
  }

  int count(tcolor word) const {
    const std::vector<tcolor> all = pixels();
    return static_cast<int>(std::count(all.begin(), all.end(), word));
  }

 private:
  tbitmap picture_;
  gdi::HFONT font_;
  gdi::HGDIOBJ previous_font_ = nullptr;
};

gdi::HFONT console_font(std::int32_t size = 11) {
  return winapi::strings::create_font("Lucida Console", size, false, false, false);
}

// A fresh picture for each call keeps earlier text out of the measured box.
cell drawn_cell(std::string_view text, int x, int y) {
  text_picture picture(console_font());
  winapi::strings::text_out(picture.dc(), x, y, text);
  return picture.changed_area();
}

TEST(text_out, fills_the_text_cell_from_the_point_on) {
  text_picture picture(console_font());
  winapi::strings::text_out(picture.dc(), 10, 5, "Таблица");
  // The text cell is painted with its background, so the box begins exactly at the given point and
  // not at the first stroke of a letter.
  const cell drawn = picture.changed_area();
  EXPECT_EQ(drawn.left, 10);
  EXPECT_EQ(drawn.top, 5);
  // A character height of 11 pixels, with the ascent and descent of the face.
  EXPECT_GE(drawn.height, 11);
  EXPECT_LE(drawn.height, 16);
  // Seven characters of a monospaced face, and no cell for the terminator.
  EXPECT_EQ(drawn.width, 7 * drawn_cell("Т", 0, 0).width);
  // The cell is opaque and holds ink.
  EXPECT_EQ(picture.count(untouched), 160 * 40 - drawn.width * drawn.height);
  EXPECT_GT(picture.count(ink_word), 10);
}

TEST(text_out, counts_characters_not_utf8_bytes) {
  const int one = drawn_cell("1", 0, 0).width;
  // Guards the comparisons below: with a width of 0 the multiples would match even if nothing were
  // drawn.
  ASSERT_GT(one, 3);
  // Three bytes but two characters, so a count taken from the UTF-8 length would draw a wider
  // cell.
  EXPECT_EQ(drawn_cell("Ж1", 0, 0).width, 2 * one);
  EXPECT_EQ(drawn_cell("-1.5e+10", 0, 0).width, 8 * one);
  EXPECT_EQ(drawn_cell("", 0, 0).width, 0);
}

// What create_font asks the drawing surface for.
struct font_case {
  // The first five fields describe the call to create_font. The last two are what GDI should be
  // asked for: the negated size, which GDI reads as character height without internal leading, and
  // a weight of 800 for bold or 0 otherwise.
  const char* name;
  std::int32_t size;
  bool bold;
  bool italic;
  bool underline;
  int height;
  int weight;
};

class create_font_case : public ::testing::TestWithParam<font_case> {};

// Deletes the font when it returns; the pixels are copied out before that.
std::vector<tcolor> drawn_with(gdi::HFONT font) {
  text_picture picture(font);
  winapi::strings::text_out(picture.dc(), 2, 3, "Жy1 x");
  return picture.pixels();
}

TEST_P(create_font_case, asks_for_the_character_height_weight_and_cyrillic_charset) {
  const font_case& c = GetParam();
  const std::vector<tcolor> made = drawn_with(
      winapi::strings::create_font("Lucida Console", c.size, c.bold, c.italic, c.underline));
  const std::vector<tcolor> asked =
      drawn_with(gdi::CreateFontW(c.height, 0, 0, 0, c.weight, c.italic, c.underline, 0,
                                  gdi::RUSSIAN_CHARSET, 0, 0, 0, 0, u"Lucida Console"));
  EXPECT_EQ(made, asked);
  // Every flag and size shows in the pixels, so the comparison above means
  // something.
  EXPECT_EQ(made == drawn_with(console_font()), std::string_view(c.name) == "grid_labels");
}

INSTANTIATE_TEST_SUITE_P(fonts, create_font_case,
                         ::testing::Values(font_case{"grid_labels", 11, false, false, false, -11,
                                                     0},
                                           font_case{"form", 13, false, false, false, -13, 0},
                                           font_case{"bold", 11, true, false, false, -11, 800},
                                           font_case{"italic", 11, false, true, false, -11, 0},
                                           font_case{"underlined", 11, false, false, true, -11, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// Heights are passed on negated, and the negation of -2147483648 is one more than a 32-bit integer
// can hold.
TEST(create_font, refuses_a_size_whose_negation_overflows) {
  EXPECT_THROW(winapi::strings::create_font("Lucida Console", INT32_MIN, false, false, false),
               runtime::constraint_error);
}

}  // namespace
