#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "canvas.h"
#include "platform/gdi/block_copy.h"
#include "platform/gdi/gdi.h"

namespace {

using gdi_test::canvas;

constexpr int width = 150;  // more than two blocks of held columns
constexpr int height = 30;
constexpr gdi::COLORREF paper = gdi::RGB(200, 200, 255);
constexpr gdi::COLORREF ink = gdi::RGB(0, 0, 255);
constexpr std::uint32_t paper_word = 0x00C8C8FF;
constexpr std::uint32_t ink_word = 0x000000FF;

// The picture the calls make, drawn by hand: rows from the top.
struct model {
  std::vector<std::uint32_t> words = std::vector<std::uint32_t>(width * height);

  model() {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        at(x, y) = canvas::distinct(x, y);
      }
    }
  }
  std::uint32_t& at(int x, int y) { return words[y * width + x]; }
  void set(int x, int y, std::uint32_t word) {
    if (x >= 0 && x < width && y >= 0 && y < height) {
      at(x, y) = word;
    }
  }
  // A copy of the picture onto itself from (dx, dy): pixels whose source lies outside keep
  // their old word.
  void shift(int dx, int dy) {
    const model old = *this;
    for (int y = std::max(0, -dy); y < height && y + dy < height; ++y) {
      for (int x = std::max(0, -dx); x < width && x + dx < width; ++x) {
        at(x, y) = old.words[(y + dy) * width + x + dx];
      }
    }
  }
};

std::vector<std::uint32_t> pixels_of(canvas& picture) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.push_back(picture.at(x, y));  // at() flushes
    }
  }
  return pixels;
}

// What a window sees when it copies the picture to the screen at this moment.
std::vector<std::uint32_t> painted(canvas& picture) {
  canvas screen(width, height);
  gdi::BitBlt(screen.dc, 0, 0, width, height, picture.dc, 0, 0, gdi::SRCCOPY);
  return pixels_of(screen);
}

void set_pixel(gdi::HDC dc, model& expected, int x, int y) {
  gdi::SetPixel(dc, x, y, ink);
  expected.set(x, y, ink_word);
}

// Random drawing with the paper pen: a fixture's seed, and the column lines a curve clears
// ahead of itself.
class random_drawing : public ::testing::TestWithParam<unsigned> {
 protected:
  random_drawing() : random_(GetParam()) {}
  ~random_drawing() override { gdi::DeleteObject(paper_pen); }

  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  // A line down column c from top, and the same in the model.
  static void clear_column(canvas& picture, model& expected, int c, int top) {
    gdi::MoveToEx(picture.dc, c, top, nullptr);
    gdi::LineTo(picture.dc, c, height);
    for (int y = top; y < height; ++y) {
      expected.at(c, y) = paper_word;
    }
  }

  const gdi::HPEN paper_pen = gdi::CreatePen(gdi::PS_SOLID, 1, paper);

 private:
  std::mt19937 random_;
};

// A curve that clears one column ahead of itself, with pixels in the column, in the one
// before and in the one after (not cleared yet); now and then a shift of the picture (a pan
// preview), another context drawing, a paint or a direct look at the memory. Held work must
// never show: every look sees the picture of the calls so far.
TEST(column_batch, every_look_shows_the_picture_of_the_calls_so_far) {
  const gdi::HPEN paper_pen = gdi::CreatePen(gdi::PS_SOLID, 1, paper);
  {
    canvas picture(width, height);
    picture.fill_distinct();
    gdi::SelectObject(picture.dc, paper_pen);
    model expected;
    for (int c = 0; c < width; ++c) {
      gdi::MoveToEx(picture.dc, c, 0, nullptr);
      gdi::LineTo(picture.dc, c, height);
      for (int y = 0; y < height; ++y) {
        expected.at(c, y) = paper_word;
      }
      set_pixel(picture.dc, expected, c, (c * 7) % height);
      set_pixel(picture.dc, expected, c - 1, (c * 3) % height);
      set_pixel(picture.dc, expected, c + 1, (c * 5) % height);
      if (c == 23) {
        gdi::BitBlt(picture.dc, 0, 0, width, height, picture.dc, 2, 1, gdi::SRCCOPY);
        expected.shift(2, 1);
      }
      if (c % 9 == 4) {
        canvas other(8, 8);  // its own column line takes the batch over
        other.fill_distinct();
        gdi::MoveToEx(other.dc, 3, 0, nullptr);
        gdi::LineTo(other.dc, 3, 8);
        EXPECT_EQ(other.where(0).size(), 8u);
      }
      if (c % 7 == 6) {
        ASSERT_EQ(painted(picture), expected.words) << "painted after column " << c;
      }
      if (c % 11 == 10) {
        ASSERT_EQ(pixels_of(picture), expected.words) << "read after column " << c;
      }
    }
    EXPECT_EQ(painted(picture), expected.words);
  }
  gdi::DeleteObject(paper_pen);
}

