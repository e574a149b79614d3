// The modal message box.

#include <QMessageBox>

#include "user/constants.h"
#include "user/qt_application.h"
#include "user/user.h"
#include "user/window_table.h"

namespace user {

// The toolkit's modality keeps input from the other windows; they keep
// painting, and the program's queue waits until the box is closed.
int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type) {
  if (!detail::application()) {
    return 0;
  }
  const detail::window_record* record = detail::find_window(owner);
  QWidget* parent = record && record->widget ? record->widget->window() : nullptr;
  const QMessageBox::Icon icon =
      (type & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon;
  QMessageBox box(icon, caption ? QString::fromUtf16(caption) : QString(),
                  text ? QString::fromUtf16(text) : QString(), QMessageBox::Ok, parent);
  box.exec();
  return IDOK;
}

}  // namespace user
