/*
 * Starts the one window on the first call of program() and hands the same state and widgets to
 * later callers.
 */
#include "started_window.h"

#include "app/window/main_window.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/form_geometry.h"
#include "platform/winapi/message_loop.h"
#include "scratch_state_home.h"

plotwork_test_main::plot_state& state() {
  static plotwork_test_main::plot_state s;
  return s;
}

const form_widgets& program() {
  // Built before widgets, so XDG_STATE_HOME is already set when start runs.
  static const scratch_state_home home;  // the texts submitted go to a folder of the test's
  static const form_widgets widgets = [] {
    plotwork_test_main::start(state());
    winapi::forms::show_form(plotwork_test_main::window().form);
    const form_widgets w = find_form_widgets(plotwork_test_main::prompt);
    pump();
    return w;
  }();
  return widgets;
}

void back_to_the_start_up_layout_and_view() {
  plotwork_test_main::main_window& mw = plotwork_test_main::window();
  mw.under_func = false;
  mw.buf_pos = {300, 100};
  winapi::forms::set_client_size(mw.form.handle, user::SIZE{600, 300});
  pump();
  user::SendMessageA(mw.form.handle, user::WM_SIZE, 0, 0);
  // Reset last, since a resize zooms the view and would alter a scale set earlier.
  state().dp = {};
}
