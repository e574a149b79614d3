#include "qt/modal_dialog.h"

#include <QPointer>
#include <optional>

#include "platform/user/user.h"
#include "qt/box_in_front.h"
#include "qt/capture.h"
#include "qt/keyboard_focus.h"
#include "qt/message_queue.h"

namespace user::detail {

void run_modal_dialog(QWidget* widget) {
  const QPointer<QWidget> dialog = widget;  // a parent destroyed meanwhile deletes it
  dialog->setWindowModality(Qt::NonModal);
  const QPointer<QWidget> had_the_keyboard = keyboard_holder();
  take_capture_away();
  dialog->show();
  dialog->activateWindow();
  std::optional<box_in_front> in_front;
  if (QWidget* const owner = dialog->parentWidget()) {
    in_front.emplace(*dialog, *owner);
  }
  run_modal([&] { return dialog && dialog->isVisible(); },
            [](const MSG& msg) {
              TranslateMessage(&msg);
              DispatchMessageA(&msg);
            });
  if (dialog) {
    dialog->hide();  // before the keyboard goes back, or the toolkit would give it to the dialog
  }
  if (had_the_keyboard && had_the_keyboard->isVisible()) {
    give_focus(*had_the_keyboard);
  }
}

}  // namespace user::detail
