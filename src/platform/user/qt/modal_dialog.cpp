#include "qt/modal_dialog.h"

#include <QPointer>

#include "platform/user/user.h"
#include "qt/capture.h"
#include "qt/message_queue.h"

namespace user::detail {

// Modal by the program's loop, not the toolkit's: the toolkit's own modality
// would drop a close request instead of holding it back.
void run_modal_dialog(QWidget* widget, bool activate) {
  const QPointer<QWidget> dialog = widget;  // a parent destroyed meanwhile deletes it
  dialog->setWindowModality(Qt::NonModal);
  take_capture_away();
  dialog->show();
  if (activate) {
    dialog->activateWindow();
  }
  run_modal([&] { return dialog && dialog->isVisible(); },
            [](const MSG& msg) {
              TranslateMessage(&msg);
              DispatchMessageA(&msg);
            });
}

}  // namespace user::detail
