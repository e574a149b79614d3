/*
 * A repeating timer records the open message box's title and text, then presses OK.
 */
#include "message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

message_box_closer::message_box_closer() {
  // A modal box's own event loop still delivers these timeouts.
  QObject::connect(&timer_, &QTimer::timeout, [this] { close_open_box(); });
  timer_.start(5);
}

void message_box_closer::close_open_box() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) {
    return;
  }
  seen_.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
  box->button(QMessageBox::Ok)->click();
}
