#pragma once
// A user's mouse and keyboard for the storm: on an X server the real input
// of the server (x_input), which the window manager sees and whose keys go
// where the server's focus is; elsewhere the toolkit's own input, keys sent
// to the toolkit's focus. Points are in the logical pixels of a widget.

#include <QPoint>
#include <QWidget>
#include <memory>

#include "x_input.h"

class user_input {
 public:
  user_input();
  bool real_x() const { return x_ != nullptr; }

  void press(QWidget* on, Qt::MouseButton button, QPoint at);
  void move(QWidget* on, QPoint to);
  void release(QWidget* on, Qt::MouseButton button, QPoint at);
  void click(QWidget* on, QPoint at);
  // A click that is to give the keyboard to its window: on X, also waits a
  // moment, as a user does before typing, and for the server (or its window
  // manager) to move the focus there.
  void click_to_type(QWidget* on, QPoint at);
  void wheel(QWidget* on, QPoint at, bool up);
  // Brings a minimised window back as a user does: on X through the window
  // manager, as a task bar asks it (a window's own request to come back may
  // be mapped without the focus, or not at all).
  void restore(QWidget* window);
  // Keys go where the keyboard focus is; `fallback` takes them where the
  // toolkit knows no focus.
  void key(QWidget* fallback, Qt::Key key, bool with_control = false);
  void type(QWidget* fallback, char c);

  // What the toolkit holds as the keyboard focus, or fallback.
  static QWidget* focus(QWidget* fallback);
  // Whether the keys typed now go to the window (on X, as the server has it;
  // elsewhere always).
  bool keys_go_to(QWidget* window) const;

 private:
  QPoint on_screen(QWidget* on, QPoint at) const;
  void press_or_release(QWidget* on, Qt::MouseButton button, QPoint at, bool press);

  std::unique_ptr<x_input> x_;
};
