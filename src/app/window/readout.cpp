#include "app/window/readout.h"

#include "app/readout_text.h"
#include "app/window/layout.h"
#include "app/window/main_window.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi_drawing/text_conversion.h"
#include "plotwork/coordinates.h"

namespace plotwork_test_main {
namespace {

namespace forms = winapi::forms;

constexpr user::UINT_PTR rest_timer = 1;
// Where the tip stands from the pointer: below and right of it, clear of the cursor.
constexpr gdi::POINT tip_offset{16, 16};

bool in_field(gdi::POINT field_point, const plotwork::tdrawing_params& dp) {
  return field_point.x >= 0 && field_point.y >= 0 && field_point.x < dp.buf_size.x &&
         field_point.y < dp.buf_size.y;
}

// Read when the rest ends, with the layout and view of that moment: a pass may have moved the
// field or changed the view since the move.
void show_readout(main_window& w) {
  plot_state& s = *w.state;
  const gdi::POINT field_point = form_to_field(w.hover);
  if (!in_field(field_point, s.dp)) {
    return;
  }
  const plotwork::tpoint at = plotwork::buf_to_func(
      s.dp, {static_cast<f80>(field_point.x), static_cast<f80>(field_point.y)});
  const winapi::strings::awide text = winapi::strings::to_wide(readout_text(s, at));
  user::POINT tip{w.hover.x + tip_offset.x, w.hover.y + tip_offset.y};
  user::ClientToScreen(w.form.handle, &tip);
  user::show_tip(w.form.handle, tip, text.p);
}

}  // namespace

void pointer_moved(gdi::POINT p) {
  main_window& w = window();
  readout_away();
  w.hover = p;
  if (in_field(form_to_field(p), w.state->dp)) {
    user::TRACKMOUSEEVENT leave{sizeof(user::TRACKMOUSEEVENT), user::TME_LEAVE, w.form.handle, 0};
    user::TrackMouseEvent(&leave);
    user::SetTimer(w.form.handle, rest_timer, readout_rest_ms, nullptr);
  }
}

void readout_away() {
  const main_window& w = window();
  user::KillTimer(w.form.handle, rest_timer);
  user::hide_tip(w.form.handle);
}

forms::thandler_result on_timer(forms::tmessage& m) {
  main_window& w = window();
  if (m.wp != rest_timer) {
    return {0, true};
  }
  user::KillTimer(w.form.handle, rest_timer);
  if (!w.lpressed && !w.rpressed) {
    show_readout(w);
  }
  return {0, true};
}

forms::thandler_result on_mouse_leave(forms::tmessage&) {
  readout_away();
  return {0, true};
}

}  // namespace plotwork_test_main
