#pragma once
// Changes of the view shared by the gestures and the layout: reading a point
// of the view, zooming it (the wheel, a resize) and redrawing after a change.

#include <optional>

#include "float_80/f80.h"
#include "platform/gdi/types.h"
#include "platform/winapi_drawing/bitmap.h"
#include "plotwork/drawing_params.h"
#include "plotwork/tpoint.h"

namespace plotwork_test_main {

// The mathematical point under a buffer point of the current view.
plotwork::tpoint point_to_func(gdi::POINT p);
// Zooms the view about bufp by dscale, stretching old_buf into the picture
// as a preview, then redraws (only grid and legend while a pass runs).
void chg_scale(gdi::POINT bufp, f80 dscale, const winapi::bitmaps::tbitmap& old_buf);
// chg_scale without the redraw, for a caller that records the view first.
void change_scale(gdi::POINT bufp, f80 dscale, const winapi::bitmaps::tbitmap& old_buf);
// Shows the changed view: a running pass starts over, otherwise a new one runs.
void redraw_after_view_change();

// dp zoomed about bufp by dscale, the scale held within its limits: the
// mathematical point under bufp stays there.
plotwork::tdrawing_params zoomed_view(plotwork::tdrawing_params dp, gdi::POINT bufp, f80 dscale);

// How a picture resize zooms the view: about the new picture's centre by the
// ratio of the shorter sides. None from an empty picture.
struct tresize_zoom {
  gdi::POINT about;
  f80 factor;
};
std::optional<tresize_zoom> resize_zoom(gdi::POINT old_size, gdi::POINT new_size);

// What a fresh window shows on a field of this size: the start-up view,
// zoomed as a resize from the start-up field to this size zooms it.
plotwork::tdrawing_params start_up_view(gdi::POINT field_size);

// dp changed so that the rectangle with the buffer corners a and b fills the
// field: its centre at the field's centre, the scale times the smaller of the
// field's and the rectangle's width and height ratios, within its limits.
// The rectangle must not be empty.
plotwork::tdrawing_params band_view(plotwork::tdrawing_params dp, gdi::POINT a, gdi::POINT b);

}  // namespace plotwork_test_main
