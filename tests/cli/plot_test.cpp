#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "png_reader.h"
#include "run_cli.h"

namespace {

constexpr std::uint32_t background = 0xEEEECC;  // bk_color 0xCCEEEE as red, green, blue
constexpr std::uint32_t first_colour = 0x888800;
constexpr std::uint32_t grid_colour = 0x777777;
constexpr std::uint32_t axis_colour = 0x444444;

TEST(cli_table, StartUpViewGivesTheWorkedExample) {
  const cli_result r = run_cli({"table", "x"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "x\r\n  -1\t-1\r\n  0\t0\r\n  1\t1\r\n\r\n");
}

TEST(cli_table, LeftEdgeInRightEdgeOut) {
  const cli_result r = run_cli({"table", "--center", "0.5,0", "x"});
  EXPECT_EQ(r.out, "x\r\n  -1\t-1\r\n  0\t0\r\n  1\t1\r\n\r\n");
}

TEST(cli_table, OneBlockPerExpressionWithNaNForFailures) {
  const cli_result r = run_cli({"table", "--size", "500x100", "--scale", "100", "sqrt(x), x"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "sqrt(x),\r\n  -2\tNaN\r\n  -1\tNaN\r\n  0\t0\r\n  1\t1\r\n  2\t1.41421356237309505\r\n"
            "\r\nx\r\n  -2\t-2\r\n  -1\t-1\r\n  0\t0\r\n  1\t1\r\n  2\t2\r\n\r\n");
}

TEST(cli_table, ParseErrorStillTabulatesTheExpressionsBefore) {
  const cli_result r = run_cli({"table", "x$"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "x\r\n  -1\t-1\r\n  0\t0\r\n  1\t1\r\n\r\n");
  EXPECT_EQ(r.err, "Не удаётся распознать \"$\"!\n");
}

// Ten integer digits, or nine and a sign, leave the fixed form for the exponent form.
TEST(cli_table, ValuesPastTheFixedFormShowInTheExponentForm) {
  struct row {
    std::vector<std::string> args;
    const char* out;
  };
  for (const row& c : {
           row{{"1000000000.5*x"},
               "1000000000.5*x\r\n  -1\t-1.0000000005E+09\r\n  0\t0\r\n  1\t1.0000000005E+09\r\n"
               "\r\n"},
           row{{"--center", "1000000000.5,0", "--scale", "1000", "x"},
               "x\r\n  1.0000000004E+09\t1.0000000004E+09\r\n  1.0000000005E+09\t1.0000000005E+09"
               "\r\n  1.0000000006E+09\t1.0000000006E+09\r\n\r\n"},
           row{{"--center", "-99999999.5,0", "--scale", "1000", "x-1234567890"},
               "x-1234567890\r\n  -99999999.6\t-1.3345678896E+09\r\n"
               "  -99999999.5\t-1.3345678895E+09\r\n  -99999999.4\t-1.3345678894E+09\r\n\r\n"},
       }) {
    std::vector<std::string> args{"table"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const cli_result r = run_cli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

TEST(cli_table, AnErrorEndsThePassWithItsName) {
  const cli_result r = run_cli({"table", "--scale", "0", "x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("CONSTRAINT_ERROR: ", 0), 0u) << r.err;
}

// Whatever the view, a table or a clear error, with the statuses of the CLI.
TEST(cli_table, HostileViews) {
  struct row {
    std::vector<std::string> view;
    int status;
  };
  for (const row& c :
       {row{{"--scale", "1e-4000"}, 0}, row{{"--scale", "1e4000"}, 0},
        row{{"--scale", "0e5000"}, 1}, row{{"--scale", "0"}, 1}, row{{"--scale", "-100"}, 1},
        row{{"--center", "1e4000,-1e4000"}, 0}, row{{"--center", "0e5000,0"}, 0},
        row{{"--center", "1e300,1e300"}, 0}, row{{"--size", "0x0"}, 0}, row{{"--size", "1x1"}, 0},
        row{{"--size", "8192x8192"}, 0}, row{{"--size", "8193x10"}, 64},
        row{{"--size", "10x-1"}, 64}, row{{"--size", "1.5x10"}, 64}, row{{"--size", "10"}, 64},
        row{{"--scale", "big"}, 64}, row{{"--center", "1"}, 64}}) {
    std::vector<std::string> args{"table"};
    args.insert(args.end(), c.view.begin(), c.view.end());
    args.push_back("sin(x) 1/x");
    const cli_result r = run_cli(args);
    EXPECT_EQ(r.status, c.status) << c.view[0] << " " << c.view[1] << ": " << r.err;
    if (r.status == 1) {
      EXPECT_NE(r.err.find("_ERROR: "), std::string::npos) << r.err;
    }
  }
}

class cli_render : public ::testing::Test {
 protected:
  void TearDown() override { std::remove(path.c_str()); }
  const std::string path = ::testing::TempDir() + "corvale_render_test.png";
};

TEST_F(cli_render, DrawsCurvesThenGridAxesAndLegend) {
  const cli_result r = run_cli({"render", "--out", path, "0.5"});
  ASSERT_EQ(r.status, 0) << r.err;
  const rgb_picture p = read_png(path);
  ASSERT_EQ(p.width, 300);
  ASSERT_EQ(p.height, 300);
  EXPECT_EQ(p.at(120, 100), first_colour);  // y = 0.5 is 50 pixels above the centre
  EXPECT_EQ(p.at(120, 101), background);
  EXPECT_EQ(p.at(50, 100), grid_colour);  // the grid lies on top of the curve
  EXPECT_EQ(p.at(250, 180), grid_colour);
  EXPECT_EQ(p.at(149, 180), axis_colour);
  EXPECT_EQ(p.at(151, 180), axis_colour);
  EXPECT_EQ(p.at(180, 150), axis_colour);
  int ink = 0;  // the legend "0.5" in the first colour, its cell from row 300 - 11
  for (int y = 289; y < 300; ++y) {
    for (int x = 0; x < 21; ++x) {
      ink += p.at(x, y) != background && p.at(x, y) != grid_colour;
    }
  }
  EXPECT_GT(ink, 10);
}

TEST_F(cli_render, SizeAndViewOptionsApply) {
  const cli_result r = run_cli(
      {"render", "--size", "40x30", "--scale", "10", "--center", "-1,1", "--out", path, "x"});
  ASSERT_EQ(r.status, 0) << r.err;
  const rgb_picture p = read_png(path);
  ASSERT_EQ(p.width, 40);
  ASSERT_EQ(p.height, 30);
  // The centre (20, 15) shows (-1, 1): the line y = x passes (0.5, 0.5) at (35, 20).
  EXPECT_EQ(p.at(35, 20), first_colour);
  EXPECT_EQ(p.at(30, 10), axis_colour);  // the origin at (30, 25)
  EXPECT_EQ(p.at(10, 25), axis_colour);
}

// Far out and zoomed in, every grid label is past the fixed form. The middle one reads as the
// legend of its own text does, and the pass goes on to the labels of the left edge, which read
// as they do nearer the origin.
TEST_F(cli_render, LabelsPastTheFixedFormAreDrawn) {
  const std::string text = "1.0000000005E+09";  // the label at x = 150; its curve is far above
  const cli_result r =
      run_cli({"render", "--center", "1000000000.5,0", "--scale", "1000", "--out", path, text});
  ASSERT_EQ(r.status, 0) << r.err;
  const rgb_picture p = read_png(path);
  ASSERT_EQ(p.width, 300);
  const auto is_ink = [](std::uint32_t c) { return c != background && c != grid_colour; };
  int ink = 0;
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 300 - 152; ++x) {
      const bool label_ink = is_ink(p.at(152 + x, 13 + y));
      ASSERT_EQ(label_ink, is_ink(p.at(x, 289 + y))) << x << ", " << y;
      ink += label_ink;
    }
  }
  EXPECT_GT(ink, 50);

  ASSERT_EQ(run_cli({"render", "--center", "0.5,0", "--scale", "1000", "--out", path, text}).status,
            0);
  const rgb_picture near = read_png(path);
  for (int y = 27; y < 289; ++y) {
    for (int x = 0; x < 48; ++x) {
      ASSERT_EQ(p.at(x, y), near.at(x, y)) << x << ", " << y;
    }
  }
}

// With no font at all the labels and the legend are left out, with one word
// about it however many texts were drawn, and the rest of the picture stands.
TEST_F(cli_render, WithoutAnyFontSaysSoOnceAndDrawsTheRest) {
  const std::string configuration = ::testing::TempDir() + "corvale_no_fonts.conf";
  std::FILE* file = std::fopen(configuration.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n", file);
  std::fclose(file);
  const cli_result r = run_cli({"render", "--out", path, "0.5"},
                               cli_environment{.variables = {"FONTCONFIG_FILE=" + configuration}});
  std::remove(configuration.c_str());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "corvale-cli: no font found for \"Lucida Console\" (nor any scalable font); "
            "text is left out\n");
  const rgb_picture p = read_png(path);
  EXPECT_EQ(p.at(120, 100), first_colour);
  EXPECT_EQ(p.at(149, 180), axis_colour);
  for (int y = 289; y < 300; ++y) {  // where the legend would be
    for (int x = 0; x < 21; ++x) {
      EXPECT_TRUE(p.at(x, y) == background || p.at(x, y) == grid_colour) << x << "," << y;
    }
  }
}

// A view, and a text whose one curve lies far above it: its picture is the view's grid, axes and
// labels on the background, with the legend "1000" at the bottom left.
struct empty_field_view {
  std::vector<std::string> view;
  int width;  // device pixels
  int height;
  int ratio;
};

class cli_render_without_expressions : public cli_render,
                                       public ::testing::WithParamInterface<empty_field_view> {
 protected:
  rgb_picture render(const std::string& text, int status) {
    std::vector<std::string> args{"render", "--out", path};
    args.insert(args.end(), GetParam().view.begin(), GetParam().view.end());
    args.push_back(text);
    const cli_result r = run_cli(args);
    EXPECT_EQ(r.status, status) << text << ": " << r.err;
    return read_png(path);
  }
};

// With no expression no curve clears the field, so the pass clears it whole: a fresh picture
// is black. Every pixel is the one of the equivalent picture, where only the legend's cell
// differs, and that is background here.
TEST_P(cli_render_without_expressions, ClearTheWholeFieldToTheBackground) {
  const rgb_picture equivalent = render("1000", 0);
  ASSERT_EQ(equivalent.width, GetParam().width);
  ASSERT_EQ(equivalent.height, GetParam().height);
  const int ratio = GetParam().ratio;
  const auto in_legend = [&](int x, int y) {
    return x < 40 * ratio && y >= equivalent.height - 11 * ratio;
  };
  for (const auto& [text, status] : {std::pair{"", 0}, std::pair{"((", 2}}) {
    const rgb_picture p = render(text, status);
    ASSERT_EQ(p.width, equivalent.width) << text;
    ASSERT_EQ(p.height, equivalent.height) << text;
    int differing = 0;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        differing += p.at(x, y) != (in_legend(x, y) ? background : equivalent.at(x, y));
      }
    }
    EXPECT_EQ(differing, 0) << "\"" << text << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(
    views, cli_render_without_expressions,
    ::testing::Values(empty_field_view{{}, 300, 300, 1},
                      empty_field_view{
                          {"--size", "200x120", "--scale", "40", "--center", "3,0.5"}, 200, 120, 1},
                      empty_field_view{{"--pixel-ratio", "2", "--size", "150x100"}, 300, 200, 2}));

TEST_F(cli_render, WritesWhatWasDrawnWhenThePassFails) {
  const cli_result r = run_cli({"render", "--scale", "0", "--out", path, "x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(read_png(path).width, 300);
}

TEST_F(cli_render, RejectsEmptyPicturesAndMissingOutput) {
  EXPECT_EQ(run_cli({"render", "--size", "0x10", "--out", path, "x"}).status, 64);
  EXPECT_EQ(run_cli({"render", "x"}).status, 64);
  EXPECT_EQ(run_cli({"render", "--out", "/nonexistent/dir/p.png", "x"}).status, 1);
}

}  // namespace
