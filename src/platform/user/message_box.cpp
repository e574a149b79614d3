// The modal message box.

#include <QMessageBox>
#include <QPointer>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/capture.h"
#include "qt/message_queue.h"
#include "qt/qt_application.h"
#include "qt/window_table.h"

namespace user {

// Modal as the program sees it, not as the toolkit does: its owner keeps
// being laid out and painted, its input is refused, and a request to close it
// waits in the queue until the box is closed (the toolkit's own modality
// would drop that request). The box takes the mouse capture away, since the
// release that would end a drag can no longer arrive.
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
  detail::take_capture_away();
  box->show();
  detail::run_modal([&] { return box && box->isVisible(); },
                    [](const MSG& msg) {
                      TranslateMessage(&msg);
                      DispatchMessageA(&msg);
                    });
  delete box.data();
  return IDOK;
}

}  // namespace user
