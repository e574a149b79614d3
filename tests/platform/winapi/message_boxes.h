#pragma once
// Closes every message box the program opens, as a user would, and keeps
// their captions and texts.

#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

// The message box on the screen, if any.
QMessageBox* open_message_box();

struct seen_box {
  std::string caption;
  std::string text;
};

class message_box_closer {
 public:
  message_box_closer();
  const std::vector<seen_box>& seen() const { return seen_; }

 private:
  void close_open_box();

  QTimer timer_;
  std::vector<seen_box> seen_;
};

// Presses one key once, as a user who sees the first box open does: on
// whatever window has the keyboard then, which is the box only if the box
// took it. A box the key left open is closed by its button a while later, so
// that the test goes on and reports the fault instead of hanging.
class message_box_key_press {
 public:
  explicit message_box_key_press(Qt::Key key);
  bool box_had_the_keyboard() const { return box_had_the_keyboard_; }
  bool key_closed_the_box() const;

 private:
  void look();

  Qt::Key key_;
  QTimer timer_;
  int looks_with_the_box_open_ = 0;
  bool box_had_the_keyboard_ = false;
  bool key_pressed_ = false;
  bool gave_up_ = false;
};
