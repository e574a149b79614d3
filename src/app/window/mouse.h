#pragma once
// The gestures: the left drag pans, the right drag moves the border of the
// plot field, the wheel zooms about the cursor.

#include "platform/winapi/dispatch.h"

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

}  // namespace plotwork_test_main
