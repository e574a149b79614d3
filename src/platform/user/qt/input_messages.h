#pragma once
// The message that stands for a toolkit input event, with its parameters
// packed as the window procedures expect them.

#include <QInputEvent>
#include <QWidget>
#include <optional>

#include "platform/user/types.h"

namespace user::detail {

// The virtual key of a toolkit key code; 0 for keys that have none here.
WORD virtual_key(int qt_key);

// The message of a key, button, move or wheel event addressed to window, whose
// widget is window_widget (mouse points are that widget's); none for other events.
std::optional<MSG> input_message(HWND window, const QWidget& window_widget, UINT class_style,
                                 const QEvent& event);

}  // namespace user::detail
