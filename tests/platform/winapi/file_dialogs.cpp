#include "file_dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "form_widgets.h"

QFileDialog* open_file_dialog() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QFileDialog*>(top);
    if (dialog && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

file_dialog_answerer::file_dialog_answerer(QStringList paths)
    : file_dialog_answerer([paths](const QFileDialog&) mutable {
        return paths.isEmpty() ? QString() : paths.takeFirst();
      }) {}

file_dialog_answerer::file_dialog_answerer(std::function<QString(const QFileDialog&)> choose)
    : choose_(std::move(choose)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { answer_open_dialog(); });
  timer_.start(5);
  QObject::connect(&question_timer_, &QTimer::timeout, [this] { answer_question(); });
  question_timer_.start(5);
}

void file_dialog_answerer::answer_question() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* question = qobject_cast<QMessageBox*>(top);
    if (!question || !question->isVisible() || !qobject_cast<QFileDialog*>(question->parent())) {
      continue;
    }
    if (question->button(QMessageBox::Yes)) {
      if (!seen_.empty()) {
        seen_.back().replacement_confirmed = true;
      }
      question->button(QMessageBox::Yes)->click();
    } else if (question->button(QMessageBox::Ok)) {
      question->button(QMessageBox::Ok)->click();  // the path was refused; Esc follows
    }
    return;
  }
}

// A dialog that came up without the keyboard (its owner was minimised, or
// another window was activated after it) is clicked into after a while, as a
// user does; the click activates it as a window manager would.
void file_dialog_answerer::click_into_if_left_behind(QFileDialog& dialog) {
  const auto now = std::chrono::steady_clock::now();
  if (shown_inactive_ != &dialog) {
    shown_inactive_ = &dialog;
    inactive_since_ = now;
  } else if (now - inactive_since_ > std::chrono::milliseconds(500)) {
    dialog.activateWindow();
    inactive_since_ = now;
  }
}

void file_dialog_answerer::answer_open_dialog() {
  QFileDialog* dialog = open_file_dialog();
  if (!dialog) {
    shown_inactive_ = nullptr;
    return;
  }
  if (!dialog->isActiveWindow()) {
    click_into_if_left_behind(*dialog);
    return;  // not yet in front to type into
  }
  if (dialog == answered_) {
    if (std::chrono::steady_clock::now() - answered_at_ > std::chrono::seconds(1)) {
      QTest::keyClick(dialog, Qt::Key_Escape);  // the path was refused: give up
    }
    return;
  }
  answered_ = dialog;
  answered_at_ = std::chrono::steady_clock::now();
  QWidget* focused = QApplication::focusWidget();
  auto* field = qobject_cast<QLineEdit*>(focused);
  const bool in_name_field =
      field && dialog->isAncestorOf(field) && field->objectName() == "fileNameEdit";
  seen_.push_back({dialog->windowTitle().toStdString(), in_name_field});
  const QString path = choose_(*dialog);
  if (path.isEmpty()) {
    QTest::keyClick(focused ? focused : dialog, Qt::Key_Escape);
    return;
  }
  QWidget* target = in_name_field ? focused : dialog->findChild<QLineEdit*>("fileNameEdit");
  target->setFocus(Qt::MouseFocusReason);  // where the focus was not, a user clicks first
  QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);  // and types over what it holds
  type_text(target, path);
  // The completion list that typing opened would take the Enter for itself.
  if (QCompleter* completer = static_cast<QLineEdit*>(target)->completer()) {
    completer->popup()->hide();
  }
  QTest::keyClick(target, Qt::Key_Return);
}
