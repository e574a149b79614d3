#pragma once
// The image data of an 8-bit RGB PNG: the picture's rows, each behind the
// filter byte "up" (the difference to the row above, which leaves only the
// edges of flat colour), as one zlib stream.

#include <cstdint>
#include <vector>

namespace picture_files {

// Pieces whose concatenation is the zlib stream, each to go out as one IDAT
// chunk. ISA-L's fastest level deflates it: a plot is mostly flat colour, and
// on such rows it is many times faster than zlib's fastest level, with about
// the same size. A large picture's upper and lower halves are deflated side by
// side on two cores.
using png_image_data = std::vector<std::vector<std::uint8_t>>;

// `pixels` holds height rows of width words 0x00RRGGBB (blue in the lowest
// byte), the bottom row first, as a DIB section keeps them; both sides at
// least 1. Raises std::bad_alloc when memory runs out.
png_image_data compress_image_data(int width, int height, const std::uint32_t* pixels);

}  // namespace picture_files
