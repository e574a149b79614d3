#include "qt/tip_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

namespace user::detail {
namespace {

constexpr const char* tip_name = "form tip";

QLabel* tip_of(const QWidget& form) {
  return form.findChild<QLabel*>(tip_name, Qt::FindDirectChildrenOnly);
}

// Of the toolkit's tooltip kind: above the other windows, never activated, no
// focus, and the pointer passes through it to the field below.
QLabel* make_tip(QWidget& form) {
  auto* tip =
      new QLabel(&form, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  tip->setObjectName(tip_name);
  tip->setAttribute(Qt::WA_ShowWithoutActivating);
  tip->setAttribute(Qt::WA_TransparentForMouseEvents);
  tip->setFocusPolicy(Qt::NoFocus);
  tip->setTextFormat(Qt::PlainText);
  tip->setForegroundRole(QPalette::ToolTipText);
  tip->setBackgroundRole(QPalette::ToolTipBase);
  tip->setAutoFillBackground(true);
  tip->setFrameStyle(QFrame::Box | QFrame::Plain);
  tip->setMargin(3);
  return tip;
}

// Inside the available part of the screen that holds at, as far as the tip fits.
QPoint kept_on_screen(QPoint at, QSize size) {
  const QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) {
    screen = QGuiApplication::primaryScreen();
  }
  if (!screen) {
    return at;
  }
  const QRect room = screen->availableGeometry();
  return QPoint(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())),
                std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
}

}  // namespace

void show_tip_of(QWidget& form, QPoint at, const QString& text) {
  QLabel* tip = tip_of(form);
  if (!tip) {
    tip = make_tip(form);
  }
  tip->setText(text);
  tip->setAccessibleName(text);
  tip->adjustSize();
  tip->move(kept_on_screen(at, tip->size()));
  if (!tip->isVisible()) {
    tip->show();
  }
  tip->update();
}

void hide_tip_of(QWidget& form) {
  if (QLabel* tip = tip_of(form)) {
    tip->hide();
  }
}

void hide_every_tip() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String(tip_name) && w->isVisible()) {
      w->hide();
    }
  }
}

}  // namespace user::detail
