#include "message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

QMessageBox* open_message_box() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(top);
    if (box && box->isVisible()) {
      return box;
    }
  }
  return nullptr;
}

message_box_closer::message_box_closer() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { close_open_box(); });
  timer_.start(5);
}

void message_box_closer::close_open_box() {
  QMessageBox* box = open_message_box();
  if (!box || !box->button(QMessageBox::Ok)) {
    return;  // none, or a question of a dialog, which its answerer answers
  }
  seen_.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
  box->button(QMessageBox::Ok)->click();
}
