// The device pixels of a window's screen per logical pixel.

#include <QWidget>

#include "user/user.h"
#include "user/window_table.h"

namespace user {

double device_pixel_ratio(HWND window) {
  const detail::window_record* record = detail::find_window(window);
  const QWidget* widget = record ? record->widget.data() : nullptr;
  return widget ? widget->devicePixelRatioF() : 1.0;
}

}  // namespace user
