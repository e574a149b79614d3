#pragma once
// The text of a window as the text messages see it: a form's title, a
// control's contents. A multi-line edit ends its lines with CR LF there.

#include <QString>

#include "user/window_table.h"

namespace user::detail {

QString window_text(const window_record& window);
void set_window_text(const window_record& window, const QString& text);

}  // namespace user::detail
