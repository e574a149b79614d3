// The device pixels of a window's screen per logical pixel.

#include <QWidget>

#include "platform/user/user.h"
#include "qt/window_table.h"

namespace user {

double device_pixel_ratio(HWND window) {
  const QWidget* widget = detail::widget_of(window);
  return widget ? widget->devicePixelRatioF() : 1.0;
}

}  // namespace user
