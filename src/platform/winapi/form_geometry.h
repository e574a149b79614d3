#pragma once
// Sizes and points of forms, and the sizing rule of a form.

#include "platform/gdi/types.h"
#include "platform/user/types.h"
#include "platform/winapi/dispatch.h"

namespace winapi::forms {

// Resizes the window about its centre until its client area is new_size, or
// until a pass brings it no closer (a size the window cannot take).
void set_client_size(HWND handle, user::SIZE new_size);
// A screen point packed in lp, in the window's client coordinates.
gdi::POINT lparam_to_point(HWND handle, LPARAM lp);
user::SIZE get_screen_size();

// The client sizes a sizer allows for a proposed one: (cx, cy) when a side
// is dragged, (sx, sy) when a corner is.
struct tsize_rule {
  int cx;
  int cy;
  int sx;
  int sy;
};
using tsizer = tsize_rule (*)(int x, int y);

// Moves the dragged edges of the proposed window rectangle so that the
// client area is the size the sizer gives; the opposite edges stay.
thandler_result hold_size(tmessage& m, tsizer sizer);

// A handler for the sizing message that enforces sizer.
template <tsizer sizer>
thandler_result sizing_handler(tmessage& m) {
  return hold_size(m, sizer);
}

}  // namespace winapi::forms
