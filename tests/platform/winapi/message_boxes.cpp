/*
 * Finds message boxes among the toolkit's top-level windows and answers them from 5 ms timers. The
 * timers keep firing while a box runs its own event loop, so a test blocked in the call that
 * opened the box still gets it closed.
 */
#include "message_boxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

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
  // Only a box with an OK button is recorded and closed.
  if (!box || !box->button(QMessageBox::Ok)) {
    return;  // none, or a question of a dialog, which its answerer answers
  }
  seen_.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
  box->button(QMessageBox::Ok)->click();
}

namespace {

// Looks every 5 ms: a user reads the box for 50 ms, then waits 500 ms for it to go.
constexpr int looks_before_the_key = 10;
// Counted from the same start: 10 looks are 50 ms, and 100 more are the 500 ms.
constexpr int looks_before_giving_up = 110;

}  // namespace

message_box_key_press::message_box_key_press(Qt::Key key) : key_(key) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
  timer_.start(5);
}

bool message_box_key_press::key_closed_the_box() const {
  return key_pressed_ && !gave_up_ && !open_message_box();
}

void message_box_key_press::look() {
  QMessageBox* box = open_message_box();
  if (!box) {
    return;
  }
  ++looks_with_the_box_open_;
  // The count keeps growing, so testing for equality presses the key just once.
  if (looks_with_the_box_open_ == looks_before_the_key) {
    QWindow* keyboard = QGuiApplication::focusWindow();
    box_had_the_keyboard_ = keyboard && keyboard == box->windowHandle() &&
                            box->focusWidget() == box->button(QMessageBox::Ok);
    // Set even when no window has the keyboard; the box then stays open until the later branch
    // gives up.
    key_pressed_ = true;
    if (keyboard) {
      QTest::keyClick(keyboard, key_);
    }
  } else if (looks_with_the_box_open_ == looks_before_giving_up) {
    gave_up_ = true;
    box->button(QMessageBox::Ok)->click();
  }
}
