#pragma once
// Every live window of the program under its handle. A record lives from
// creation until DestroyWindow; the toolkit widget behind it may outlive it
// a little (it is deleted once no toolkit code on the stack can use it), so
// widgets keep only their handle and look the record up.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/gdi/types.h"
#include "platform/user/types.h"

namespace user::detail {

enum class window_kind { form, edit, button };

struct window_record {
  HWND handle = 0;
  window_kind kind = window_kind::form;
  WNDPROC procedure = nullptr;
  UINT class_style = 0;
  DWORD style = 0;
  HWND parent = 0;
  WORD id = 0;
  bool destroying = false;
  QPointer<QWidget> widget;
};

// Hands out the next handle; handles are never reused.
window_record& add_window(std::unique_ptr<window_record> record);
void remove_window(HWND window);
// Null for 0, stale and destroyed handles.
window_record* find_window(HWND window);
// The toolkit widget behind a live window; null as find_window is, or once the widget is gone.
QWidget* widget_of(HWND window);
// The children of a window, in creation order.
std::vector<HWND> children_of(HWND window);

// The window a widget belongs to: the nearest widget up its parent chain that
// stands for one of our windows; 0 for a widget of no window of ours.
HWND owner_of(const QObject* object);
void set_owner(QWidget& widget, HWND window);

}  // namespace user::detail
