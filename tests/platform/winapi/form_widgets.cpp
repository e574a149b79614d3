/*
 * Gives tests a way to reach a form's widgets and to send it input as a user would.
 * find_form_widgets looks a form up by title, the typing functions queue keys on the toolkit's
 * side, and pump then has to run before the program has handled them.
 */
#include "form_widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "platform/winapi/message_loop.h"

form_widgets find_form_widgets(const QString& title) {
  form_widgets w;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // No early exit: of several windows with this title the last one wins.
    if (top->windowTitle() == title)
      w.form = top;
  }
  if (w.form) {
    w.expression = w.form->findChild<QLineEdit*>();
    w.go = w.form->findChild<QPushButton*>();
    w.table = w.form->findChild<QPlainTextEdit*>();
  }
  return w;
}

void pump() {
  // The wait comes first, so that messages the toolkit's events produce are already queued for the
  // dispatch below.
  QTest::qWait(5);
  winapi::forms::process_messages();
}

void type_text(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void type_and_enter(QLineEdit* box, const QString& text) {
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  type_text(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

bool type_and_enter_on_the_keyboard(const QString& text) {
  QWindow* keyboard = QGuiApplication::focusWindow();
  if (!keyboard) {
    return false;
  }
  QTest::keyClick(keyboard, Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, keyboard, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  QTest::keyClick(keyboard, Qt::Key_Return);
  return true;
}
