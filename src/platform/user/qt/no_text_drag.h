#pragma once
// Keeps a multi-line edit from dragging its selected text away. The toolkit
// starts such a drag from a press inside the selection and runs it in a loop
// of its own that waits for the release, holding the pointer and the
// keyboard: a release that waits in the program's queue meanwhile (behind an
// error box, or until a drawing pumps) never reaches it, and the drag holds
// the pointer, the keyboard and the program for good. A Windows edit control
// has no such drag: a press inside the selection places the caret, as any
// other press does.

#include <QPlainTextEdit>

namespace user::detail {

void keep_from_dragging_text(QPlainTextEdit& lines);

}  // namespace user::detail
