/*
 * Checks the conversions between UTF-8 and UTF-16 behind the two code page calls, using bytes and
 * units written out by hand. Two helpers make the usual pair of calls, a count with no buffer and
 * then the conversion, and expect both to return the same length. The table-driven tests and the
 * round trip go through these helpers. The remaining tests mostly call the functions directly,
 * because they need exact buffer sizes, guard elements or arguments that must be refused. A result
 * of 0 stands both for a failure and for an empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/winapi_drawing/code_pages.h"

namespace {

using code_pages::CP_UTF8;

// Both calls, as the text holders make them: one for the length, one to convert.
std::u16string to_utf16(const std::string& bytes, unsigned flags = 0) {
  // A null buffer with room 0 asks only for the number of units. The byte count is passed
  // explicitly, so a NUL inside the text is converted like any other character and no terminator
  // is counted.
  const int length = code_pages::MultiByteToWideChar(CP_UTF8, flags, bytes.data(),
                                                     static_cast<int>(bytes.size()), nullptr, 0);
  std::u16string units(length, u'\0');
  const int written = code_pages::MultiByteToWideChar(
      CP_UTF8, flags, bytes.data(), static_cast<int>(bytes.size()), units.data(), length);
  // The count and the conversion have to agree, or a caller would allocate the wrong size. On a
  // failure both return 0 and the helper gives an empty string, so this check alone does not
  // reveal a refused text.
  EXPECT_EQ(written, length);
  return units;
}

// The same pair of calls in the other direction. An empty text gives length 0 and comes back as an
// empty string, which the round trip relies on for its first entry.
std::string to_utf8(const std::u16string& units, unsigned flags = 0) {
  const int length = code_pages::WideCharToMultiByte(
      CP_UTF8, flags, units.data(), static_cast<int>(units.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(length, '\0');
  const int written =
      code_pages::WideCharToMultiByte(CP_UTF8, flags, units.data(), static_cast<int>(units.size()),
                                      bytes.data(), length, nullptr, nullptr);
  EXPECT_EQ(written, length);
  return bytes;
}

// Both members own their text and know its length, so a row can hold a NUL if it is built with an
// explicit count, as the one with a\0b and 3 is.
struct utf8_case {
  std::string bytes;
  std::u16string units;
};

class utf8_to_utf16 : public testing::TestWithParam<utf8_case> {};

TEST_P(utf8_to_utf16, gives_the_units) {
  EXPECT_EQ(to_utf16(GetParam().bytes), GetParam().units);
}

// The rows cover the limits of each sequence length: 7F, C2 80 to DF BF, E0 A0 80 to EF BF BF, and
// F4 8F BF BF as the last code point. A four-byte sequence becomes two units: F0 9F 98 80 is
// U+1F600, less 0x10000 leaves 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits
// 0x200 give DE00.
INSTANTIATE_TEST_SUITE_P(
    valid, utf8_to_utf16,
    testing::Values(utf8_case{"abc", u"abc"},
                    utf8_case{"\xD0\xA2\xD0\xB0\xD0\xB1\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0",
                              u"\u0422\u0430\u0431\u043B\u0438\u0446\u0430"},
                    utf8_case{"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
                    utf8_case{"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
                    utf8_case{"\xEF\xBF\xBF\xE0\xA0\x80\xDF\xBF\xC2\x80\x7F",
                              u"\uFFFF\u0800\u07FF\u0080\u007F"},
                    utf8_case{std::string("a\0b", 3), std::u16string(u"a\0b", 3)}));

// Each maximal ill-formed subsequence becomes one U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    malformed, utf8_to_utf16,
    testing::Values(utf8_case{"\x80", u"\uFFFD"}, utf8_case{"\xFF", u"\uFFFD"},
                    utf8_case{"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong lead
                    utf8_case{"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong
                    utf8_case{"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
                    utf8_case{"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // > U+10FFFF
                    utf8_case{"\xE2\x82", u"\uFFFD"},                            // cut short
                    utf8_case{"\xE2\x82"
                              "A",
                              u"\uFFFDA"},
                    utf8_case{"\xF0\x9F\x98", u"\uFFFD"},
                    utf8_case{"\xF0\x9F\x98\xF0\x9F\x98\x80", u"\uFFFD\xD83D\xDE00"},
                    utf8_case{"a\xC3", u"a\uFFFD"}, utf8_case{"\xC3\xC3\xA9", u"\uFFFD\u00E9"}));

// An explicit count of 0 gives 0 with or without a buffer, and the guard shows that no terminator
// is written either.
TEST(multi_byte_to_wide_char, returns_0_for_an_empty_text) {
  char16_t out[2] = {u'x', u'x'};
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0, "", 0, nullptr, 0), 0);
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0, "", 0, out, 2), 0);
  EXPECT_EQ(out[0], u'x');
}

TEST(multi_byte_to_wide_char, converts_the_terminator_of_a_count_of_minus_1) {
  char16_t out[4] = {u'x', u'x', u'x', u'x'};
  // D0 96 is one unit, z the second and the terminator the third, so the count is 3 although the
  // text has two characters.
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0, "\xD0\x96z", -1, nullptr, 0), 3);
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0, "\xD0\x96z", -1, out, 4), 3);
  // The explicit length of 4 keeps the comparison going past the NUL, so it also sees that the
  // fourth element was left alone.
  EXPECT_EQ(std::u16string(out, 4), std::u16string(u"\u0416z\0x", 4));
}

// The emoji takes two units and the letters one each, so 4 are needed. Room for 3 must give 0 and
// not a partial count; what the first three elements then hold is not checked.
TEST(multi_byte_to_wide_char, fails_on_a_short_buffer_without_writing_past_it) {
  char16_t out[5] = {u'x', u'x', u'x', u'x', u'x'};
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0,
                                            "\xF0\x9F\x98\x80"
                                            "ab",
                                            6, out, 3),
            0);
  EXPECT_EQ(out[3], u'x');
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0,
                                            "\xF0\x9F\x98\x80"
                                            "ab",
                                            6, out, 4),
            4);
  EXPECT_EQ(std::u16string(out, 5),
            u"\xD83D\xDE00"
            "abx");
}

TEST(multi_byte_to_wide_char, with_the_error_flag_fails_on_malformed_input) {
  char16_t out[4];
  // The flag has to act on the counting call too, so that a caller learns of the bad byte before
  // allocating.
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, code_pages::MB_ERR_INVALID_CHARS, "a\x80", 2,
                                            nullptr, 0),
            0);
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, code_pages::MB_ERR_INVALID_CHARS, "a\x80", 2,
                                            out, 4),
            0);
  EXPECT_EQ(to_utf16("\xD0\x96", code_pages::MB_ERR_INVALID_CHARS), u"\u0416");
}

// Each call spoils one argument of an otherwise valid conversion: the code page, the flags, the
// source, a negative count other than -1, the destination, and its size.
TEST(multi_byte_to_wide_char, refuses_other_code_pages_flags_and_bad_arguments) {
  char16_t out[4];
  EXPECT_EQ(code_pages::MultiByteToWideChar(1251, 0, "abc", 3, out, 4), 0);
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0x01, "abc", 3, out, 4), 0);
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0, nullptr, 3, out, 4), 0);
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0, "abc", -2, out, 4), 0);
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0, "abc", 3, nullptr, 4), 0);
  EXPECT_EQ(code_pages::MultiByteToWideChar(CP_UTF8, 0, "abc", 3, out, -1), 0);
}

struct utf16_case {
  std::u16string units;
  std::string bytes;
};

class utf16_to_utf8 : public testing::TestWithParam<utf16_case> {};

TEST_P(utf16_to_utf8, gives_the_bytes) {
  EXPECT_EQ(to_utf8(GetParam().units), GetParam().bytes);
}

// A surrogate without its partner costs three bytes, EF BF BD, and the unit after it is still
// converted on its own. A pair in the wrong order, DE00 D83D, therefore gives two replacements,
// six bytes.
INSTANTIATE_TEST_SUITE_P(
    cases, utf16_to_utf8,
    testing::Values(utf16_case{u"abc", "abc"},
                    utf16_case{u"\u0422\u0430\u0431\u043B\u0438\u0446\u0430",
                               "\xD0\xA2\xD0\xB0\xD0\xB1\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0"},
                    utf16_case{u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
                    // Lone surrogates become U+FFFD.
                    utf16_case{u"\xD800", "\xEF\xBF\xBD"},
                    utf16_case{u"\xDC00"
                               "a",
                               "\xEF\xBF\xBD"
                               "a"},
                    utf16_case{u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                    utf16_case{u"\xD83D"
                               "a",
                               "\xEF\xBF\xBD"
                               "a"}));

TEST(wide_char_to_multi_byte, counts_for_the_length_and_converts) {
  const std::u16string table = u"\u0422\u0430\u0431\u043B\u0438\u0446\u0430";
  EXPECT_EQ(
      code_pages::WideCharToMultiByte(CP_UTF8, 0, table.data(), 7, nullptr, 0, nullptr, nullptr),
      14);
  // Seven Cyrillic letters of two bytes each need 14 bytes; the fifteenth is a guard. Room for 13
  // fails, room for exactly 14 succeeds.
  char out[15];
  out[14] = 'x';
  EXPECT_EQ(code_pages::WideCharToMultiByte(CP_UTF8, 0, table.data(), 7, out, 13, nullptr, nullptr),
            0);
  EXPECT_EQ(code_pages::WideCharToMultiByte(CP_UTF8, 0, table.data(), 7, out, 14, nullptr, nullptr),
            14);
  EXPECT_EQ(out[14], 'x');
  EXPECT_EQ(code_pages::WideCharToMultiByte(CP_UTF8, 0, u"ab", -1, out, 15, nullptr, nullptr), 3);
  EXPECT_EQ(std::string(out, 3), std::string("ab\0", 3));
}

TEST(wide_char_to_multi_byte, refuses_a_default_character_and_other_errors) {
  char out[8];
  bool used = false;
  // The replacement character and the used flag are refused separately, even though the text is
  // plain ASCII and would need neither.
  EXPECT_EQ(code_pages::WideCharToMultiByte(CP_UTF8, 0, u"a", 1, out, 8, "?", nullptr), 0);
  EXPECT_EQ(code_pages::WideCharToMultiByte(CP_UTF8, 0, u"a", 1, out, 8, nullptr, &used), 0);
  EXPECT_EQ(code_pages::WideCharToMultiByte(1251, 0, u"a", 1, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(code_pages::WideCharToMultiByte(CP_UTF8, 0, u"a", 0, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(code_pages::WideCharToMultiByte(CP_UTF8, code_pages::WC_ERR_INVALID_CHARS, u"a\xD800",
                                            2, out, 8, nullptr, nullptr),
            0);
  EXPECT_EQ(to_utf8(u"\u0416", code_pages::WC_ERR_INVALID_CHARS), "\xD0\x96");
}

// Valid UTF-8 comes back byte for byte through UTF-16.
TEST(round_trip, keeps_every_valid_text) {
  // The fifth text joins the code points on both sides of each change in sequence length: 7F and
  // 80, 7FF and 800, FFFF and 10000, and then the last one, 10FFFF.
  const std::vector<std::string> texts{
      "",
      "x",
      "sin(x) cos(x)",
      "\xD0\x92\xD1\x8B\xD1\x87\xD0\xB8\xD1\x81\xD0\xBB\xD0\xB8\xD1\x82\xD1\x8C!",
      "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
      "\xE2\x88\xAB x dx \xF0\x9F\x98\x80\r\n\t"};
  for (const std::string& text : texts) {
    // This holds for valid text only: a byte such as FF would come back as the three bytes EF BF
    // BD.
    EXPECT_EQ(to_utf8(to_utf16(text)), text);
  }
}

}  // namespace
