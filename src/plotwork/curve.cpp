#include "plotwork/curve.h"

#include <cstdint>
#include <cstdlib>

#include "float_80/nan.h"
#include "plotwork/bitmap_canvas.h"
#include "plotwork/coordinates.h"
#include "plotwork/pixel.h"
#include "runtime/named_error.h"

namespace plotwork {
namespace {

// One draw_func call: the view it watches and the state its intervals share. Columns, rows
// and the band are the canvas's device pixels; the picture's size and the ratio are taken once
// at the start, as any change of them comes with a change of the view, which ends the drawing.
class tcurve_drawing {
 public:
  tcurve_drawing(tcanvas& canvas, const tdrawing_params& dp, tfunc f, gdi::COLORREF color,
                 tprocess process_when_drawing)
      : canvas_(canvas),
        ratio_(canvas.ratio()),
        width_(ratio_.device_edge(dp.buf_size.x)),
        height_(ratio_.device_edge(dp.buf_size.y)),
        dot_size_(canvas.dot_size()),
        dp_(dp),
        f_(f),
        color_(color),
        process_when_drawing_(process_when_drawing) {}

  bool draw(bool clear_pred) {
    if (width_ <= 0) {
      return true;
    }
    tsample previous{};
    for (gdi::LONG i = 0; i < width_; ++i) {
      if (clear_pred) {
        clear_ahead(i);
      }
      const tsample current = take_sample(i);
      if (i == 0) {
        set_first_pixel(current.v);
      } else if (!draw_interval(previous, current)) {
        return false;
      }
      previous = current;
    }
    return true;
  }

 private:
  // A sample with its row worked out once: the subdivision compares every sample's row
  // several times.
  struct tsample {
    f80 p;         // column position
    f80 v;         // buffer y, NaN when the function failed
    bool in_band;  // v lies in the band, so row is valid
    std::int64_t row;
  };

  // The dots of the interval that ends at column i reach dot_size_ / 2 columns right of it;
  // those columns are cleared before the dots are drawn, never after.
  void clear_ahead(gdi::LONG i) const {
    const gdi::LONG reach = dot_size_ / 2;
    for (gdi::LONG c = i == 0 ? 0 : i + reach; c <= i + reach && c < width_; ++c) {
      canvas_.clear_column(c, height_);
    }
  }

  // The device y of the curve at device column position p, NaN when anything on the way fails.
  f80 sample(f80 p) const noexcept {
    try {
      const f80 x = buf_to_func(dp_, {ratio_.to_logical(p), 0.0L}).x;
      return ratio_.to_device(func_to_buf(dp_, {0.0L, f_(x)}).y);
    } catch (...) {
      return float_80::nan();
    }
  }

  tsample take_sample(f80 p) const {
    const f80 v = sample(p);
    const bool band = in_buf(v);
    return {p, v, band, band ? std::int64_t{to_pixel(v)} : 0};
  }

  // One picture height above and below the picture; NaN and the infinities are outside.
  bool in_buf(f80 v) const {
    const f80 height = height_;
    return v >= -height && v < 2 * height;
  }

  // Rows between two samples of the band.
  static std::int64_t gap(const tsample& a, const tsample& b) { return std::abs(a.row - b.row); }

  bool worth_subdividing(std::int64_t whole_gap, const tsample& a, const tsample& b) const {
    if (!a.in_band || !b.in_band) {
      return false;
    }
    const std::int64_t part_gap = gap(a, b);
    return whole_gap > part_gap && part_gap > 0;
  }

  // The top-left pixel of the dot centred on (p, v).
  gdi::POINT dot_corner(f80 p, f80 v) const {
    const f80 half = static_cast<f80>(dot_size_ - 1) * 0.5L;
    return {to_pixel(p - half), to_pixel(v - half)};
  }

  void set_first_pixel(f80 v) const {
    gdi::POINT corner;
    try {
      corner = dot_corner(0.0L, v);
    } catch (const runtime::constraint_error&) {
      return;
    }
    canvas_.dot({0.0L, v}, corner, color_);
  }

  void set_end_pixel(const tsample& b) const {
    canvas_.dot({b.p, b.v}, dot_corner(b.p, b.v), color_);
  }

  bool draw_interval(const tsample& a, const tsample& b) {
    if (a.in_band && b.in_band) {
      const std::int64_t iln = gap(a, b);
      if (iln > 1) {
        const tsample i1 = take_sample((2 * a.p + b.p) / 3);
        const tsample i2 = take_sample((2 * b.p + a.p) / 3);
        if (worth_subdividing(iln, a, i1) && !draw_interval(a, i1)) {
          return false;
        }
        if (worth_subdividing(iln, i1, i2) && !draw_interval(i1, i2)) {
          return false;
        }
        if (worth_subdividing(iln, i2, b)) {
          if (!draw_interval(i2, b)) {
            return false;
          }
        } else {
          set_end_pixel(b);
        }
      } else {
        set_end_pixel(b);
      }
    } else if (b.in_band) {
      set_end_pixel(b);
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
    return same_bits(dp_, old_dp_) || dp_ == old_dp_;
  }

  tcanvas& canvas_;
  const tpixel_ratio ratio_;
  const gdi::LONG width_;
  const gdi::LONG height_;
  const gdi::LONG dot_size_;
  const tdrawing_params& dp_;  // may change during process_when_drawing_
  tfunc f_;
  gdi::COLORREF color_;
  tprocess process_when_drawing_;

  tdrawing_params old_dp_;
};

}  // namespace

bool draw_func(tcanvas& canvas, const tdrawing_params& dp, tfunc f, gdi::COLORREF color,
               bool clear_pred, tprocess process_when_drawing) {
  const bool whole = tcurve_drawing(canvas, dp, f, color, process_when_drawing).draw(clear_pred);
  canvas.end_curve();
  return whole;
}

bool draw_func(gdi::HDC dc, const tdrawing_params& dp, tfunc f, gdi::COLORREF color,
               bool clear_pred, tprocess process_when_drawing) {
  const tpixel_ratio one;
  tbitmap_canvas canvas(dc, one);
  return draw_func(canvas, dp, f, color, clear_pred, process_when_drawing);
}

void clear_picture(tcanvas& canvas, const tdrawing_params& dp) {
  const tpixel_ratio ratio = canvas.ratio();
  const gdi::LONG width = ratio.device_edge(dp.buf_size.x);
  const gdi::LONG height = ratio.device_edge(dp.buf_size.y);
  for (gdi::LONG column = 0; column < width; ++column) {
    canvas.clear_column(column, height);
  }
}

}  // namespace plotwork
