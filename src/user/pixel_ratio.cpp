// The device pixels of a window's screen per logical pixel.

#include <QWidget>

#include "user/qt/window_table.h"
#include "user/user.h"

namespace user {

double device_pixel_ratio(HWND window) {
  const detail::window_record* record = detail::find_window(window);
  const QWidget* widget = record ? record->widget.data() : nullptr;
  return widget ? widget->devicePixelRatioF() : 1.0;
}

}  // namespace user
