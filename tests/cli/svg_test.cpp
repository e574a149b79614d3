#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "png_reader.h"
#include "run_cli.h"

namespace {

// Compared for equality with the decoded PNG's pixels, so it must be the exact colour behind the
// curves.
constexpr std::uint32_t background = 0xEEEECC;
constexpr std::array<std::uint32_t, 5> curve_colours = {0x888800, 0x882200, 0x002266, 0x228800,
                                                        0x444444};

// The largest difference in one 8-bit channel, not the sum of the three. 0xEEEECC against 0x888800
// differs by 204 in the lowest byte and by 102 in the other two, which gives 204.
int channel_distance(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16}) {
    // Both channels become int before the subtraction; an unsigned difference would wrap around
    // when b has the larger channel.
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                   static_cast<int>((b >> shift) & 0xFF)));
  }
  return most;
}

// Only an exact match counts, so a pixel blended with the background is not a curve pixel.
bool is_curve(std::uint32_t pixel) {
  // The fifth colour is the axes' too; those scenes have at most four expressions.
  return std::find(curve_colours.begin(), curve_colours.end() - 1, pixel) !=
         curve_colours.end() - 1;
}

// The variable part of a command line: view goes before text, and text is one argument even when
// it holds several expressions separated by spaces.
struct scene {
  std::vector<std::string> view;
  std::string text;
};

class cli_svg : public ::testing::TestWithParam<scene> {
 protected:
  // The results of remove are ignored, because a test that stopped early may not have written all
  // three files.
  void TearDown() override {
    for (const std::string& p : {png, svg, rasterised}) {
      std::remove(p.c_str());
    }
  }

  void render(const std::string& out, const std::string& text) {
    std::vector<std::string> args{"render", "--out", out};
    args.insert(args.end(), GetParam().view.begin(), GetParam().view.end());
    args.push_back(text);
    const cli_result r = run_cli(args);
    ASSERT_EQ(r.status, 0) << r.err;
  }
  void render(const std::string& out) { render(out, GetParam().text); }

  // The document at its own size, as RGB on black.
  rgb_picture rasterise() {
    // Flattening onto black makes an area that the SVG leaves transparent differ from the
    // background by 238 (0xEE), so over a blank part of the PNG it counts as a stray instead of
    // passing unnoticed.
    const std::string command = "/usr/bin/rsvg-convert " + svg +
                                " | /usr/bin/convert - -background black -alpha remove "
                                "-alpha off PNG24:" +
                                rasterised;
    // EXPECT is needed here: ASSERT contains a bare return, which does not compile in a function
    // that returns a value.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return read_png(rasterised);
  }

  // Must stay the first of the four paths: members are initialised in the order of declaration,
  // and the others are built from this one.
  const std::string base = ::testing::TempDir() + "corvale_svg_test";
  const std::string png = base + ".png";
  const std::string svg = base + ".svg";
  const std::string rasterised = base + "-rsvg.png";
};

// Every pixel of a curve in the PNG is inked in the rasterised SVG (at least partly: a round
// stroke leaves little of the corners of the square dots on a diagonal), and the SVG inks nothing
// strongly where the PNG is blank for two pixels around: no jump of the raster picture is
// bridged by a path.
TEST_P(cli_svg, RasterisedItCoversThePngsCurvesAndBridgesNoJump) {
  render(png);
  render(svg);
  const rgb_picture raster = read_png(png);
  const rgb_picture vector = rasterise();
  // The loops use one pair of coordinates for both pictures, so a difference in size has to end
  // the test before any pixel is read.
  ASSERT_EQ(vector.width, raster.width);
  ASSERT_EQ(vector.height, raster.height);
  int curve_pixels = 0;
  int uncovered = 0;
  int strays = 0;
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      if (is_curve(raster.at(x, y))) {
        ++curve_pixels;
        // Adds 0 or 1. A difference of 8 in a single channel is enough to count as inked, which
        // lets a faintly covered corner pass.
        uncovered += channel_distance(vector.at(x, y), background) < 8;
      }
      // Strays need strong ink, so the faint edge of a stroke is not one. A solid 0x444444 pixel,
      // for comparison, differs from the background by 170.
      if (channel_distance(vector.at(x, y), background) > 96) {
        bool blank_around = true;
        // A window of five by five pixels, clipped at the borders: at x = 0 it covers columns 0 to
        // 2.
        for (int v = std::max(0, y - 2); v <= std::min(raster.height - 1, y + 2); ++v) {
          for (int u = std::max(0, x - 2); u <= std::min(raster.width - 1, x + 2); ++u) {
            blank_around = blank_around && raster.at(u, v) == background;
          }
        }
        strays += blank_around;
      }
    }
  }
  // Without this, a picture with no curves at all would pass, since nothing could then be
  // uncovered.
  EXPECT_GT(curve_pixels, 500);
  EXPECT_EQ(uncovered, 0);
  EXPECT_EQ(strays, 0);
}

