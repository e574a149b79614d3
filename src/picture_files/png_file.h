#pragma once
// Writes a picture as an 8-bit RGB PNG.

#include <cstdio>
#include <string>

#include "picture_files/picture_record.h"
#include "picture_files/png_image_data.h"

namespace picture_files {

// The keywords of the text chunks: the title, and the record (see picture_record.h).
inline constexpr const char* png_title_keyword = "Title";
inline constexpr const char* png_record_keyword = "Corvale";

// Writes the PNG of a width x height picture whose image data is `data` to
// out and flushes it; `name` says where it goes in the message of a failure.
// Beside the image it carries the record of what it shows, its title, that
// its colours are sRGB and that it has 96 dpi per logical pixel.
void write_png(std::FILE* out, const std::string& name, int width, int height,
               const png_image_data& data, const picture_record& record);

// Replaces the file at path with the PNG, whole or not at all (see
// runtime/replaced_file.h); raises picture_error or replaced_file_error.
void save_png(const std::string& path, int width, int height, const png_image_data& data,
              const picture_record& record);

}  // namespace picture_files
