#pragma once
// A PNG that is no Corvale picture: libpng's simplified writer puts no text in.

#include <png.h>

#include <string>
#include <vector>

// Writes a black width x height RGB PNG to path; false when it cannot.
inline bool write_plain_png(const std::string& path, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}