// A pan's preview (the whole picture copied onto itself, moved either way) and then a curve
// that clears columns from the left, with random pixels, fresh moves, another context's work
// and looks at random moments: the copy is made only where and when it is looked at, and
// every look sees the picture the calls in their order make.
class held_moves : public random_drawing {};

TEST_P(held_moves, every_look_shows_the_picture_of_the_calls_so_far) {
  {
    canvas picture(width, height);
    picture.fill_distinct();
    gdi::SelectObject(picture.dc, paper_pen);
    model expected;
    for (int move = 0; move < 30; ++move) {
      const int dx = below(2 * width + 1) - width;  // now and then all of the picture moves out
      const int dy = below(11) - 5;
      gdi::BitBlt(picture.dc, 0, 0, width, height, picture.dc, dx, dy, gdi::SRCCOPY);
      expected.shift(dx, dy);
      const int columns = below(width + 1);
      const int calm = below(2) == 0 ? 1 : 10;  // a calm move holds across blocks of columns
      for (int c = 0; c < columns; ++c) {
        const bool whole = below(12 * calm) > 0;
        const int top = whole ? 0 : below(height);
        clear_column(picture, expected, c, top);
        set_pixel(picture.dc, expected, c - below(3), below(height));
        if (below(20 * calm) == 0) {
          set_pixel(picture.dc, expected, below(width), below(height));  // anywhere, even ahead
          if (below(2) == 0) {  // the copy just made, before the curve clears it away
            ASSERT_EQ(painted(picture), expected.words) << "move " << move << ", column " << c;
          }
        }
        if (below(25 * calm) == 0) {
          canvas other(8, 8);
          gdi::MoveToEx(other.dc, 3, 0, nullptr);
          gdi::LineTo(other.dc, 3, 8);
        }
        if (below(30 * calm) == 0) {
          ASSERT_EQ(painted(picture), expected.words) << "move " << move << ", column " << c;
        }
      }
      if (below(3) == 0) {
        ASSERT_EQ(pixels_of(picture), expected.words) << "read after move " << move;
      }
    }
    EXPECT_EQ(painted(picture), expected.words);
  }
}

INSTANTIATE_TEST_SUITE_P(seeds, held_moves, ::testing::Range(1u, 41u));

// A context deleted with a move held: the picture, which outlives it, keeps the move.
TEST(held_moves, the_picture_keeps_a_held_move_when_its_context_goes) {
  canvas picture(width, height);
  picture.fill_distinct();
  model expected;
  gdi::BitBlt(picture.dc, 0, 0, width, height, picture.dc, 3, -2, gdi::SRCCOPY);
  expected.shift(3, -2);
  gdi::DeleteDC(picture.dc);
  picture.dc = gdi::CreateCompatibleDC(nullptr);  // for the canvas to delete
  std::vector<std::uint32_t> words;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      words.push_back(picture.bits[(height - 1 - y) * width + x]);
    }
  }
  EXPECT_EQ(words, expected.words);
}

}  // namespace

