#include "platform/gdi/streamed_fill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A view of width x height words, rows row_step apart, starting `offset` words past a
// cache-line boundary, with guard words all around it in the same memory.
struct fill_case {
  int width;
  int height;
  int row_step;  // negative: rows stored bottom-up
  int offset;
  gdi::pixel_rect area;
};

constexpr int guard_words = 64;
constexpr std::uint32_t fill_word = 0x00C8C8FF;

class memory_with_guards {
 public:
  explicit memory_with_guards(const fill_case& c)
      : words_(static_cast<std::size_t>(3 * guard_words + 16 + std::abs(c.row_step) * c.height)) {
    const auto start = reinterpret_cast<std::uintptr_t>(words_.data() + guard_words);
    const std::size_t aligned = (64 - start % 64) % 64 / 4;  // std::vector gives 4-byte alignment
    std::uint32_t* first = words_.data() + guard_words + aligned + c.offset;
    const std::ptrdiff_t last_row =
        static_cast<std::ptrdiff_t>(c.height - 1) * std::abs(c.row_step);
    view_ = {c.row_step < 0 ? first + last_row : first, c.width, c.height, c.row_step};
    for (std::size_t i = 0; i < words_.size(); ++i) {  // distinct words, the same around any view
      words_[i] = static_cast<std::uint32_t>((words_.data() + i - first) * 2654435761);
    }
    around_ = {first - guard_words, first + last_row + std::abs(c.row_step) + guard_words};
  }
  const gdi::pixel_view& view() const { return view_; }
  // The view's rows and the guards before and after them.
  std::vector<std::uint32_t> words() const { return {around_.first, around_.second}; }

 private:
  std::vector<std::uint32_t> words_;
  gdi::pixel_view view_;
  std::pair<const std::uint32_t*, const std::uint32_t*> around_;
};

class streamed_fill : public ::testing::TestWithParam<fill_case> {};

// Every word of the memory, inside the view and around it, ends as the cached fill leaves it.
TEST_P(streamed_fill, writes_the_words_the_cached_fill_writes) {
  const fill_case& c = GetParam();
  memory_with_guards cached(c);
  memory_with_guards streamed(c);
  const std::vector<std::uint32_t> before = cached.words();
  gdi::fill_rect(cached.view(), c.area, fill_word);
  gdi::stream_fill_rect(streamed.view(), c.area, fill_word);
  EXPECT_NE(cached.words(), before);  // every case paints something
  EXPECT_EQ(streamed.words(), cached.words());
}

INSTANTIATE_TEST_SUITE_P(
    areas, streamed_fill,
    ::testing::Values(
        fill_case{150, 30, 150, 0, {0, 0, 150, 30}},     // whole picture, rows of any alignment
        fill_case{64, 20, 64, 0, {0, 0, 64, 20}},        // whole lines only
        fill_case{150, 30, 150, 3, {5, 2, 69, 29}},      // a block starting mid-line
        fill_case{150, 30, 150, 0, {64, 0, 128, 30}},    // a block starting on a line
        fill_case{150, 30, 150, 7, {10, 0, 11, 30}},     // one column
        fill_case{150, 30, 150, 1, {15, 0, 30, 30}},     // narrower than a line
        fill_case{150, 30, 150, 0, {16, 0, 32, 30}},     // exactly one line a row
        fill_case{150, 30, 150, 0, {15, 0, 32, 30}},     // a line and a word
        fill_case{150, 30, 150, 5, {100, 0, 150, 30}},   // up to the right edge
        fill_case{150, 30, 150, 0, {120, 10, 400, 90}},  // past the right and bottom edges
        fill_case{150, 30, 150, 2, {-40, -5, 70, 4}},    // past the left and top edges
        fill_case{150, 30, -150, 9, {0, 0, 150, 30}},    // bottom-up rows
        fill_case{150, 30, -150, 0, {33, 3, 97, 17}},
        fill_case{100, 12, 128, 11, {0, 0, 100, 12}},  // rows with padding between them
        fill_case{17, 9, 17, 15, {0, 0, 17, 9}}));     // a picture narrower than two lines

}  // namespace
