#pragma once
// Thin vertical lines into neighbouring columns of a memory context, as a curve clears the
// picture one column ahead of itself, are held back and filled a block of columns at a time,
// row by row: a column alone touches one cache line per row. Pixels set into held columns
// wait behind them, in order. Everything else that touches the context's pixels lets the held
// work through first, and so does GdiFlush before the pixel memory is read directly, so that
// nobody sees a picture other than the one the calls in their order make.

#include <cstdint>
#include <vector>

#include "gdi/types.h"

namespace gdi {

class device_context;

class column_batch {
 public:
  // Holds the line when it is a thin one down a column next to the held ones; false when the
  // caller is to draw it (the held work has then gone through).
  bool hold_line(device_context& dc, POINT from, POINT to, int width, std::uint32_t pixel);
  // Holds the pixel when it lies in a held column.
  bool hold_pixel(int x, int y, std::uint32_t pixel);
  void settle(device_context& dc);
  void drop();

 private:
  struct held_pixel {
    int x;
    int y;
    std::uint32_t pixel;
  };
  bool continues(int column, int top, int bottom, std::uint32_t pixel) const;

  int first_ = 0;
  int count_ = 0;  // held columns, none when 0
  int top_ = 0;
  int bottom_ = 0;
  std::uint32_t pixel_ = 0;
  std::vector<held_pixel> pixels_;
};

// The held work of the context, if any, done now.
void settle(device_context* dc);

}  // namespace gdi
