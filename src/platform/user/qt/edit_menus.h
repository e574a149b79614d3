#pragma once
// The edit controls' context menus open without a loop of their own. The
// toolkit's edits run their menu with exec(), a loop inside whatever delivered
// the right press: inside a drawing's pump that loop holds the drawing and the
// program's queue until the menu goes, and a menu closed while its press or
// release still waited in the queue could leave the toolkit's grab behind it,
// keeping every later key from the window. Here the request comes from the
// program's queue, in order with the rest of the input, and the menu opens
// with popup(): one more window, whose actions act on the edit when chosen,
// while the program goes on.

#include <QLineEdit>
#include <QPlainTextEdit>

namespace user::detail {

void open_menus_without_a_loop(QLineEdit& line);
void open_menus_without_a_loop(QPlainTextEdit& lines);

}  // namespace user::detail
