#pragma once
// The toolkit's widgets behind a shown form of the expression-box, button and
// table-box kind, for tests that drive it through the toolkit's input.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

struct form_widgets {
  QWidget* form = nullptr;
  QLineEdit* expression = nullptr;
  QPushButton* go = nullptr;
  QPlainTextEdit* table = nullptr;
};

// The top-level window with this title and its controls.
form_widgets find_form_widgets(const QString& title);

// Lets the toolkit deliver what it has, then dispatches the program's queue.
void pump();

// Key by key, each with its text, as a keyboard of any layout delivers them.
void type_text(QWidget* widget, const QString& text);

// Selects the whole text of the box, types text over it and presses Enter,
// all through the toolkit's input, as a user does; nothing is dispatched yet.
void type_and_enter(QLineEdit* box, const QString& text);

// The same on the window that has the keyboard, whichever widget has the focus
// there; false when no window has the keyboard.
bool type_and_enter_on_the_keyboard(const QString& text);
