#pragma once
// The window's own keys beside Enter, Alt+E and Alt+T: each is a command of
// the form that belongs to no control, applied through the form's accelerator
// table as those three are, so that it works whichever window has the focus
// and reaches the form like any other request (inside a drawing's pump too).

#include <span>

#include "platform/user/types.h"
#include "platform/winapi/dispatch.h"

namespace plotwork_test_main {

struct shortcut {
  user::BYTE modifiers;  // FSHIFT, FCONTROL and FALT, exactly the ones held
  user::WORD key;        // a virtual key
  winapi::forms::thandler handler;
};

// Every key of the window's own, one row each.
std::span<const shortcut> shortcuts();

}  // namespace plotwork_test_main
