#include "app/cli/png_file.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace cli {

namespace {

struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// One picture row, top first, as R, G, B bytes.
void fill_rgb_row(std::vector<png_byte>& rgb, const std::uint32_t* row, int width) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = row[x];
    rgb[3 * x] = static_cast<png_byte>(pixel >> 16);
    rgb[3 * x + 1] = static_cast<png_byte>(pixel >> 8);
    rgb[3 * x + 2] = static_cast<png_byte>(pixel);
  }
}

// libpng reports failures by longjmp; nothing with a destructor may live in this frame.
bool encode(png_structp png, png_infop info, std::FILE* out, int width, int height,
            const std::uint32_t* pixels, std::vector<png_byte>& rgb) {
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // A plot is mostly flat colour: the "sub" filter turns a flat run into zeros,
  // which run-length matching packs about as tightly as the adaptive defaults
  // and several times faster.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 1);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  for (int y = height - 1; y >= 0; --y) {
    fill_rgb_row(rgb, pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                 width);
    png_write_row(png, rgb.data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

void write_png(const std::string& path, int width, int height, const std::uint32_t* pixels) {
  if (width <= 0 || height <= 0) {
    throw png_error("a PNG needs at least one pixel in each direction");
  }
  std::unique_ptr<std::FILE, file_closer> out(std::fopen(path.c_str(), "wb"));
  if (!out) {
    throw png_error("cannot open " + path + " for writing");
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> rgb(static_cast<std::size_t>(width) * 3);
  const bool written = info != nullptr && encode(png, info, out.get(), width, height, pixels, rgb);
  png_destroy_write_struct(&png, &info);
  if (!written || std::fflush(out.get()) != 0) {
    throw png_error("cannot write " + path);
  }
}

}  // namespace cli
