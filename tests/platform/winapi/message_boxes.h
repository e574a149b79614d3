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
