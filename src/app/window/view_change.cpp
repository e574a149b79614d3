#include "app/window/view_change.h"

#include <algorithm>
#include <cstdlib>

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

// The scale changes before the preview and the centre after it, so that a
// preview out of range leaves the view as that order leaves it.
void change_scale(gdi::POINT bufp, f80 dscale, const winapi::bitmaps::tbitmap& old_buf) {
  plotwork::tdrawing_params& dp = window().state->dp;
  const plotwork::tdrawing_params zoomed = zoomed_view(dp, bufp, dscale);
  dp.scale = zoomed.scale;
  stretch_preview(bufp, dscale, old_buf);
  dp.shiftx = zoomed.shiftx;
  dp.shifty = zoomed.shifty;
}

void chg_scale(gdi::POINT bufp, f80 dscale, const winapi::bitmaps::tbitmap& old_buf) {
  change_scale(bufp, dscale, old_buf);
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

plotwork::tdrawing_params zoomed_view(plotwork::tdrawing_params dp, gdi::POINT bufp, f80 dscale) {
  const plotwork::tpoint fp =
      plotwork::buf_to_func(dp, {static_cast<f80>(bufp.x), static_cast<f80>(bufp.y)});
  const f80 ox = (dp.shiftx - fp.x) * dp.scale;
  const f80 oy = (dp.shifty - fp.y) * dp.scale;
  dp.scale = limited_scale(dp.scale * dscale);
  dp.shiftx = fp.x + ox / dp.scale;
  dp.shifty = fp.y + oy / dp.scale;
  return dp;
}

std::optional<tresize_zoom> resize_zoom(gdi::POINT old_size, gdi::POINT new_size) {
  const int m = std::min(old_size.x, old_size.y);
  if (m == 0) {
    return std::nullopt;
  }
  const int n = std::min(new_size.x, new_size.y);
  return tresize_zoom{{(new_size.x - 1) / 2, (new_size.y - 1) / 2},
                      static_cast<f80>(n) / static_cast<f80>(m)};
}

plotwork::tdrawing_params start_up_view(gdi::POINT field_size) {
  plotwork::tdrawing_params fresh;
  const std::optional<tresize_zoom> zoom = resize_zoom(fresh.buf_size, field_size);
  fresh.buf_size = field_size;
  return zoom ? zoomed_view(fresh, zoom->about, zoom->factor) : fresh;
}

plotwork::tdrawing_params band_view(plotwork::tdrawing_params dp, gdi::POINT a, gdi::POINT b) {
  const plotwork::tpoint centre{static_cast<f80>(a.x + b.x) * 0.5L,
                                static_cast<f80>(a.y + b.y) * 0.5L};
  const plotwork::tpoint shown = plotwork::buf_to_func(dp, centre);
  const f80 across = static_cast<f80>(dp.buf_size.x) / static_cast<f80>(std::abs(b.x - a.x));
  const f80 down = static_cast<f80>(dp.buf_size.y) / static_cast<f80>(std::abs(b.y - a.y));
  dp.scale = limited_scale(dp.scale * std::min(across, down));
  dp.shiftx = shown.x;
  dp.shifty = shown.y;
  return dp;
}

}  // namespace plotwork_test_main
