#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "png_reader.h"
#include "run_cli.h"

namespace {

constexpr std::uint32_t background = 0xEEEECC;
constexpr std::uint32_t first_colour = 0x888800;
constexpr std::uint32_t grid_colour = 0x777777;
constexpr std::uint32_t axis_colour = 0x444444;

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class cli_pixel_ratio : public ::testing::Test {
 protected:
  void TearDown() override { std::remove(path.c_str()); }

  rgb_picture render(std::vector<std::string> args) {
    args.insert(args.begin(), {"render", "--out", path});
    const cli_result r = run_cli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return read_png(path);
  }

  const std::string path = ::testing::TempDir() + "corvale_pixel_ratio_test.png";
};

TEST_F(cli_pixel_ratio, TheTableIsTheSameAtEveryRatio) {
  const std::vector<std::string> view{"--size", "301x199", "--scale", "37", "sin(x) 1/x"};
  std::vector<std::string> args{"table"};
  args.insert(args.end(), view.begin(), view.end());
  const std::string at_one = run_cli(args).out;
  ASSERT_NE(at_one, "");
  for (const char* ratio : {"1", "1.5", "2", "3"}) {
    std::vector<std::string> scaled{"table", "--pixel-ratio", ratio};
    scaled.insert(scaled.end(), view.begin(), view.end());
    EXPECT_EQ(run_cli(scaled).out, at_one) << ratio;
  }
}

TEST_F(cli_pixel_ratio, RatioOneIsThePictureWithoutTheOption) {
  render({"sin(x) tg(x) trunc(x)"});
  const std::string plain = bytes_of(path);
  render({"--pixel-ratio", "1", "sin(x) tg(x) trunc(x)"});
  EXPECT_EQ(bytes_of(path), plain);
}

// The start-up view of a constant at ratio 2: every line where the 1x picture has it, twice as
// wide; the curve one logical pixel thick.
TEST_F(cli_pixel_ratio, RatioTwoDrawsTheSameViewWithTwiceThePixels) {
  const rgb_picture p = render({"--pixel-ratio", "2", "0.5"});
  ASSERT_EQ(p.width, 600);
  ASSERT_EQ(p.height, 600);
  EXPECT_EQ(p.at(240, 199), background);  // the 1x curve's row 100 is device rows 200, 201
  EXPECT_EQ(p.at(240, 200), first_colour);
  EXPECT_EQ(p.at(240, 201), first_colour);
  EXPECT_EQ(p.at(240, 202), background);
  EXPECT_EQ(p.at(99, 360), background);  // the grid line of column 50
  EXPECT_EQ(p.at(100, 360), grid_colour);
  EXPECT_EQ(p.at(101, 360), grid_colour);
  EXPECT_EQ(p.at(102, 360), background);
  EXPECT_EQ(p.at(297, 360), background);  // the axis on columns 149 to 151
  EXPECT_EQ(p.at(298, 360), axis_colour);
  EXPECT_EQ(p.at(303, 360), axis_colour);
  EXPECT_EQ(p.at(304, 360), background);
}

// Sampled at device resolution, a steep curve is not the 1x curve blown up: some of the 2 x 2
// blocks that one logical pixel covers are partly curve.
TEST_F(cli_pixel_ratio, CurvesFollowTheFunctionAtDeviceResolution) {
  const rgb_picture p = render({"--pixel-ratio", "2", "--scale", "80", "sin(3*x)"});
  int partial_blocks = 0;
  int curve_pixels = 0;
  for (int y = 0; y < p.height; y += 2) {
    for (int x = 0; x < p.width; x += 2) {
      const int curve = (p.at(x, y) == first_colour) + (p.at(x + 1, y) == first_colour) +
                        (p.at(x, y + 1) == first_colour) + (p.at(x + 1, y + 1) == first_colour);
      curve_pixels += curve;
      partial_blocks += curve > 0 && curve < 4;
    }
  }
  EXPECT_GT(curve_pixels, 2000);
  EXPECT_GT(partial_blocks, curve_pixels / 8);
}

TEST_F(cli_pixel_ratio, FractionalRatiosRoundSizesUpAndWidthsToNearest) {
  const rgb_picture p = render({"--pixel-ratio", "1.5", "--size", "301x201", "x"});
  ASSERT_EQ(p.width, 452);
  ASSERT_EQ(p.height, 302);
  int grid = 0;
  int axis = 0;
  for (int x = 0; x < p.width; ++x) {
    grid += p.at(x, 250) == grid_colour;  // below the labels, clear of the curve
    axis += p.at(x, 250) == axis_colour;
  }
  EXPECT_EQ(grid % 2, 0);  // each vertical grid line two device pixels wide
  EXPECT_GT(grid, 0);
  EXPECT_EQ(axis, 5);  // 3 logical pixels times 1.5, rounded
}

TEST_F(cli_pixel_ratio, RatiosOutsideOneToEightAreUsageErrors) {
  for (const char* bad : {"0.5", "0", "8.5", "-2", "two", "1e4000"}) {
    const cli_result r = run_cli({"render", "--pixel-ratio", bad, "--out", path, "x"});
    EXPECT_EQ(r.status, 64) << bad;
    EXPECT_NE(r.err.find("--pixel-ratio"), std::string::npos) << r.err;
  }
  EXPECT_EQ(run_cli({"table", "--pixel-ratio", "8", "x"}).status, 0);
}

}  // namespace
