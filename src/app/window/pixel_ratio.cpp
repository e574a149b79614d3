/*
 * Asks for the ratio of the form's window at each call, keeping no copy.
 */
#include "app/window/pixel_ratio.h"

#include "app/window/main_window.h"
#include "platform/user/user.h"

namespace plotwork_test_main {

plotwork::tpixel_ratio form_pixel_ratio() {
  return plotwork::tpixel_ratio(user::device_pixel_ratio(window().form.handle));
}

}  // namespace plotwork_test_main
