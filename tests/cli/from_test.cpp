/*
 * Checks that a picture written by `render` carries a record from which `render --from` can draw
 * it again. The parameterized tests draw each case once from its view and text, draw it again from
 * the file just written, and compare the two files byte for byte, within one format and across PNG
 * and SVG. The other tests read the record back through the library and compare its numbers with
 * what `eval` prints, or feed `--from` files it must refuse. Files pass from one run to the next
 * through the test's scratch folder, so the source picture must be written before anything reads
 * it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "float_80/bits.h"
#include "picture_files/png_file.h"
#include "picture_files/png_image_data.h"
#include "picture_files/record_reader.h"
#include "plain_png.h"
#include "png_reader.h"
#include "run_cli.h"
#include "scratch_folder.h"

namespace {

using args = std::vector<std::string>;

// Takes `a` by value, so joining onto a case's shared `view` leaves that case unchanged for later
// tests.
args joined(args a, const args& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// `status` is the exit status expected both of the first render and of a redraw from its record. A
// parse error gives 2, yet a picture is still written and compared.
struct drawn_case {
  const char* name;
  args view;
  std::string text;
  int status = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages.
void PrintTo(const drawn_case& c, std::ostream* os) {
  *os << c.name;
}

// Views whose numbers no short decimal gives back, fractional and whole ratios, texts with
// markup, Cyrillic and a parse error.
const drawn_case drawn[] = {
    {"start_up_view", {}, "sin(x) tg(x)"},
    {"moved_and_scaled_at_ratio_2",
     {"--size", "320x200", "--scale", "37.5", "--center", "1.25,-0.1", "--pixel-ratio", "2"},
     "x^2 1/x"},
    {"tenths_at_ratio_1_5",
     {"--size", "211x97", "--scale", "0.3", "--center", "0.1,-1e-30", "--pixel-ratio", "1.5"},
     "ln(x) x*x"},
    {"a_parse_error", {"--size", "150x120"}, "sin(x) тг(\"<&>\"", 2},
};

class cli_from : public scratch_folder_test, public ::testing::WithParamInterface<drawn_case> {
 protected:
  // Renders the case's text in its view, with `more` arguments, to `name` in the folder.
  std::string render(const std::string& name, const args& more = {}) {
    const std::string out = path(name);
    const cli_result r = run_cli(joined(joined({"render", "--out", out}, GetParam().view),
                                        joined(more, {"--", GetParam().text})));
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    return contents_of(out);
  }

  // Renders again from `from` to `name`, with `more` arguments.
  std::string render_from(const std::string& from, const std::string& name, const args& more = {}) {
    const std::string out = path(name);
    // Neither view nor text is passed here, so whatever `more` does not give has to come from the
    // record.
    const cli_result r = run_cli(joined({"render", "--from", path(from), "--out", out}, more));
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    return contents_of(out);
  }
};

TEST_P(cli_from, APictureDrawnAgainFromItsRecordIsTheSameFile) {
  for (const char* format : {"png", "svg"}) {
    SCOPED_TRACE(format);
    const std::string first = render(std::string("a.") + format);
    // Without this, two empty files would compare equal and the test would pass with nothing
    // drawn.
    ASSERT_FALSE(first.empty());
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole pictures.
    EXPECT_TRUE(render_from(std::string("a.") + format, std::string("b.") + format) == first);
  }
}

TEST_P(cli_from, APngDrawnAgainAsSvgIsTheSvgOfItsViewAndTheOtherWayRound) {
  const std::string png = render("a.png");
  const std::string svg = render("a.svg");
  EXPECT_TRUE(render_from("a.png", "b.svg") == svg);
  EXPECT_TRUE(render_from("a.svg", "b.png") == png);
}

// Each option given, and a text, replaces its part of the record and leaves the others.
TEST_P(cli_from, OptionsAndATextGivenReplaceTheirParts) {
  render("a.png");
  const std::vector<std::pair<std::string, std::string>> replacements = {
      {"--size", "100x80"}, {"--scale", "7"}, {"--center", "-3,2"}, {"--pixel-ratio", "3"}};
  for (const auto& [option, value] : replacements) {
    SCOPED_TRACE(option);
    args view = GetParam().view;
    bool replaced = false;
    // A view is a flat list of option and value pairs, hence the step of two. For `a_parse_error`,
    // `--size` is found at 0 and its value becomes 100x80, while the other three options are
    // appended.
    for (std::size_t i = 0; i < view.size(); i += 2) {
      if (view[i] == option) {
        view[i + 1] = value;
        replaced = true;
      }
    }
    if (!replaced) {
      view.insert(view.end(), {option, value});
    }
    const cli_result direct = run_cli(
        joined(joined({"render", "--out", path("direct.png")}, view), {"--", GetParam().text}));
    ASSERT_EQ(direct.status, GetParam().status) << direct.err;
    EXPECT_TRUE(render_from("a.png", "b.png", {option, value}) == contents_of(path("direct.png")));
  }
  // The new text replaces the recorded one, so even the case with a parse error is expected to end
  // with status 0.
  const cli_result direct =
      run_cli(joined(joined({"render", "--out", path("direct.png")}, GetParam().view), {"cos(x)"}));
  ASSERT_EQ(direct.status, 0) << direct.err;
  const cli_result again =
      run_cli({"render", "--from", path("a.png"), "--out", path("c.png"), "cos(x)"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(contents_of(path("c.png")) == contents_of(path("direct.png")));
}

// The row names become parts of test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(views, cli_from, ::testing::ValuesIn(drawn),
                         [](const auto& row) { return std::string(row.param.name); });

using cli_record = scratch_folder_test;

// The bits eval prints for a literal.
float_80::f80_bits eval_bits(const std::string& literal) {
  const cli_result r = run_cli({"eval", literal});
  // The bits are the last tab-separated field, four hex digits, a colon and sixteen more, as in
  // `0000:0000000000000000`. Offset 5 below skips the colon.
  const std::string bits = r.out.substr(r.out.rfind('\t') + 1);
  return {static_cast<std::uint16_t>(std::stoul(bits.substr(0, 4), nullptr, 16)),
          std::stoull(bits.substr(5, 16), nullptr, 16)};
}

TEST_F(cli_record, TheRecordHoldsTheViewAsEvalReadsItsNumbers) {
  const cli_result r =
      run_cli({"render", "--size", "90x70", "--scale", "37.1", "--center", "0.1,-1e-30",
               "--pixel-ratio", "1.25", "--out", path("a.svg"), "sin(x)"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The PNG is drawn from the SVG's record, so the loop also checks that a record passes through a
  // redraw unchanged.
  ASSERT_EQ(run_cli({"render", "--from", path("a.svg"), "--out", path("a.png")}).status, 0);
  for (const char* file : {"a.svg", "a.png"}) {
    SCOPED_TRACE(file);
    const picture_files::picture_record record = picture_files::read_record(path(file));
    EXPECT_EQ(record.text, "sin(x)");
    EXPECT_EQ(record.view.buf_size.x, 90);
    EXPECT_EQ(record.view.buf_size.y, 70);
    // Comparing bits shows a loss that a rounded decimal would hide: 37.1 has no exact binary
    // form, so a detour through a shorter type would change it.
    EXPECT_EQ(float_80::to_bits(record.view.scale), eval_bits("37.1"));
    EXPECT_EQ(float_80::to_bits(record.view.shiftx), eval_bits("0.1"));
    EXPECT_EQ(float_80::to_bits(record.view.shifty), eval_bits("-1e-30"));
    EXPECT_EQ(float_80::to_bits(record.ratio.value()), eval_bits("1.25"));
  }
  // The title and the record are the first things in the document.
  const std::string svg = contents_of(path("a.svg"));
  // Searching from `<svg` passes over any `>` that stands before the root element. The 23 below is
  // the length of the expected title line with both its line feeds.
  const std::size_t start_tag_end = svg.find('>', svg.find("<svg"));
  EXPECT_EQ(svg.compare(start_tag_end + 1, 23, "\n<title>sin(x)</title>\n"), 0)
      << svg.substr(0, 400);
  // A missing metadata element gives `npos`, the largest value, so this fails then too.
  EXPECT_LT(svg.find("<metadata id=\"corvale-record\">"), svg.find("<defs>"));
}

TEST_F(cli_record, AFileWithoutARecordFailsWithOneLineAndWritesNothing) {
  write_file(path("text.png"), "not a picture\n");
  ASSERT_TRUE(write_plain_png(path("plain.png"), 1, 1));
  const std::pair<std::string, std::string> cases[] = {
      {"missing.png", "cannot read " + path("missing.png") + ": No such file or directory"},
      {"text.png", path("text.png") + " is not a PNG or SVG picture"},
      {"plain.png", path("plain.png") + " has no Corvale record"},
  };
  for (const auto& [file, message] : cases) {
    for (const char* out : {"out.png", "out.svg"}) {
      const cli_result r = run_cli({"render", "--from", path(file), "--out", path(out)});
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, "corvale-cli: " + message + "\n");
      EXPECT_FALSE(std::filesystem::exists(path(out)));
    }
  }
}

// A record may come from elsewhere than corvale-cli: a view it would not draw fails, unless
// the options given bring it within its limits.
TEST_F(cli_record, ARecordedViewBeyondTheLimitsFailsUnlessReplaced) {
  // The record is built by hand around a 1x1 image, since the command line refuses a width of 9000
  // itself. The status is 1 and not the usage error 64, as the excessive size comes from the file.
  picture_files::picture_record record{.text = "x", .view = {}, .ratio = {}};
  record.view.buf_size = {9000, 10};
  const std::uint32_t pixel = 0;
  picture_files::save_png(path("wide.png"), 1, 1, picture_files::compress_image_data(1, 1, &pixel),
                          record);
  const cli_result wide = run_cli({"render", "--from", path("wide.png"), "--out", path("a.png")});
  EXPECT_EQ(wide.status, 1);
  EXPECT_EQ(wide.err.rfind("corvale-cli: " + path("wide.png") + " records a picture beyond", 0), 0u)
      << wide.err;
  // `--size` replaces the recorded 9000x10, so the limits have to be applied to the merged view,
  // not to the record as read.
  const cli_result fitted =
      run_cli({"render", "--from", path("wide.png"), "--size", "90x10", "--out", path("a.png")});
  EXPECT_EQ(fitted.status, 0) << fitted.err;
  EXPECT_EQ(read_png(path("a.png")).width, 90);
}

// The text may be left out only when `--from` supplies one, so the usage message has to mention
// that option.
TEST_F(cli_record, WithoutFromOrATextRenderIsAUsageError) {
  const cli_result r = run_cli({"render", "--out", path("a.png")});
  EXPECT_EQ(r.status, 64);
  EXPECT_NE(r.err.find("--from PICTURE"), std::string::npos) << r.err;
}

}  // namespace
