#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "picture_files/png_file.h"
#include "picture_files/png_image_data.h"
#include "png_reader.h"

namespace {

struct picture_case {
  const char* name;
  int width;
  int height;
  std::function<std::uint32_t(int x, int y, std::mt19937& random)> pixel;  // y from the top
};

void PrintTo(const picture_case& c, std::ostream* os) {
  *os << c.name;
}

// Noise does not compress, so the output grows past every first guess; the
// fourth byte of each word is noise too and must not leak into the picture.
std::uint32_t noise(int, int, std::mt19937& random) {
  return static_cast<std::uint32_t>(random());
}

// Flat colour with a vertical line and a diagonal, like a plot: rows repeat.
std::uint32_t plot_like(int x, int y, std::mt19937&) {
  if (x == 100 || x == y * 7) {
    return 0x888800;
  }
  return 0xFFEEEECC;
}

// Rows reach the deflater in batches of several, or one when a row is wide;
// noise fills many pieces of the stream; a large picture is deflated in two
// parts, split at its middle row; rows narrower than a run of compared pixels
// are filtered one pixel at a time.
const picture_case cases[] = {
    {"one_pixel", 1, 1, noise},
    {"three_by_two", 3, 2, noise},
    {"noise_in_two_parts", 1920, 200, noise},
    {"plot_in_two_parts_of_odd_height", 1920, 1081, plot_like},
    {"widest_rows_over_batches", 8192, 31, plot_like},
    {"narrow_and_tall", 1, 70000, plot_like},
};

class png_writer : public ::testing::TestWithParam<picture_case> {
 protected:
  void TearDown() override { std::remove(path.c_str()); }
  const std::string path = ::testing::TempDir() + "corvale_png_writer_test.png";
};

TEST_P(png_writer, ReadsBackPixelForPixel) {
  const picture_case& c = GetParam();
  std::mt19937 random(11);
  std::vector<std::uint32_t> words(static_cast<std::size_t>(c.width) * c.height);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {  // the bottom row first in memory
      words[static_cast<std::size_t>(c.height - 1 - y) * c.width + x] = c.pixel(x, y, random);
    }
  }
  const picture_files::png_image_data data =
      picture_files::compress_image_data(c.width, c.height, words.data());
  picture_files::save_png(path, c.width, c.height, data, {});

  // libpng stops at the last row and forgives a wrong checksum; zlib does not.
  std::vector<std::uint8_t> stream;
  for (const auto& piece : data) {
    stream.insert(stream.end(), piece.begin(), piece.end());
  }
  const std::size_t filtered = static_cast<std::size_t>(c.height) * (1 + std::size_t{3} * c.width);
  std::vector<std::uint8_t> rows(filtered + 1);
  uLongf size = rows.size();
  ASSERT_EQ(uncompress(rows.data(), &size, stream.data(), stream.size()), Z_OK);
  EXPECT_EQ(size, filtered);

  const rgb_picture p = read_png(path);
  ASSERT_EQ(p.width, c.width);
  ASSERT_EQ(p.height, c.height);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const std::uint32_t word = words[static_cast<std::size_t>(c.height - 1 - y) * c.width + x];
      ASSERT_EQ(p.at(x, y), word & 0xFFFFFF) << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(pictures, png_writer, ::testing::ValuesIn(cases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
