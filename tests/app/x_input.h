#pragma once
// Real input through the X server's XTEST extension, as a keyboard and a
// mouse make it: the server delivers each key to the window that holds its
// focus and each button to the window under the pointer, and the window
// manager sees all of it. The X libraries are loaded at run time, so that a
// program that does not run on X needs none of them.

#include <QPoint>
#include <memory>

class x_input {
 public:
  // The input of the toolkit's X display, or null where there is none.
  static std::unique_ptr<x_input> open();
  ~x_input();
  x_input(const x_input&) = delete;
  x_input& operator=(const x_input&) = delete;

  // A point in the screen's own pixels.
  void move_to(QPoint screen);
  // Where a point of an X window (in its own pixels) is on the screen, as
  // the server has it: the toolkit's idea of a window that a window manager
  // has just placed may be out of date.
  QPoint on_screen(unsigned long window, QPoint at);
  // Button 1 is the left one, 3 the right one, 4 and 5 the wheel up and down.
  void button(int button, bool press);
  // A key by its X key symbol, with Ctrl held if asked.
  void key(unsigned long keysym, bool with_control = false);
  // A printable character of the basic Latin set, with Shift where its key needs it.
  void type(char c);
  // Sends what is made so far to the server.
  void flush();
  // Whether the server sends keys to window (or to where the pointer is, which
  // counts as yes): a window manager moves the focus a moment after a click.
  bool keys_go_to(unsigned long window);

 private:
  struct library;
  explicit x_input(std::unique_ptr<library> x);
  void press_and_release(unsigned keycode, unsigned modifier_keycode);

  std::unique_ptr<library> x_;
};
