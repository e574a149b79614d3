// The modal message box.

#include <QMessageBox>
#include <QPointer>
#include <optional>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/box_in_front.h"
#include "qt/capture.h"
#include "qt/keyboard_focus.h"
#include "qt/message_queue.h"
#include "qt/qt_application.h"
#include "qt/window_table.h"

namespace user {
namespace {

// Runs the program's messages until the box is dismissed or destroyed, the
// box kept in front of its owner meanwhile.
void show_until_dismissed(const QPointer<QMessageBox>& box, QWidget* owner) {
  box->show();
  box->activateWindow();
  std::optional<detail::box_in_front> in_front;
  if (owner) {
    in_front.emplace(*box, *owner);
  }
  detail::run_modal([&] { return box && box->isVisible(); },
                    [](const MSG& msg) {
                      TranslateMessage(&msg);
                      DispatchMessageA(&msg);
                    });
}

}  // namespace

// Modal as the program sees it, not as the toolkit does: its owner keeps
// being laid out and painted, its input is refused, and a request to close it
// waits in the queue until the box is closed (the toolkit's own modality
// would drop that request). The box takes the mouse capture away, since the
// release that would end a drag can no longer arrive. It asks for the
// keyboard itself, takes it back whenever its owner is activated, and gives
// it back to whatever had it when dismissed: the toolkit asks only for a
// window modal to it, and a plain X server has no window manager to do any.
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
  show_until_dismissed(box, parent);
  delete box.data();
  if (had_the_keyboard && had_the_keyboard->isVisible()) {
    detail::give_focus(*had_the_keyboard);
  }
  return IDOK;
}

}  // namespace user
