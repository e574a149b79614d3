#pragma once
// Answers every file dialog the program opens as a user does: types the next
// path into the field that has the focus and presses Enter, or presses Esc
// when there is none; asked whether to replace a file, says yes, and told a
// path is refused, OK. A dialog that an answer did not close is given Esc. Keeps what each dialog
// showed.

#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The file dialog on the screen, if any.
QFileDialog* open_file_dialog();

struct seen_dialog {
  std::string title;
  bool name_field_focused;             // the focus was in the dialog's file-name field
  bool replacement_confirmed = false;  // it asked whether to replace the file, and got yes
};

class file_dialog_answerer {
 public:
  // The path for each dialog, in turn.
  explicit file_dialog_answerer(QStringList paths = {});
  // The path for a dialog, chosen when it opens; empty for none.
  explicit file_dialog_answerer(std::function<QString(const QFileDialog&)> choose);
  const std::vector<seen_dialog>& seen() const { return seen_; }

 private:
  void answer_open_dialog();
  void answer_question();
  void click_into_if_left_behind(QFileDialog& dialog);

  std::function<QString(const QFileDialog&)> choose_;
  QPointer<QFileDialog> answered_;  // the dialog answered last, while it is open
  std::chrono::steady_clock::time_point answered_at_;
  QPointer<QFileDialog> shown_inactive_;  // the dialog seen open without the keyboard
  std::chrono::steady_clock::time_point inactive_since_;
  QTimer timer_;
  // The question opens inside the dialog's answer, that is inside timer_'s own
  // call, where timer_ does not fire again.
  QTimer question_timer_;
  std::vector<seen_dialog> seen_;
};
