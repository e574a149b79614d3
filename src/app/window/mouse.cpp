#include "app/window/mouse.h"

#include "app/window/layout.h"
#include "app/window/main_window.h"
#include "app/window/readout.h"
#include "app/window/view_change.h"
#include "app/window/views.h"
#include "app/window/zoom_band.h"
#include "platform/gdi/gdi.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"

namespace plotwork_test_main {
namespace {

namespace forms = winapi::forms;

constexpr int layout_switch_distance = 30;  // how far right of or below the press selects a layout
constexpr int least_border = 100;
constexpr f80 zoom_in = 1.5L;
constexpr f80 zoom_out = 2.0L / 3.0L;  // the nearest f80 to two thirds
// Notches this close after the one before make one burst, which the views
// keep as one entry.
constexpr user::DWORD burst_gap_ms = 500;

void pan_to(main_window& w, gdi::POINT np) {
  plot_state& s = *w.state;
  const plotwork::tpoint nf = point_to_func(np);
  s.dp.shiftx = s.dp.shiftx + (w.pos_pressed.x - nf.x);
  s.dp.shifty = s.dp.shifty + (w.pos_pressed.y - nf.y);
  // A logical pixel of the move is ratio device pixels of the picture.
  const gdi::POINT from = s.ratio.device_corner(w.pos_pressed_screen);
  const gdi::POINT to = s.ratio.device_corner(np);
  gdi::BitBlt(s.buf.dc, 0, 0, s.buf.sizex, s.buf.sizey, s.buf.dc, from.x - to.x, from.y - to.y,
              gdi::SRCCOPY);
  w.pos_pressed_screen = np;
  record_view_step();
  redraw_after_view_change();
}

// Measured from the press, not the last move: a border at 300 pressed at 310 and dragged to 290
// gives 280. Results under 100 become 100.
int border_at(int old_position, int pressed, int now) {
  const int position = old_position - (pressed - now);
  return position < least_border ? least_border : position;
}

void move_field_border(main_window& w, gdi::POINT np, forms::tmessage& m) {
  const gdi::POINT p0 = w.pos_pressed_screen;
  // Right is tested first, so a diagonal drag past both limits picks side by side; within 30 of
  // the press the layout stays as it is.
  if (np.x > p0.x + layout_switch_distance) {
    w.under_func = false;
  } else if (np.y > p0.y + layout_switch_distance) {
    w.under_func = true;
  }
  if (w.under_func) {
    w.buf_pos.y = border_at(w.old_buf_pos.y, p0.y, np.y);
  } else {
    w.buf_pos.x = border_at(w.old_buf_pos.x, p0.x, np.x);
  }
  on_size(m);
}

// A notch that follows the one before closely, with no other view between,
// goes on with its burst; any other starts one after recording the view it
// leaves.
void zoom_by_notch(main_window& w, gdi::POINT bufp, f80 dscale) {
  const user::LONG now = user::GetMessageTime();
  // The clock's milliseconds wrap around; their difference does not.
  if (!w.last_notch ||
      static_cast<user::DWORD>(now) - static_cast<user::DWORD>(*w.last_notch) > burst_gap_ms) {
    record_view();
  }
  w.last_notch = now;
  change_scale(bufp, dscale, w.state->buf);
  record_view_step();
  redraw_after_view_change();
}

}  // namespace

forms::thandler_result on_lbutton_down(forms::tmessage& m) {
  main_window& w = window();
  readout_away();
  if (!w.rpressed) {
    w.lpressed = true;
    w.pos_pressed_screen = user::unpacked_point(m.lp);
    w.pos_pressed = point_to_func(w.pos_pressed_screen);
    user::SetCapture(w.form.handle);
    if (m.wp & user::MK_CONTROL) {
      begin_band(w.pos_pressed_screen);
    } else {
      record_view();
    }
  }
  user::SetFocus(w.form.handle);
  return {0, true};
}

forms::thandler_result on_lbutton_up(forms::tmessage& m) {
  main_window& w = window();
  user::ReleaseCapture();
  const bool panned = w.lpressed && !w.banding;
  w.lpressed = false;
  if (w.banding) {
    end_band(user::unpacked_point(m.lp));
  } else if (panned) {
    record_view();
  }
  return {0, true};
}

forms::thandler_result on_rbutton_down(forms::tmessage& m) {
  main_window& w = window();
  readout_away();
  if (!w.lpressed) {
    w.rpressed = true;
    w.pos_pressed_screen = user::unpacked_point(m.lp);
    w.old_buf_pos = w.buf_pos;
    user::SetCapture(w.form.handle);
  }
  user::SetFocus(w.form.handle);
  return {0, true};
}

forms::thandler_result on_rbutton_up(forms::tmessage&) {
  user::ReleaseCapture();
  window().rpressed = false;
  return {0, true};
}

forms::thandler_result on_capture_changed(forms::tmessage&) {
  main_window& w = window();
  if (w.lpressed && !w.banding) {
    record_view();
  }
  cancel_band();
  w.lpressed = false;
  w.rpressed = false;
  return {0, true};
}

forms::thandler_result on_mouse_move(forms::tmessage& m) {
  main_window& w = window();
  const gdi::POINT np = user::unpacked_point(m.lp);
  if (w.banding) {
    move_band(np);
  } else if (w.lpressed) {
    readout_away();
    pan_to(w, np);
  } else if (w.rpressed) {
    readout_away();
    move_field_border(w, np, m);
  } else {
    pointer_moved(np);  // the view and the picture stay as they are
  }
  return {0, true};
}

forms::thandler_result on_mouse_wheel(forms::tmessage& m) {
  main_window& w = window();
  const gdi::POINT at = forms::lparam_to_point(w.form.handle, m.lp);
  const gdi::POINT bufp = form_to_field(at);
  if (!w.lpressed && !w.rpressed) {
    pointer_moved(at);  // the readout shows the new view's values after the next rest
    const auto distance = static_cast<std::int16_t>(user::HIWORD(m.wp));
    zoom_by_notch(w, bufp, distance > 0 ? zoom_in : zoom_out);
  }
  return {0, true};
}

}  // namespace plotwork_test_main
