#pragma once
// Writes a picture as an 8-bit RGB PNG.

#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/cli/png_image_data.h"

namespace cli {

class png_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes the PNG of a width x height picture whose image data is `data` to
// out and flushes it; `name` says where it goes in the message of a failure.
void write_png(std::FILE* out, const std::string& name, int width, int height,
               const png_image_data& data);

// Replaces the file at path with the PNG, whole or not at all (see
// app/replaced_file.h); raises png_error or replaced_file_error.
void save_png(const std::string& path, int width, int height, const png_image_data& data);

}  // namespace cli
