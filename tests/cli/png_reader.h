#pragma once
// Reads an 8-bit RGB PNG back for pixel checks.

#include <cstdint>
#include <string>
#include <vector>

struct rgb_picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows top first, 3 bytes a pixel

  bool operator==(const rgb_picture&) const = default;

  // 0xRRGGBB of the pixel at column x, row y.
  std::uint32_t at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
};

// Empty (width 0) when the file is missing or no 8-bit RGB PNG.
rgb_picture read_png(const std::string& path);
// The same for the bytes of a PNG.
rgb_picture read_png_bytes(const std::string& bytes);
