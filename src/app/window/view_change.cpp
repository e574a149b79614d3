#include "app/window/view_change.h"

#include "app/window/commands.h"
#include "app/window/main_window.h"
#include "float_80/conversion.h"
#include "platform/gdi/gdi.h"
#include "plotwork/coordinates.h"

namespace plotwork_test_main {
namespace {

constexpr f80 largest_scale = 1e1000L;
constexpr f80 smallest_scale = 1e-1000L;

f80 limited_scale(f80 scale) {
  if (scale > largest_scale) {
    return largest_scale;
  }
  if (scale < smallest_scale) {
    return smallest_scale;
  }
  return scale;
}

// Where old_buf lands in the picture when every pixel p goes to
// bufp + (p - bufp) * dscale, the picture's size taken into account; in
// device pixels, as both pictures are.
void stretch_preview(gdi::POINT bufp, f80 dscale, const winapi::bitmaps::tbitmap& old_buf) {
  const plot_state& s = *window().state;
  const winapi::bitmaps::tbitmap& buf = s.buf;
  const plotwork::tpoint at{s.ratio.to_device(bufp.x), s.ratio.to_device(bufp.y)};
  const f80 ratio_x = static_cast<f80>(buf.sizex) / static_cast<f80>(old_buf.sizex);
  const f80 ratio_y = static_cast<f80>(buf.sizey) / static_cast<f80>(old_buf.sizey);
  const int xd = float_80::to_int32(at.x * (ratio_x - dscale));
  const int yd = float_80::to_int32(at.y * (ratio_y - dscale));
  const int wd = float_80::to_int32(old_buf.sizex * dscale);
  const int hd = float_80::to_int32(old_buf.sizey * dscale);
  gdi::StretchBlt(buf.dc, xd, yd, wd, hd, old_buf.dc, 0, 0, old_buf.sizex, old_buf.sizey,
                  gdi::SRCCOPY);
}

}  // namespace

plotwork::tpoint point_to_func(gdi::POINT p) {
  return plotwork::buf_to_func(window().state->dp, {static_cast<f80>(p.x), static_cast<f80>(p.y)});
}

void chg_scale(gdi::POINT bufp, f80 dscale, const winapi::bitmaps::tbitmap& old_buf) {
  plotwork::tdrawing_params& dp = window().state->dp;
  const plotwork::tpoint fp = point_to_func(bufp);
  const f80 ox = (dp.shiftx - fp.x) * dp.scale;
  const f80 oy = (dp.shifty - fp.y) * dp.scale;
  dp.scale = limited_scale(dp.scale * dscale);
  stretch_preview(bufp, dscale, old_buf);
  dp.shiftx = fp.x + ox / dp.scale;
  dp.shifty = fp.y + oy / dp.scale;
  redraw_after_view_change();
}

void redraw_after_view_change() {
  if (window().state->doing_graph) {
    // The running pass starts over, even if the view came back to what it
    // was: the picture under it has been moved all the same.
    window().state->restart_running_pass();
    show_legend();
  } else {
    show_all_funcs();
  }
}

}  // namespace plotwork_test_main
