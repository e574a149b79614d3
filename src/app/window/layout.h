#pragma once
// Where the controls and the plot field stand, the size limit of the form,
// and painting the picture into the plot field.

#include "platform/gdi/types.h"
#include "platform/winapi/dispatch.h"
#include "platform/winapi/form_geometry.h"

namespace plotwork_test_main {

// Lays out both arrangements for the current client area; an empty client
// area (a minimised form) leaves everything as it was.
winapi::forms::thandler_result on_size(winapi::forms::tmessage& m);
// The client area is at least 400 x 300 while the user drags a border.
winapi::forms::tsize_rule sizer(int x, int y);
winapi::forms::thandler_result on_sizing(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_paint(winapi::forms::tmessage& m);

// The plot field's top-left corner in client coordinates of the form.
gdi::POINT field_origin();

// A new picture size; the view zooms about the new centre by the ratio of
// the shorter sides, the old picture stretched into the new as a preview.
void resize_buf(int newx, int newy);
// A point of the form's client area in the plot field's coordinates, which are the picture's
// (logical pixels).
gdi::POINT form_to_field(gdi::POINT p);

// Runs on_paint now.
void re_paint();

}  // namespace plotwork_test_main