// A picture larger than the cache has its held columns stored around it: from a column that
// starts mid-line to one short of the edge, with pixels in the held columns, every word is the
// one the calls make.
TEST(column_batch, a_picture_larger_than_the_cache_is_cleared_to_the_same_words) {
  constexpr int large_width = 2053;  // rows of every alignment
  constexpr int large_height = 2050;
  constexpr int first = 5;
  constexpr int last = large_width - 3;
  const gdi::HPEN paper_pen = gdi::CreatePen(gdi::PS_SOLID, 1, paper);
  {
    canvas picture(large_width, large_height);
    picture.fill_distinct();
    gdi::SelectObject(picture.dc, paper_pen);
    for (int c = first; c < last; ++c) {
      gdi::MoveToEx(picture.dc, c, 0, nullptr);
      gdi::LineTo(picture.dc, c, large_height);
      gdi::SetPixel(picture.dc, c, (c * 7) % large_height, ink);
    }
    for (int y = 0; y < large_height; ++y) {
      for (int x = 0; x < large_width; ++x) {
        const std::uint32_t expected = x < first || x >= last        ? canvas::distinct(x, y)
                                       : y == (x * 7) % large_height ? ink_word
                                                                     : paper_word;
        ASSERT_EQ(picture.at(x, y), expected) << "at " << x << ", " << y;
      }
    }
  }
  gdi::DeleteObject(paper_pen);
}

// A resize's preview: another picture stretched onto this one, partly outside it, then a curve
// that clears columns from the left with pixels, a change to the source or its end, and looks
// at random moments. The stretch is made only where and when it is looked at, from the source
// as it was, and every look sees the picture the calls in their order make.
class held_stretches : public random_drawing {};

TEST_P(held_stretches, every_look_shows_the_picture_of_the_calls_so_far) {
  {
    canvas picture(width, height);
    picture.fill_distinct();
    gdi::SelectObject(picture.dc, paper_pen);
    auto source = std::make_unique<canvas>(40 + below(200), 10 + below(60));
    for (int y = 0; y < source->height; ++y) {
      for (int x = 0; x < source->width; ++x) {
        source->at(x, y) = 0x00800000 | canvas::distinct(x, y);
      }
    }
    const gdi::pixel_rect to{below(40) - 20, below(20) - 10, 0, 0};
    const gdi::pixel_rect stretched{to.left, to.top, to.left + 1 + below(2 * width),
                                    to.top + 1 + below(2 * height)};
    model expected;
    const gdi::pixel_view expected_view{expected.words.data(), width, height, width};
    const gdi::pixel_view source_view{
        source->bits + static_cast<std::ptrdiff_t>(source->height - 1) * source->width,
        source->width, source->height, -static_cast<std::ptrdiff_t>(source->width)};
    gdi::stretch_block(expected_view, stretched, source_view,
                       {0, 0, source->width, source->height});
    gdi::StretchBlt(picture.dc, static_cast<int>(stretched.left), static_cast<int>(stretched.top),
                    static_cast<int>(stretched.right - stretched.left),
                    static_cast<int>(stretched.bottom - stretched.top), source->dc, 0, 0,
                    source->width, source->height, gdi::SRCCOPY);
    const int columns = below(width + 1);
    const int source_ends = below(100);
    for (int c = 0; c < columns; ++c) {
      const bool whole = below(200) > 0;  // a shorter column lets the stretch through
      const int top = whole ? 0 : below(height);
      clear_column(picture, expected, c, top);
      set_pixel(picture.dc, expected, c - below(3), below(height));
      if (source && c == source_ends) {
        if (below(2) == 0) {
          source.reset();
        } else {  // drawn into: the stretch shows the source as it was
          gdi::MoveToEx(source->dc, 0, 0, nullptr);
          gdi::LineTo(source->dc, source->width, source->height);
        }
      }
      if (below(40) == 0) {
        ASSERT_EQ(painted(picture), expected.words) << "column " << c;
      }
      if (below(60) == 0) {
        ASSERT_EQ(pixels_of(picture), expected.words) << "read after column " << c;
      }
    }
    EXPECT_EQ(painted(picture), expected.words);
  }
}

INSTANTIATE_TEST_SUITE_P(seeds, held_stretches, ::testing::Range(1u, 41u));
