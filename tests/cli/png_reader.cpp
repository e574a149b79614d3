#include "png_reader.h"

#include <png.h>

rgb_picture read_png(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  rgb_picture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return picture;
  }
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
