#include "app/cli/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace cli {

namespace {

struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports failures by longjmp; nothing with a destructor may live in this frame.
bool encode(png_structp png, png_infop info, std::FILE* out, int width, int height,
            const std::uint32_t* pixels) {
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // A plot is mostly flat colour, which the fastest compression level packs
  // about as tightly without row filters as with them, and several times faster
  // than with the adaptive defaults.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  // The words are B, G, R and an unused byte in memory: libpng drops the fourth
  // and swaps the order, so rows go out straight from the picture.
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_set_bgr(png);
  for (int y = height - 1; y >= 0; --y) {  // the bottom row comes first in memory
    const std::uint32_t* row =
        pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    png_write_row(png, reinterpret_cast<png_const_bytep>(row));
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
  const bool written = info != nullptr && encode(png, info, out.get(), width, height, pixels);
  png_destroy_write_struct(&png, &info);
  if (!written || std::fflush(out.get()) != 0) {
    throw png_error("cannot write " + path);
  }
}

}  // namespace cli
