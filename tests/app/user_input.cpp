#include "user_input.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

int x_button(Qt::MouseButton button) {
  return button == Qt::RightButton ? 3 : 1;
}

unsigned long x_keysym(Qt::Key key) {
  switch (key) {
    case Qt::Key_Return:
      return 0xff0d;
    case Qt::Key_Backspace:
      return 0xff08;
    case Qt::Key_Escape:
      return 0xff1b;
    case Qt::Key_Space:
      return 0x20;
    default:
      return static_cast<unsigned long>(QChar(key).toLower().unicode());  // a letter
  }
}

}  // namespace

user_input::user_input() : x_(x_input::open()) {}

QWidget* user_input::focus(QWidget* fallback) {
  QWidget* focused = QApplication::focusWidget();
  return focused ? focused : fallback;
}

bool user_input::keys_go_to(QWidget* window) const {
  return !x_ || x_->keys_go_to(static_cast<unsigned long>(window->winId()));
}

// The screen's pixels are the toolkit's logical ones times the scale; the
// server says where the window is.
QPoint user_input::on_screen(QWidget* on, QPoint at) const {
  QWidget* top = on->window();
  const QPoint in_top = on->mapTo(top, at);
  const qreal ratio = on->devicePixelRatioF();
  const QPoint device(static_cast<int>(std::lround(in_top.x() * ratio)),
                      static_cast<int>(std::lround(in_top.y() * ratio)));
  return x_->on_screen(static_cast<unsigned long>(top->winId()), device);
}

void user_input::press(QWidget* on, Qt::MouseButton button, QPoint at) {
  press_or_release(on, button, at, true);
}

void user_input::move(QWidget* on, QPoint to) {
  if (x_) {
    x_->move_to(on_screen(on, to));
    x_->flush();
  } else {
    QTest::mouseMove(on, to);
  }
}

void user_input::release(QWidget* on, Qt::MouseButton button, QPoint at) {
  press_or_release(on, button, at, false);
}

void user_input::press_or_release(QWidget* on, Qt::MouseButton button, QPoint at, bool press) {
  if (x_) {
    x_->move_to(on_screen(on, at));
    x_->button(x_button(button), press);
    x_->flush();
    if (press) {
      // A window manager may hold a press until it has looked at it, and
      // what follows at once can be lost meanwhile: a hand holds a button
      // for a moment at the least.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  } else if (press) {
    QTest::mousePress(on, button, {}, at);
  } else {
    QTest::mouseRelease(on, button, {}, at);
  }
}

void user_input::click(QWidget* on, QPoint at) {
  if (x_) {
    press(on, Qt::LeftButton, at);
    release(on, Qt::LeftButton, at);
  } else {
    QTest::mouseClick(on, Qt::LeftButton, {}, at);
  }
}

void user_input::click_to_type(QWidget* on, QPoint at) {
  click(on, at);
  if (!x_) {
    return;
  }
  // A window manager holds the press until it has looked at it, while keys
  // typed meanwhile go on to the window that had the focus before: a user's
  // short pause between the click and the keys, which nothing in the server
  // can tell the end of.
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  const auto window = static_cast<unsigned long>(on->window()->winId());
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (!x_->keys_go_to(window) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void user_input::restore(QWidget* window) {
  window->showNormal();
  if (x_) {
    const std::string activate =
        "xdotool windowactivate " + std::to_string(window->winId()) + " >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(activate.c_str());
  }
}

void user_input::wheel(QWidget* on, QPoint at, bool up) {
  if (x_) {
    x_->move_to(on_screen(on, at));
    x_->button(up ? 4 : 5, true);
    x_->button(up ? 4 : 5, false);
    x_->flush();
    return;
  }
  QWheelEvent event(at, on->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(on, &event);
}

void user_input::key(QWidget* fallback, Qt::Key key, bool with_control) {
  if (x_) {
    x_->key(x_keysym(key), with_control);
    x_->flush();
  } else {
    QTest::keyClick(focus(fallback), key, with_control ? Qt::ControlModifier : Qt::NoModifier);
  }
}

void user_input::type(QWidget* fallback, char c) {
  if (x_) {
    x_->type(c);
    x_->flush();
  } else {
    QTest::sendKeyEvent(QTest::Click, focus(fallback), Qt::Key_unknown, QString(QChar(c)),
                        Qt::NoModifier);
  }
}
