#pragma once
// Changes of the view shared by the gestures and the layout: reading a point
// of the view, zooming it (the wheel, a resize) and redrawing after a change.

#include "float_80/f80.h"
#include "platform/gdi/types.h"
#include "platform/winapi_drawing/bitmap.h"
#include "plotwork/tpoint.h"

namespace plotwork_test_main {

// The mathematical point under a buffer point of the current view.
plotwork::tpoint point_to_func(gdi::POINT p);
// Zooms the view about bufp by dscale, stretching old_buf into the picture
// as a preview, then redraws (only grid and legend while a pass runs).
void chg_scale(gdi::POINT bufp, f80 dscale, const winapi::bitmaps::tbitmap& old_buf);
// Shows the changed view: a running pass starts over, otherwise a new one runs.
void redraw_after_view_change();

}  // namespace plotwork_test_main
