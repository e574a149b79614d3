/*
 * Checks the text form of a picture record in both directions: record_text writes it, and
 * read_record_text gives the record back or nothing. One test pins the exact lines, a table of
 * records goes through writing and reading and must return unchanged, and a second table holds
 * texts that must be refused. Those are mostly made by changed, which takes a good record and
 * spoils one line, so the refusal can be traced to that line. The last tests cover unknown keys
 * and the title made from a record's text.
 */
#include "picture_files/picture_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "float_80/bits.h"

namespace {

using picture_files::picture_record;
using picture_files::read_record_text;
using picture_files::record_text;

picture_record record(std::string text, int width, int height, f80 scale, f80 x, f80 y, f80 ratio) {
  picture_record r{.text = std::move(text), .view = {}, .ratio = plotwork::tpixel_ratio(ratio)};
  r.view.buf_size = {width, height};
  r.view.scale = scale;
  r.view.shiftx = x;
  r.view.shifty = y;
  return r;
}

// Compares numbers by their bits, so that -0 read back as 0 counts as a difference.
bool same_bits(const picture_record& a, const picture_record& b) {
  return a.text == b.text && a.view.buf_size.x == b.view.buf_size.x &&
         a.view.buf_size.y == b.view.buf_size.y &&
         float_80::same_bits(a.view.scale, b.view.scale) &&
         float_80::same_bits(a.view.shiftx, b.view.shiftx) &&
         float_80::same_bits(a.view.shifty, b.view.shifty) &&
         float_80::same_bits(a.ratio.value(), b.ratio.value());
}

// The documented form, which readers outside the program rely on.
TEST(picture_record, TheStartUpViewIsWrittenInTheDocumentedForm) {
  // Each number is written as sign and exponent, a colon, the significand, then a decimal. For 100
  // = 1.5625 * 2^6 the exponent is 16383 + 6 = 4005 in hex, and the significand starts with C8, as
  // 200 / 128 = 1.5625.
  EXPECT_EQ(record_text(record("sin(x) tg(x)", 300, 300, 100, 0, 0, 1)),
            "corvale-record=1\n"
            "size=300x300\n"
            "pixel-ratio=3FFF:8000000000000000 1\n"
            "scale=4005:C800000000000000 100\n"
            "center-x=0000:0000000000000000 0\n"
            "center-y=0000:0000000000000000 0\n"
            "text=sin(x) tg(x)\n");
}

struct round_trip_case {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores, and must
  // be unique within its table.
  const char* name;
  picture_record record;
};

void PrintTo(const round_trip_case& c, std::ostream* os) {
  *os << c.name;
}

// Values whose decimals would not give them back, and texts with every byte that needs
// escaping: the record must return each bit and byte.
const round_trip_case round_trips[] = {
    {"start_up_view", record("x", 300, 300, 100, 0, 0, 1)},
    {"tenths_that_no_binary_fraction_holds", record("x", 1, 8192, 0.1L, 0.1L, -0.3L, 1.25L)},
    {"negative_zero_and_the_smallest_scale",
     record("x", 640, 480, std::numeric_limits<f80>::denorm_min(), -0.0L, -0.0L, 8)},
    {"largest_values",
     record("x", 7, 3, std::numeric_limits<f80>::max(), -std::numeric_limits<f80>::max(),
            std::numeric_limits<f80>::max(), 1.5L)},
    {"percent_line_ends_nul_and_markup",
     record(std::string("a%25\nb\r\n\t<&>=c\0d", 17), 300, 300, 100, 0, 0, 1)},
    {"utf8_and_malformed_bytes", record("\xD1\x85 + \xFF\xC0 \x7F", 300, 300, 100, 0, 0, 1)},
    {"empty_text", record("", 300, 300, 100, 0, 0, 1)},
};

class picture_record_round_trip : public ::testing::TestWithParam<round_trip_case> {};

TEST_P(picture_record_round_trip, GivesBackEveryBitAndByte) {
  const std::string text = record_text(GetParam().record);
  for (const char c : text) {
    // A byte from 0x80 up fails whether char is signed or not: it is either negative, below 0x20,
    // or above 0x7E.
    EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << "not printable ASCII: " << int(c);
  }
  const auto read = read_record_text(text);
  // Must stop the test on failure, because the next line dereferences the result.
  ASSERT_TRUE(read.has_value()) << text;
  EXPECT_TRUE(same_bits(*read, GetParam().record)) << text;
}

INSTANTIATE_TEST_SUITE_P(records, picture_record_round_trip, ::testing::ValuesIn(round_trips),
                         [](const auto& row) { return std::string(row.param.name); });

// A record changed in one line: `line` replaces the line of its key, or, without '=',
// removes the line of that key.
std::string changed(const std::string& key, const std::string& line) {
  // The key must be one that record_text writes, since a key that is not found has no line to
  // replace.
  std::string text = record_text(record("x", 300, 300, 100, 0, 0, 1));
  const std::size_t start = text.find(key + "=");
  // One past the line end, so the old line goes together with its newline and no empty line stays
  // behind.
  const std::size_t end = text.find('\n', start) + 1;
  // The new line may itself contain a newline and so add a second one: "text=x\ntext=y" gives a
  // record with the key twice.
  text.replace(start, end - start, line.find('=') == std::string::npos ? "" : line + "\n");
  return text;
}

struct refused_case {
  const char* name;
  std::string text;
};

void PrintTo(const refused_case& c, std::ostream* os) {
  *os << c.name;
}

class picture_record_refused : public ::testing::TestWithParam<refused_case> {};

TEST_P(picture_record_refused, GivesNothing) {
  EXPECT_FALSE(read_record_text(GetParam().text).has_value()) << GetParam().text;
}

// The numeric rows show that the hex form is required and must have all its digits, and that its
// value is checked too. C005 is 4005 with the sign bit set, hence -100; exponent 7FFF marks
// infinity and NaN; 4800000000000000 lacks the leading bit a normal number has;
// 3FFE:8000000000000000 is 0.5, below the least ratio of 1. The unended row keeps 20 characters,
// the 17 of the first line and "siz".
INSTANTIATE_TEST_SUITE_P(
    records, picture_record_refused,
    ::testing::Values(
        refused_case{"empty", ""},
        refused_case{"another_version", changed("corvale-record", "corvale-record=2")},
        refused_case{"no_version", changed("corvale-record", "")},
        refused_case{"no_text", changed("text", "")},
        refused_case{"no_scale", changed("scale", "")},
        refused_case{"repeated_key", changed("text", "text=x\ntext=y")},
        refused_case{"line_without_equals", changed("text", "text=x\nloose")},
        refused_case{"last_line_unended",
                     record_text(record("x", 300, 300, 100, 0, 0, 1)).substr(0, 20)},
        refused_case{"decimal_only", changed("scale", "scale=100")},
        refused_case{"short_significand", changed("scale", "scale=4005:C80000000000000 100")},
        refused_case{"no_colon", changed("scale", "scale=4005C800000000000000 100")},
        refused_case{"not_hex", changed("center-x", "center-x=0000:000000000000000G 0")},
        refused_case{"zero_scale", changed("scale", "scale=0000:0000000000000000 0")},
        refused_case{"negative_scale", changed("scale", "scale=C005:C800000000000000 -100")},
        refused_case{"infinite_scale", changed("scale", "scale=7FFF:8000000000000000 inf")},
        refused_case{"nan_centre", changed("center-y", "center-y=7FFF:C000000000000000 nan")},
        refused_case{"unnormal_scale", changed("scale", "scale=4005:4800000000000000 ?")},
        refused_case{"ratio_below_one",
                     changed("pixel-ratio", "pixel-ratio=3FFE:8000000000000000 0.5")},
        refused_case{"zero_side", changed("size", "size=0x300")},
        refused_case{"size_without_x", changed("size", "size=300")},
        refused_case{"size_with_sign", changed("size", "size=+300x300")},
        refused_case{"bad_escape", changed("text", "text=%G1")},
        refused_case{"cut_escape", changed("text", "text=a%4")}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(picture_record, KeysItDoesNotKnowAreIgnored) {
  // The added line has a key and an equals sign, which sets it apart from the refused "loose" line
  // above.
  const auto read = read_record_text(changed("text", "text=x\nmade-by=someone else"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, "x");
}

TEST(picture_record, TheTitleIsValidUtf8WithBlanksForControls) {
  // Tab and newline each become one blank, while the valid two-byte character passes unchanged.
  EXPECT_EQ(picture_files::title_of(record("a\tb\nc \xD1\x85", 1, 1, 1, 0, 0, 1)),
            "a b c \xD1\x85");
  // The byte FF cannot occur in UTF-8, so it is replaced by U+FFFD, the replacement character,
  // whose encoding is EF BF BD.
  EXPECT_EQ(picture_files::title_of(record("\xFF", 1, 1, 1, 0, 0, 1)), "\xEF\xBF\xBD");
}

}  // namespace
