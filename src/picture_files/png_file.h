#pragma once
// Writes a picture as an 8-bit RGB PNG.

#include <cstdio>
#include <string>

#include "picture_files/png_image_data.h"

namespace picture_files {

// Writes the PNG of a width x height picture whose image data is `data` to
// out and flushes it; `name` says where it goes in the message of a failure.
void write_png(std::FILE* out, const std::string& name, int width, int height,
               const png_image_data& data);

// Replaces the file at path with the PNG, whole or not at all (see
// runtime/replaced_file.h); raises picture_error or replaced_file_error.
void save_png(const std::string& path, int width, int height, const png_image_data& data);

}  // namespace picture_files
