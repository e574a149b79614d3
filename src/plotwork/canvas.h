#pragma once
// What the curves, the grid and the legend are drawn onto: a picture of device pixels
// (tbitmap_canvas), or a document that describes one (corvale-cli's SVG). Every position here
// is in device pixels; the plotting maps the view's logical pixels to them through ratio().

#include <string_view>

#include "platform/gdi/types.h"
#include "plotwork/pixel_ratio.h"
#include "plotwork/tpoint.h"

namespace plotwork {

enum class tline_kind { grid, axis };

class tcanvas {
 public:
  virtual tpixel_ratio ratio() const = 0;

  // Rows 0 to height - 1 of one column, to bk_color.
  virtual void clear_column(gdi::LONG column, gdi::LONG height) = 0;
  // One dot of a curve, dot_size() pixels square with its top-left pixel at corner; centre is
  // the unrounded device point it stands for. A curve's dots come in order of x; end_curve
  // follows its last one.
  virtual void dot(tpoint centre, gdi::POINT corner, gdi::COLORREF color) = 0;
  virtual void end_curve() = 0;
  // A grid line or an axis across the picture: the columns of band, rows 0 to length - 1, when
  // vertical; the rows of band, columns 0 to length - 1, when not.
  virtual void line(tline_kind kind, bool vertical, tdevice_band band, gdi::LONG length) = 0;
  // Text in the grid font at the ratio, on an opaque cell of bk_color whose top-left corner is
  // at corner.
  virtual void text(gdi::POINT corner, std::string_view text, gdi::COLORREF color) = 0;

  // The side of a curve's dot: the 1x curve's one pixel, at the ratio.
  gdi::LONG dot_size() const { return ratio().device_width(1); }

 protected:
  ~tcanvas() = default;
};

}  // namespace plotwork
