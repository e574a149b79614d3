#pragma once
// The readout under the pointer: when the pointer rests over the plot field,
// a tip beside it gives x and y of that point and each expression's value
// there. The picture is never drawn on: the tip is a window of its own.

#include "platform/gdi/types.h"
#include "platform/winapi/dispatch.h"

namespace plotwork_test_main {

// How long the pointer rests before the readout shows.
inline constexpr unsigned readout_rest_ms = 500;

// The pointer moved to p (client coordinates) with no button held: the
// readout goes, and shows again for p once the pointer has rested there.
void pointer_moved(gdi::POINT p);
// A press, a drag step or a leave: the readout goes and waits for the next move.
void readout_away();

// The rest's timer: the readout shows for the point the pointer rests on.
winapi::forms::thandler_result on_timer(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_mouse_leave(winapi::forms::tmessage& m);

}  // namespace plotwork_test_main
