#pragma once
// The mouse capture, as the window system takes it away: the window that
// held it gets WM_CAPTURECHANGED, so that a drag ends as if its button had
// been released. A release the program asks for itself sends nothing.

#include "platform/user/types.h"

namespace user::detail {

// Whoever holds the capture loses it.
void take_capture_away();
// The capture is lost when it is held by this form or one of its controls
// (the form was hidden, minimised, unmapped or deactivated).
void take_capture_away_from(HWND form);

}  // namespace user::detail
