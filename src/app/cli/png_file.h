#pragma once
// Writes a picture as an 8-bit RGB PNG file.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace cli {

class png_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `pixels` holds height rows of width words 0x00RRGGBB (blue in the lowest
// byte), the bottom row first, as a DIB section keeps them.
void write_png(const std::string& path, int width, int height, const std::uint32_t* pixels);

}  // namespace cli
