/*
 * Decodes a PNG with libpng's simplified API: each entry point begins the read from its own
 * source, then one shared step checks the format and fetches the pixels.
 */
#include "png_reader.h"

#include <png.h>

namespace {

// Finishes a read begun on a file or in memory.
rgb_picture finish_read(png_image& image) {
  rgb_picture picture;
  // Other formats are refused rather than converted to RGB; the image is freed here because no
  // finishing read follows to release it.
  if (image.format != PNG_FORMAT_RGB) {
    png_image_free(&image);
    return picture;
  }
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
  }
  return picture;
}

}  // namespace

rgb_picture read_png(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return {};
  }
  return finish_read(image);
}

rgb_picture read_png_bytes(const std::string& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return {};
  }
  return finish_read(image);
}
