#include "plotwork/curve.h"

#include <cstdint>
#include <cstdlib>

#include "float_80/nan.h"
#include "gdi/gdi.h"
#include "plotwork/coordinates.h"
#include "plotwork/drawing_resources.h"
#include "plotwork/pixel.h"
#include "runtime/named_error.h"

namespace plotwork {
namespace {

// One draw_func call: the view it watches and the state its intervals share.
class tcurve_drawing {
 public:
  tcurve_drawing(gdi::HDC dc, const tdrawing_params& dp, tfunc f, gdi::COLORREF color,
                 tprocess process_when_drawing)
      : dc_(dc), dp_(dp), f_(f), color_(color), process_when_drawing_(process_when_drawing) {}

  bool draw(bool clear_pred) {
    const gdi::LONG width = dp_.buf_size.x;
    if (width <= 0) {
      return true;
    }
    for (gdi::LONG i = 0; i < width; ++i) {
      if (clear_pred) {
        clear_column(i);
      }
      v_ = sample(i);
      if (i == 0) {
        set_first_pixel(v_);
      } else if (!draw_interval(oi_, ov_, i, v_)) {
        return false;
      }
      oi_ = i;
      ov_ = v_;
    }
    return true;
  }

 private:
  void clear_column(gdi::LONG i) const {
    gdi::SelectObject(dc_, drawing_resources().bk_pen);
    gdi::MoveToEx(dc_, i, 0, nullptr);
    gdi::LineTo(dc_, i, dp_.buf_size.y);
  }

  // The buffer y of the curve at column position p, NaN when anything on the way fails.
  f80 sample(f80 p) const noexcept {
    try {
      const f80 x = buf_to_func(dp_, {p, 0.0L}).x;
      return func_to_buf(dp_, {0.0L, f_(x)}).y;
    } catch (...) {
      return float_80::nan();
    }
  }

  // One picture height above and below the picture; NaN and the infinities are outside.
  bool in_buf(f80 v) const {
    const f80 height = dp_.buf_size.y;
    return v >= -height && v < 2 * height;
  }

  // Rows between two buffer ys of the band.
  static std::int64_t gap(f80 a, f80 b) {
    return std::abs(std::int64_t{to_pixel(a)} - to_pixel(b));
  }

  // A part of an interval is cut again only when its gap is smaller than the whole's and its
  // samples do not share a row, so the nesting ends and a jump stays open.
  bool worth_subdividing(std::int64_t whole_gap, f80 a, f80 b) const {
    if (!in_buf(a) || !in_buf(b)) {
      return false;
    }
    const std::int64_t part_gap = gap(a, b);
    return whole_gap > part_gap && part_gap > 0;
  }

  // No band test: a first value outside the picture is clipped, one that has no pixel is
  // skipped.
  void set_first_pixel(f80 v) const {
    gdi::LONG row;
    try {
      row = to_pixel(v);
    } catch (const runtime::constraint_error&) {
      return;
    }
    gdi::SetPixel(dc_, 0, row, color_);
  }

  // x2 lies within the columns and v2 in the band, so both round.
  void set_end_pixel(f80 x2, f80 v2) const {
    gdi::SetPixel(dc_, to_pixel(x2), to_pixel(v2), color_);
  }

  // Everything from just after (x1, v1) up to and including (x2, v2), left to right; false
  // when the view changed and the drawing is to be abandoned.
  bool draw_interval(f80 x1, f80 v1, f80 x2, f80 v2) {
    if (in_buf(v1) && in_buf(v2)) {
      const std::int64_t iln = gap(v1, v2);
      if (iln > 1) {
        const f80 ix1 = (2 * x1 + x2) / 3;
        const f80 iv1 = sample(ix1);
        const f80 ix2 = (2 * x2 + x1) / 3;
        const f80 iv2 = sample(ix2);
        if (worth_subdividing(iln, v1, iv1) && !draw_interval(x1, v1, ix1, iv1)) {
          return false;
        }
        if (worth_subdividing(iln, iv1, iv2) && !draw_interval(ix1, iv1, ix2, iv2)) {
          return false;
        }
        if (worth_subdividing(iln, iv2, v2)) {
          if (!draw_interval(ix2, iv2, x2, v2)) {
            return false;
          }
        } else {
          set_end_pixel(x2, v2);
        }
      } else {
        set_end_pixel(x2, v2);
      }
    } else if (in_buf(v2)) {
      set_end_pixel(x2, v2);
    }
    return view_kept_through_processing();
  }

  // Window messages handled inside the callback may change the view; any change, the stop
  // flag included, abandons the drawing.
  bool view_kept_through_processing() {
    if (!process_when_drawing_) {
      return true;
    }
    old_dp_ = dp_;
    process_when_drawing_();
    return dp_ == old_dp_;
  }

  gdi::HDC dc_;
  const tdrawing_params& dp_;  // may change during process_when_drawing_
  tfunc f_;
  gdi::COLORREF color_;
  tprocess process_when_drawing_;

  tdrawing_params old_dp_;
  f80 oi_ = 0;  // column of the previous sample
  f80 ov_ = 0;  // buffer y of the previous sample
  f80 v_ = 0;   // buffer y of the current sample
};

}  // namespace

bool draw_func(gdi::HDC dc, const tdrawing_params& dp, tfunc f, gdi::COLORREF color,
               bool clear_pred, tprocess process_when_drawing) {
  return tcurve_drawing(dc, dp, f, color, process_when_drawing).draw(clear_pred);
}

}  // namespace plotwork
