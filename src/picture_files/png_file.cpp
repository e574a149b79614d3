#include "picture_files/png_file.h"

#include <png.h>

#include <cmath>
#include <csetjmp>

#include "picture_files/picture_error.h"
#include "runtime/replaced_file.h"

namespace picture_files {

namespace {

// What goes beside the image: made before the chunks are written, as nothing
// with a destructor may live in their frame.
struct png_extras {
  std::string title;
  std::string record;
  png_uint_32 pixels_per_metre;
};

// 96 dpi per logical pixel, the resolution desktops take for a ratio of 1.
png_uint_32 pixels_per_metre(plotwork::tpixel_ratio ratio) {
  constexpr long double metres_per_inch = 0.0254L;
  return static_cast<png_uint_32>(std::lround(ratio.value() * 96 / metres_per_inch));
}

// libpng writes the signature, the header and every chunk with its length and
// CRC; the image data is compressed already, so it goes out as chunks of its
// own and libpng's compressor is never used. libpng reports failures by
// longjmp: nothing with a destructor may live in this frame.
bool write_chunks(png_structp png, png_infop info, std::FILE* out, int width, int height,
                  const png_image_data& data, const png_extras& extras) {
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_set_pHYs(png, info, extras.pixels_per_metre, extras.pixels_per_metre, PNG_RESOLUTION_METER);
  png_text texts[2] = {};
  texts[0].compression = PNG_ITXT_COMPRESSION_NONE;  // UTF-8
  texts[0].key = const_cast<png_charp>(png_title_keyword);
  texts[0].text = const_cast<png_charp>(extras.title.c_str());
  texts[0].itxt_length = extras.title.size();
  texts[1].compression = PNG_TEXT_COMPRESSION_NONE;  // ASCII
  texts[1].key = const_cast<png_charp>(png_record_keyword);
  texts[1].text = const_cast<png_charp>(extras.record.c_str());
  texts[1].text_length = extras.record.size();
  png_set_text(png, info, texts, 2);
  png_write_info(png, info);
  for (const auto& piece : data) {
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), piece.data(), piece.size());
  }
  png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
  return true;
}

// libpng's own handler would print its message too; ours follows.
[[noreturn]] void leave_quietly(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

}  // namespace

void write_png(std::FILE* out, const std::string& name, int width, int height,
               const png_image_data& data, const picture_record& record) {
  if (width <= 0 || height <= 0) {
    throw picture_error("a PNG needs at least one pixel in each direction");
  }
  const png_extras extras{title_of(record), record_text(record), pixels_per_metre(record.ratio)};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, leave_quietly, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool written = info != nullptr && write_chunks(png, info, out, width, height, data, extras);
  png_destroy_write_struct(&png, &info);
  if (!written || std::fflush(out) != 0 || std::ferror(out)) {
    throw picture_error("cannot write " + name);
  }
}

void save_png(const std::string& path, int width, int height, const png_image_data& data,
              const picture_record& record) {
  runtime::replaced_file file(path);
  write_png(file.stream(), path, width, height, data, record);
  file.commit();
}

}  // namespace picture_files
