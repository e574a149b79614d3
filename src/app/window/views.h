#pragma once
// The views the field has shown: the start-up view again (Ctrl+0), back and
// forward through the views shown (Alt+Left, Alt+Right), and the entries the
// gestures make. A pan, a wheel burst, a reset and a zoom band each leave one
// entry, after recording the view they leave (which a resize may have
// changed); a resize makes none. An entry keeps the exact scale and centre
// and is shown on the field as it is now, whatever its size was then.

#include "app/window/view_history.h"
#include "platform/winapi/dispatch.h"

namespace plotwork_test_main {

// The field's view now, as the history keeps it.
tview current_view();
// The field's view now, an entry of its own.
void record_view();
// The field's view now, a step of the gesture under way.
void record_view_step();
// Records the view the field shows, shows v and records it.
void go_to_view(const tview& v);

winapi::forms::thandler_result on_reset_view(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_view_back(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_view_forward(winapi::forms::tmessage& m);

}  // namespace plotwork_test_main
