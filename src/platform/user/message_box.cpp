// The modal message box.

#include <QMessageBox>
#include <QPointer>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/modal_dialog.h"
#include "qt/qt_application.h"
#include "qt/window_table.h"

namespace user {

// Modal as the program sees it (qt/modal_dialog.h).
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
  detail::run_modal_dialog(box.data());
  delete box.data();
  return IDOK;
}

}  // namespace user
