#pragma once
// The view: picture size, scale and the mathematical point shown at the picture's centre.

#include "float_80/bits.h"
#include "float_80/f80.h"
#include "platform/gdi/types.h"

namespace plotwork {

// The default value is the start-up view.
struct tdrawing_params {
  gdi::POINT buf_size{300, 300};  // picture width (x) and height (y) in pixels
  f80 scale = 100.0L;             // pixels per mathematical unit on both axes
  f80 shiftx = 0.0L;              // mathematical x at the horizontal centre
  f80 shifty = 0.0L;              // mathematical y at the vertical centre
  // Has no effect of its own: setting it makes the view differ from a copy taken before, which
  // is what a running drawing watches for.
  bool stop = false;

  // All five fields. A NaN field equals a NaN field: a drawing compares the view
  // with its copy to see whether it changed, and a view that cannot change back to
  // itself would make every drawing start over for ever.
  friend bool operator==(const tdrawing_params& a, const tdrawing_params& b) {
    return fields_alike(a, b, same_value);
  }
  // The same bits in every field, which implies equal: what a copy of a view that nothing
  // wrote since keeps, and quicker to see than equal values after every pump of a drawing.
  friend bool same_bits(const tdrawing_params& a, const tdrawing_params& b) {
    return fields_alike(a, b, float_80::same_bits);
  }

 private:
  static bool same_value(f80 a, f80 b) { return a == b || (a != a && b != b); }
  // Every field alike, the three numbers as same tells.
  template <class Same>
  static bool fields_alike(const tdrawing_params& a, const tdrawing_params& b, Same same) {
    return a.buf_size.x == b.buf_size.x && a.buf_size.y == b.buf_size.y && same(a.scale, b.scale) &&
           same(a.shiftx, b.shiftx) && same(a.shifty, b.shifty) && a.stop == b.stop;
  }
};

}  // namespace plotwork
