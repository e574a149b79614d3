#pragma once
// The zoom band: a left drag begun with Ctrl held draws a rectangle over the
// field, on top of the picture and never into it; the release zooms so that
// the rectangle fills the field. Esc, a band under 5 pixels wide or high, or
// the capture taken away cancel it. Points are client points of the form.

#include "platform/gdi/types.h"
#include "platform/winapi/dispatch.h"

namespace plotwork_test_main {

void begin_band(gdi::POINT p);
void move_band(gdi::POINT p);
// The release at p: the zoom, or nothing for a band too small.
void end_band(gdi::POINT p);
// Hides the band and ends its drag; nothing when none is drawn.
void cancel_band();
// Esc.
winapi::forms::thandler_result on_cancel_band(winapi::forms::tmessage& m);

}  // namespace plotwork_test_main
