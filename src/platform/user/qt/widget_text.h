#pragma once
// The text of a window as the text messages see it: a form's title, a
// control's contents. A multi-line edit ends its lines with CR LF there.

#include <QString>

#include "qt/window_table.h"

namespace user::detail {

QString window_text(const window_record& window);
// Setting a multi-line edit's own text again leaves it as it is, scroll
// position included: a long drawing rewrites its table after every pass.
void set_window_text(const window_record& window, const QString& text);

// A text with CR LF line ends as the toolkit's text boxes hold it.
QString with_line_feeds(const QString& text);

}  // namespace user::detail
