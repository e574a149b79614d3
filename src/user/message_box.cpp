// The modal message box.

#include <QMessageBox>
#include <QPointer>

#include "user/constants.h"
#include "user/qt/capture.h"
#include "user/qt/keyboard_focus.h"
#include "user/qt/message_queue.h"
#include "user/qt/qt_application.h"
#include "user/qt/window_table.h"
#include "user/user.h"

namespace user {

// Modal as the program sees it, not as the toolkit does: its owner keeps
// being laid out and painted, its input is refused, and a request to close it
// waits in the queue until the box is closed (the toolkit's own modality
// would drop that request). The box takes the mouse capture away, since the
// release that would end a drag can no longer arrive. It asks for the
// keyboard itself and gives it back to whatever had it when dismissed: the
// toolkit asks only for a window modal to it, and a plain X server has no
// window manager to do either.
int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type) {
  if (!detail::application()) {
    return 0;
  }
  QWidget* const owner_widget = detail::widget_of(owner);
  QWidget* parent = owner_widget ? owner_widget->window() : nullptr;
  const QMessageBox::Icon icon =
      (type & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon;
  // On the heap: a parent destroyed meanwhile deletes its children.
  const QPointer<QMessageBox> box =
      new QMessageBox(icon, caption ? QString::fromUtf16(caption) : QString(),
                      text ? QString::fromUtf16(text) : QString(), QMessageBox::Ok, parent);
  box->setWindowModality(Qt::NonModal);
  const QPointer<QWidget> had_the_keyboard = detail::keyboard_holder();
  detail::take_capture_away();
  box->show();
  box->activateWindow();
  detail::run_modal([&] { return box && box->isVisible(); },
                    [](const MSG& msg) {
                      TranslateMessage(&msg);
                      DispatchMessageA(&msg);
                    });
  delete box.data();
  if (had_the_keyboard && had_the_keyboard->isVisible()) {
    detail::give_focus(*had_the_keyboard);
  }
  return IDOK;
}

}  // namespace user
