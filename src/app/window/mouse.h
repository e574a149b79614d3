#pragma once
// The gestures: the left drag pans, the right drag moves the border of the
// plot field, the wheel zooms about the cursor.

#include "float_80/f80.h"
#include "gdi/types.h"
#include "plotwork/tpoint.h"
#include "winapi/dispatch.h"
#include "winapi_drawing/bitmap.h"

namespace plotwork_test_main {

winapi::forms::thandler_result on_lbutton_down(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_lbutton_up(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_rbutton_down(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_rbutton_up(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_mouse_move(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_mouse_wheel(winapi::forms::tmessage& m);
// The window system took the capture away (the form was minimised, unmapped
// or lost the focus, or a box opened): the drag ends as a release would end it.
winapi::forms::thandler_result on_capture_changed(winapi::forms::tmessage& m);

// The mathematical point under a buffer point of the current view.
plotwork::tpoint point_to_func(gdi::POINT p);
// Zooms the view about bufp by dscale, stretching old_buf into the picture
// as a preview, then redraws (only grid and legend while a pass runs).
void chg_scale(gdi::POINT bufp, f80 dscale, const winapi::bitmaps::tbitmap& old_buf);

}  // namespace plotwork_test_main
