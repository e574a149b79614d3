/*
 * Stops the caret's blinking through a single-shot timer of ten seconds, which starts at
 * construction and starts over at each waking event the filter sees. The blink period is read at
 * construction, before the timer can set it to zero.
 */
#include "qt/caret_rest.h"

#include <QApplication>
#include <QEvent>

namespace user::detail {
namespace {

constexpr int blinking_ms = 10000;

// What starts the blinking again: a key, a button or the focus moving.
bool wakes_the_caret(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::FocusIn ||
         type == QEvent::InputMethod;
}

}  // namespace

caret_rest::caret_rest(QObject* parent)
    : QObject(parent), flash_time_(QApplication::cursorFlashTime()) {
  rest_.setSingleShot(true);
  rest_.setInterval(blinking_ms);
  connect(&rest_, &QTimer::timeout, [] { QApplication::setCursorFlashTime(0); });
  rest_.start();
}

bool caret_rest::eventFilter(QObject*, QEvent* event) {
  if (wakes_the_caret(event->type())) {
    if (QApplication::cursorFlashTime() != flash_time_) {
      QApplication::setCursorFlashTime(flash_time_);
    }
    rest_.start();
  }
  // The event goes on to its receiver.
  return false;
}

}  // namespace user::detail
