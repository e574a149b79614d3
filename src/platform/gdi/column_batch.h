#pragma once
// Thin vertical lines into neighbouring columns of a memory context, as a curve clears the
// picture one column ahead of itself, are held back and filled a block of columns at a time,
// row by row: a column alone touches one cache line per row. Pixels set into held columns
// wait behind them, in order.
//
// A copy of the whole picture onto itself (a pan's preview) is held as well: a curve that then
// clears every column from the left overwrites the moved picture column by column, and the copy
// is made only for the columns still showing it when something looks at them. Moved right, the
// picture shows old pixels left of their columns, which the clearing reaches first: those it
// needs are kept aside as it goes. So is a stretched copy from another bitmap (a resize's
// preview), which reads its source when it is made: the source lets it through before it
// changes or goes.
//
// Everything else that touches the context's pixels lets the held work through first, and so
// does GdiFlush before the pixel memory is read directly, so that nobody sees a picture other
// than the one the calls in their order make.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/pixel_rect.h"
#include "platform/gdi/types.h"

namespace gdi {

class device_context;
class dib_section;
struct pixel_view;

class column_batch {
 public:
  // Holds the line when it is a thin one down a column next to the held ones; false when the
  // caller is to draw it (the held work has then gone through).
  bool hold_line(device_context& dc, POINT from, POINT to, int width, std::uint32_t pixel);
  // Holds the pixel when it lies in a held column; false when the caller is to set it (what it
  // would cover has then gone through).
  bool hold_pixel(device_context& dc, int x, int y, std::uint32_t pixel);
  // Holds a copy of the whole picture onto itself from (dx, dy); false when the caller is to
  // make it.
  bool hold_shift(device_context& dc, int dx, int dy);
  // Holds the stretch of source's `from` onto `to`, as stretch_block makes it; false when the
  // caller is to make it.
  bool hold_stretch(device_context& dc, dib_section& source, const pixel_rect& to,
                    const pixel_rect& from);
  void settle(device_context& dc);
  void drop();

 private:
  struct held_pixel {
    int x;
    int y;
    std::uint32_t pixel;
  };
  // The held copy: the picture shows at (x, y) the old pixel at (x + dx, y + dy). With dx < 0
  // the old pixels of the -dx columns left of cleared_ are kept in kept_, a row of -dx words for
  // each old row.
  struct held_shift {
    int dx;
    int dy;
  };
  // The held stretch: the picture shows source's `from` scaled onto `to`.
  struct held_stretch {
    dib_section* source;
    pixel_rect to;
    pixel_rect from;
  };

  bool continues(int column, int top, int bottom, std::uint32_t pixel) const;
  bool clears_next_column(const device_context& dc, int column, int top, int bottom) const;
  void take_holding(device_context& dc);
  void start(device_context& dc, int column, int top, int bottom, std::uint32_t pixel);
  void settle_columns(device_context& dc);
  bool previewing() const { return shift_ || stretch_; }
  void make_shift(device_context& dc);
  void make_stretch(device_context& dc);
  void keep_old_columns(const pixel_view& view, int last);
  void show_kept_columns(const pixel_view& view);
  std::uint32_t* kept_row(int y);

  int first_ = 0;
  int count_ = 0;  // held columns, none when 0
  int top_ = 0;
  int bottom_ = 0;
  std::uint32_t pixel_ = 0;
  std::vector<held_pixel> pixels_;
  std::optional<held_shift> shift_;
  std::optional<held_stretch> stretch_;
  // Columns left of this have been cleared, full height, since the held copy or stretch, and
  // no longer show it.
  int cleared_ = 0;
  std::vector<std::uint32_t> kept_;
};

// The held work of the context, if any, done now.
void settle(device_context* dc);

}  // namespace gdi
