/*
 * Looks up a form by window title, then its widgets by type.
 */
#include "form_widgets.h"

#include <QApplication>

form_widgets find_form_widgets(const QString& title) {
  form_widgets w;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // The last of several equal titles wins.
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
