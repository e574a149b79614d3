// Creating and destroying windows.

#include <QString>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/controls.h"
#include "qt/form_widget.h"
#include "qt/message_queue.h"
#include "qt/qt_application.h"
#include "qt/window_classes.h"
#include "qt/window_table.h"

namespace user {
namespace {

using namespace detail;

// CustomizeWindowHint turns off the toolkit's default decorations, so a form gets just the title
// and buttons that its style bits ask for here.
Qt::WindowFlags form_flags(DWORD style) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  // WS_CAPTION is made of two bits, one of them WS_BORDER. Comparing with the whole mask keeps a
  // window that has only a border from gaining a title bar.
  if ((style & WS_CAPTION) == WS_CAPTION)
    flags |= Qt::WindowTitleHint;
  if (style & WS_SYSMENU)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX)
    flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX)
    flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// Called once the geometry is set, so a window created with WS_VISIBLE first appears at its final
// place.
void apply_visibility(QWidget& widget, DWORD style) {
  widget.setVisible(style & WS_VISIBLE);
}

// A window of a registered class is a top-level form; its rectangle is that
// of its frame.
HWND create_form(const window_class& c, const QString& title, DWORD style, const RECT& frame) {
  auto record = std::make_unique<window_record>();
  record->kind = window_kind::form;
  record->procedure = c.procedure;
  record->class_style = c.style;
  record->style = style;
  // The record goes into the table before the widget exists, because form_widget's constructor
  // needs the handle that the table gives out. Until added.widget is set, a lookup of this handle
  // finds a record without a widget.
  window_record& added = add_window(std::move(record));
  // No parent widget is passed, so none will delete the form; DestroyWindow releases it with
  // deleteLater.
  auto* form = new form_widget(added.handle, c.background);
  added.widget = form;
  set_owner(*form, added.handle);
  form->setWindowFlags(form_flags(style));
  form->setWindowTitle(title);
  form->setWindowIcon(c.icon);
  form->setCursor(c.cursor);
  form->place(frame);
  apply_visibility(*form, style);
  return added.handle;
}

// Builds the widget inside the parent's widget first and its record afterwards, the reverse of
// create_form, since make_control needs no handle. Yields 0 unless the style has WS_CHILD and the
// parent is live and still has its widget.
HWND create_control(window_kind kind, const QString& text, DWORD style, DWORD ex_style,
                    const QRect& place, HWND parent, HMENU menu) {
  const window_record* parent_record = find_window(parent);
  if (!(style & WS_CHILD) || !parent_record || !parent_record->widget) {
    return 0;
  }
  QWidget* widget = make_control(kind, text, style, ex_style, *parent_record->widget);
  auto record = std::make_unique<window_record>();
  record->kind = kind;
  record->procedure = control_procedure;
  record->class_style = CS_DBLCLKS;
  record->style = style;
  record->parent = parent;
  // For a child the menu argument is no menu but its id, a number cast to a pointer by to_hmenu;
  // the low 16 bits give it back, so id 5 arrives as pointer value 5.
  record->id = LOWORD(reinterpret_cast<std::uintptr_t>(menu));
  record->widget = widget;
  window_record& added = add_window(std::move(record));
  set_owner(*widget, added.handle);
  widget->setGeometry(place);
  apply_visibility(*widget, style);
  report_clicks(added);
  return added.handle;
}

// Common path of both CreateWindowEx forms. Registered classes are looked up before the built-in
// ones, so a registered name wins over a built-in of the same name. An unknown class, or a missing
// application object, gives 0.
HWND create_window(DWORD ex_style, const QString& class_name, const QString& title, DWORD style,
                   int x, int y, int width, int height, HWND parent, HMENU menu) {
  if (!application()) {
    return 0;
  }
  if (const window_class* c = find_class(class_name)) {
    // Turns position and size into edges: x 480, y 270, width 960, height 540 become left 480, top
    // 270, right 1440, bottom 810. The parent, menu and extended style are not used for a form.
    return create_form(*c, title, style, RECT{x, y, x + width, y + height});
  }
  if (const std::optional<window_kind> kind = builtin_kind(class_name)) {
    return create_control(*kind, title, style, ex_style, QRect(x, y, width, height), parent, menu);
  }
  return 0;
}

QString from_wide(const WCHAR* text) {
  return text ? QString::fromUtf16(text) : QString();
}

// Narrow texts are read as UTF-8, not in a Windows code page. Null becomes a null QString, which
// matches how from_wide treats it.
QString from_narrow(const char* text) {
  return text ? QString::fromUtf8(text) : QString();
}

}  // namespace

HWND CreateWindowExA(DWORD ex_style, const char* class_name, const char* window_name, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE,
                     void*) {
  return create_window(ex_style, from_narrow(class_name), from_narrow(window_name), style, x, y,
                       width, height, parent, menu);
}

HWND CreateWindowExW(DWORD ex_style, const WCHAR* class_name, const WCHAR* window_name, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE,
                     void*) {
  return create_window(ex_style, from_wide(class_name), from_wide(window_name), style, x, y, width,
                       height, parent, menu);
}

// Tears down from the top: the window hears WM_DESTROY while its children still exist, then each
// child goes through this same function, and the window's own record is removed last.
BOOL DestroyWindow(HWND window) {
  window_record* record = find_window(window);
  if (!record || record->destroying) {
    return FALSE;
  }
  // Set before any message is sent, so a WM_DESTROY handler that calls DestroyWindow on the same
  // window gets FALSE instead of starting a second teardown.
  record->destroying = true;
  if (record->widget) {
    record->widget->hide();
  }
  SendMessageW(window, WM_DESTROY, 0, 0);
  for (const HWND child : children_of(window)) {
    DestroyWindow(child);
  }
  // Capture must not stay with a handle that is about to go stale.
  if (GetCapture() == window) {
    ReleaseCapture();
  }
  // The widget may still be on the toolkit's stack (a click that closed its
  // window); it goes once control is back in the toolkit's outer loop.
  if (QWidget* widget = find_window(window)->widget) {
    widget->deleteLater();
  }
  forget_window(window);
  // Ends the handle: find_window yields null and IsWindow FALSE from here on. It must stay after
  // the widget lookup above, which dereferences the record without a test.
  remove_window(window);
  return TRUE;
}

BOOL IsWindow(HWND window) {
  return find_window(window) != nullptr;
}

}  // namespace user
