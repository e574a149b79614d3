/*
 * Checks the holders that carry text to the wide and byte calls: what they contain after a
 * conversion, how a move hands over the buffer, and how lengths are limited to 32 bits. The
 * conversion tables compare the held text, its length and the NUL behind it. Lengths past the
 * limit are tested with a huge mapping that is reserved but not filled, so the refusal has to come
 * from the length alone.
 */
#include "platform/winapi_drawing/text_conversion.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/winapi_drawing/checked_count.h"
#include "platform/winapi_drawing/text_out_and_fonts.h"
#include "runtime/named_error.h"

namespace {

using winapi::strings::aansi;
using winapi::strings::awide;

// The holder's p is the address of the buffer kept in r, so a holder may be moved but not copied.
// These conditions are checked when the test is compiled.
static_assert(!std::is_copy_constructible_v<aansi> && !std::is_copy_assignable_v<aansi>);
static_assert(!std::is_copy_constructible_v<awide> && !std::is_copy_assignable_v<awide>);
static_assert(std::is_nothrow_move_constructible_v<aansi> &&
              std::is_nothrow_move_assignable_v<awide>);

// The view spans l characters and leaves the terminator out, so comparing it with an expected text
// checks the length as well.
template <class Char>
std::basic_string_view<Char> held_text(const winapi::strings::c_text_holder<Char>& holder) {
  return {holder.r.get(), static_cast<std::size_t>(holder.l)};
}

struct wide_case {
  const char* name;
  std::string_view utf8;
  std::u16string_view utf16;
};

class to_wide_case : public ::testing::TestWithParam<wide_case> {};

TEST_P(to_wide_case, holds_the_utf16_units_and_one_nul) {
  const awide wide = winapi::strings::to_wide(GetParam().utf8);
  ASSERT_NE(wide.r, nullptr);
  EXPECT_EQ(wide.p, wide.r.get());
  EXPECT_EQ(held_text(wide), GetParam().utf16);
  // The terminator lies just past the counted units: for the seven-letter Cyrillic row l is 7 and
  // the NUL is at index 7.
  EXPECT_EQ(wide.r[wide.l], u'\0');
}

// U+1D465 takes four bytes and becomes the pair D835 DC65, so l is 2 there. The row names become
// test names, which must be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    texts, to_wide_case,
    ::testing::Values(wide_case{"empty", "", u""}, wide_case{"cyrillic", "Таблица", u"Таблица"},
                      wide_case{"outside_the_basic_plane", "\U0001D465", u"\U0001D465"},
                      // Only the given length is read; a NUL inside is a character.
                      wide_case{"prefix_of_a_longer_text", std::string_view("abcdef", 3), u"abc"},
                      wide_case{"inner_nul", std::string_view("a\0b", 3),
                                std::u16string_view(u"a\0b", 3)},
                      wide_case{"malformed_byte", "\xFF", u"\uFFFD"}),
    [](const auto& row) { return std::string(row.param.name); });

struct ansi_case {
  const char* name;
  std::string_view text;
};

class to_ansi_case : public ::testing::TestWithParam<ansi_case> {};

TEST_P(to_ansi_case, holds_the_same_bytes_and_one_nul) {
  const std::string_view text = GetParam().text;
  const aansi ansi = winapi::strings::to_ansi(text);
  ASSERT_NE(ansi.r, nullptr);
  EXPECT_EQ(ansi.p, ansi.r.get());
  // The text must be copied, since the source view need not end in a NUL.
  EXPECT_NE(ansi.p, text.data());
  // The length counts bytes, not characters: the Cyrillic row gives 14 for seven letters.
  EXPECT_EQ(ansi.l, static_cast<std::int32_t>(text.size()));
  EXPECT_EQ(held_text(ansi), text);
  EXPECT_EQ(ansi.r[ansi.l], '\0');
}

INSTANTIATE_TEST_SUITE_P(texts, to_ansi_case,
                         ::testing::Values(ansi_case{"empty", ""}, ansi_case{"latin", "abc"},
                                           ansi_case{"cyrillic_as_utf8", "Таблица"},
                                           ansi_case{"prefix", std::string_view("abcdef", 2)}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(text_holders, start_without_a_buffer_and_move_it_whole) {
  awide fresh;
  EXPECT_EQ(fresh.r, nullptr);

  aansi from = winapi::strings::to_ansi("abc");
  // The address is noted before the move, because the move clears p in the source. Finding it
  // again in the target shows that the buffer itself changed hands.
  const char* const buffer = from.p;
  aansi to(std::move(from));
  EXPECT_EQ(to.p, buffer);
  EXPECT_EQ(to.l, 3);
  EXPECT_EQ(from.r, nullptr);
  EXPECT_EQ(from.p, nullptr);

  awide target = winapi::strings::to_wide("old");
  awide source = winapi::strings::to_wide("Таблица");
  const char16_t* const units = source.p;
  // The target already owns a buffer here, so this covers replacing a held text and not only
  // filling an empty holder.
  target = std::move(source);
  EXPECT_EQ(target.p, units);
  EXPECT_EQ(held_text(target), u"Таблица");
  EXPECT_EQ(source.r, nullptr);
}

// Zero pages that are mapped but never touched, to stand for texts as long
// as the 32-bit counts allow and longer.
class untouched_text {
 public:
  explicit untouched_text(std::size_t size) : size_(size) {
    void* pages =
        mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    bytes_ = pages == MAP_FAILED ? nullptr : static_cast<const char*>(pages);
  }
  untouched_text(const untouched_text&) = delete;
  untouched_text& operator=(const untouched_text&) = delete;
  // The mapping is released with the size it was made with, and only if it succeeded. Copying is
  // deleted above because two owners would unmap the same pages.
  ~untouched_text() {
    if (bytes_) {
      munmap(const_cast<char*>(bytes_), size_);
    }
  }
  bool mapped() const { return bytes_ != nullptr; }
  // Usable only after mapped() has returned true, and only while this object lives.
  std::string_view text() const { return {bytes_, size_}; }

 private:
  std::size_t size_;
  const char* bytes_;
};

// Passes only if the call throws constraint_error with the expected name. An exception of another
// type is not caught here and fails the test.
template <class Call>
void expect_constraint_error(Call call) {
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const runtime::constraint_error& e) {
    EXPECT_STREQ(e.full_name(), "CONSTRAINT_ERROR");
  }
}

constexpr std::size_t max_count = std::numeric_limits<std::int32_t>::max();

TEST(text_length, beyond_the_32_bit_range_raises_constraint_error) {
  // 2147483647 + 1 bytes, the shortest length that no longer fits the count.
  const untouched_text text(max_count + 1);
  if (!text.mapped()) {
    GTEST_SKIP() << "no address space for the text";
  }
  expect_constraint_error([&] { winapi::strings::to_ansi(text.text()); });
  expect_constraint_error([&] { winapi::strings::to_wide(text.text()); });
  expect_constraint_error([&] { winapi::strings::text_out(nullptr, 0, 0, text.text()); });
}

TEST(text_length, counts_up_to_the_32_bit_limit_with_the_terminator) {
  EXPECT_EQ(winapi::strings::checked_count(max_count), INT32_MAX);
  // 2147483646 characters and one terminator make exactly 2147483647, the largest total that fits.
  EXPECT_EQ(winapi::strings::count_with_terminator(INT32_MAX - 1), INT32_MAX);
  // As many units as a count holds leave no room for the terminator.
  expect_constraint_error([] { winapi::strings::count_with_terminator(INT32_MAX); });
}

}  // namespace
