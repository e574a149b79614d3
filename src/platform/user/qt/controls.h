#pragma once
// The built-in classes "Edit" and "Button": toolkit widgets with the window
// procedure that all built-in controls share.

#include <QString>
#include <QWidget>
#include <optional>

#include "qt/window_table.h"

namespace user::detail {

// The kind of a built-in class name; none for other names.
std::optional<window_kind> builtin_kind(const QString& class_name);

// The widget of a control with these styles, a child of parent.
QWidget* make_control(window_kind kind, const QString& text, DWORD style, DWORD ex_style,
                      QWidget& parent);

// Hands the event behind an input message to the control's widget; answers
// the selection and font messages; everything else is default processing.
LRESULT control_procedure(HWND window, UINT message, WPARAM wp, LPARAM lp);

// A click on a button tells its parent, as WM_COMMAND with the button's id.
void report_clicks(const window_record& button);

}  // namespace user::detail