// With no expression the document's field is cleared to the background, as the first curve
// clears it: the same document as that of a curve far above the view, but for its legend, at
// the bottom left in at most 80 by 22 pixels.
TEST_P(cli_svg, WithoutExpressionsTheGridLiesOnTheBackground) {
  render(svg, "1000");
  const rgb_picture equivalent = rasterise();
  render(svg, "");
  const rgb_picture empty = rasterise();
  ASSERT_EQ(empty.width, equivalent.width);
  ASSERT_EQ(empty.height, equivalent.height);
  int differing = 0;
  for (int y = 0; y < empty.height; ++y) {
    for (int x = 0; x < empty.width; ++x) {
      const bool legend = x < 80 && y >= empty.height - 22;
      differing += !legend && empty.at(x, y) != equivalent.at(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
}

// Expressions such as 1/x, trunc(x) and frac(x) jump, which is where a path drawn across the gap
// would show up as strays.
INSTANTIATE_TEST_SUITE_P(
    Scenes, cli_svg,
    ::testing::Values(scene{{"--size", "600x400", "--scale", "80"}, "tg(x) 1/x trunc(x) sin(x)"},
                      scene{{"--size", "300x200", "--scale", "20"}, "1/x frac(x) x*x*x"},
                      scene{{"--pixel-ratio", "2", "--scale", "60"}, "tg(x) ln(x)"}));

TEST(cli_svg_output, FormatFollowsTheNameOrFormatForStandardOutput) {
  const cli_result svg = run_cli({"render", "--out", "-", "--format", "svg", "x"});
  EXPECT_EQ(svg.status, 0);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(svg.out.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.out.find("width=\"300px\" height=\"300px\""), std::string::npos);
  const cli_result png = run_cli({"render", "--out", "-", "x"});
  EXPECT_EQ(read_png_bytes(png.out).width, 300);
  EXPECT_EQ(run_cli({"render", "--out", "-", "--format", "png", "x"}).out, png.out);
  // The ending is accepted in capitals too; only the exit status is checked for this one.
  const std::string upper = ::testing::TempDir() + "corvale_svg_test.SVG";
  EXPECT_EQ(run_cli({"render", "--out", upper, "x"}).status, 0);
  std::remove(upper.c_str());
}

// The SVG writer is a module found beside the program; a copy of the program
// without it still renders PNGs and says why it cannot write an SVG.
TEST(cli_svg_output, WithoutItsModuleAnSvgFailsWithTheReasonAndAPngIsStillWritten) {
  const std::filesystem::path alone = ::testing::TempDir() + "corvale_svg_test_alone";
  std::filesystem::create_directories(alone);
  const std::filesystem::path program = alone / "corvale-cli";
  // Only the program is copied, so no module lies beside it. Overwriting lets the test start even
  // when an interrupted run left its copy behind.
  std::filesystem::copy_file(CORVALE_CLI, program,
                             std::filesystem::copy_options::overwrite_existing);
  const cli_environment copy{.program = program.string()};
  const cli_result svg = run_cli({"render", "--out", "-", "--format", "svg", "x"}, copy);
  EXPECT_EQ(svg.status, 1);
  EXPECT_EQ(svg.out, "");
  EXPECT_EQ(svg.err.rfind("corvale-cli: cannot load the SVG writer: ", 0), 0u) << svg.err;
  const cli_result png = run_cli({"render", "--out", "-", "x"}, copy);
  EXPECT_EQ(png.status, 0) << png.err;
  EXPECT_EQ(read_png_bytes(png.out).width, 300);
  std::filesystem::remove_all(alone);
}

TEST(cli_svg_output, OtherNamesAndFormatsAreUsageErrorsNamingTheFormats) {
  // The first row spells out its type because the element type cannot be deduced from nested
  // braces. The rows are an unknown ending, no ending, an ending on the directory only, an unknown
  // format, and a name that contradicts the format.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--out", "plot.jpg"},
                                               {"--out", "plot"},
                                               {"--out", "dir.svg/x"},
                                               {"--out", "-", "--format", "jpeg"},
                                               {"--out", "a.png", "--format", "svg"}}) {
    std::vector<std::string> all{"render"};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back("x");
    const cli_result r = run_cli(all);
    // Each row begins with --out, so args[1] is the output name and identifies the failing row.
    EXPECT_EQ(r.status, 64) << args[1];
    EXPECT_NE(r.err.find("png"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("svg"), std::string::npos) << r.err;
  }
  // The name and format are valid here and only the writing fails, which gives status 1 and not
  // the 64 of a usage error.
  EXPECT_EQ(run_cli({"render", "--out", "/nonexistent/dir/p.svg", "x"}).status, 1);
}

}  // namespace
