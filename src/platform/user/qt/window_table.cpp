/*
 * Maps handles to window records and ties widgets back to them. The table owns the records, while
 * a widget carries only its handle as a property, so each lookup goes through find_window and a
 * stale handle yields null or 0.
 */
#include "qt/window_table.h"

#include "qt/window_system.h"

namespace user::detail {
namespace {

constexpr const char* handle_property = "corvale_hwnd";

std::map<HWND, std::unique_ptr<window_record>>& windows() {
  return the_window_system().windows;
}

}  // namespace

window_record& add_window(std::unique_ptr<window_record> record) {
  // Incremented before use: the first window gets 1, and 0 stays "no window".
  record->handle = ++the_window_system().last_handle;
  window_record& added = *record;
  windows().emplace(added.handle, std::move(record));
  return added;
}

// Destroys the record, so pointers from find_window() dangle afterwards; the widget is not
// deleted, as the record only watches it.
void remove_window(HWND window) {
  windows().erase(window);
}

window_record* find_window(HWND window) {
  const auto found = windows().find(window);
  return found == windows().end() ? nullptr : found->second.get();
}

// Returns a copy of the handles, so a caller may destroy windows while going through it; map order
// is creation order.
std::vector<HWND> children_of(HWND window) {
  std::vector<HWND> children;
  for (const auto& [handle, record] : windows()) {
    if (record->parent == window) {
      children.push_back(handle);
    }
  }
  return children;
}

QWidget* widget_of(HWND window) {
  const window_record* record = find_window(window);
  return record ? record->widget.data() : nullptr;
}

HWND owner_of(const QObject* object) {
  for (; object; object = object->parent()) {
    const QVariant handle = object->property(handle_property);
    if (handle.isValid()) {
      const HWND window = handle.value<HWND>();
      // The nearest marked object decides: if its window is gone the answer is 0, and the search
      // does not go on to the parents.
      return find_window(window) ? window : 0;
    }
    // A dialog of the toolkit's own (the message box) is no part of its owner.
    if (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow()) {
      return 0;
    }
  }
  return 0;
}

void set_owner(QWidget& widget, HWND window) {
  widget.setProperty(handle_property, QVariant::fromValue(window));
}

}  // namespace user::detail
