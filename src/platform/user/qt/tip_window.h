#pragma once
// The tip of a form: a frameless top-level label of the toolkit's tooltip
// kind, a child object of the form so that it goes with it.

#include <QPoint>
#include <QString>
#include <QWidget>

namespace user::detail {

// Shows text near screen point at, kept on the screen; the tip is made on first use.
void show_tip_of(QWidget& form, QPoint at, const QString& text);
void hide_tip_of(QWidget& form);
// Every form's tip goes: a key was pressed.
void hide_every_tip();

}  // namespace user::detail
