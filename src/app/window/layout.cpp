#include "app/window/layout.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/window/main_window.h"
#include "app/window/pixel_ratio.h"
#include "app/window/readout.h"
#include "app/window/view_change.h"
#include "platform/gdi/gdi.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"

namespace plotwork_test_main {
namespace {

namespace forms = winapi::forms;

constexpr int expression_height = 25;
constexpr int button_height = 20;
constexpr int controls_height = expression_height + button_height;
constexpr int least_field = 100;  // the plot field keeps this much of a large enough client area
// What a screen reader says of the plot field.
constexpr const user::WCHAR* picture_name = u"График";
constexpr const user::WCHAR* picture_description =
    u"Графики выражений с сеткой, осями и легендой; левая кнопка мыши сдвигает график, "
    u"колесо масштабирует, правая кнопка передвигает границу поля";

void place_controls(const main_window& w, int width, int table_height) {
  user::MoveWindow(w.expression.handle, 0, 0, width, expression_height, user::TRUE);
  user::MoveWindow(w.go.handle, 0, expression_height, width, button_height, user::TRUE);
  user::MoveWindow(w.table.handle, 0, controls_height, width, table_height, user::TRUE);
}

void lay_out_stacked(main_window& w, int width, int height) {
  w.buf_pos.y = std::min(w.buf_pos.y, height - least_field);
  place_controls(w, width, w.buf_pos.y - controls_height);
  resize_buf(width, height - w.buf_pos.y);
}

void lay_out_side_by_side(main_window& w, int width, int height) {
  w.buf_pos.x = std::min(w.buf_pos.x, width - least_field);
  place_controls(w, w.buf_pos.x, height - controls_height);
  resize_buf(width - w.buf_pos.x, height);
}

}  // namespace

forms::thandler_result on_size(forms::tmessage&) {
  main_window& w = window();
  readout_away();  // the field moves or changes its view under it
  user::RECT client{};
  user::GetClientRect(w.form.handle, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  if (width <= 0 || height <= 0) {
    return {0, true};  // minimised: the layout and the picture wait for the restore
  }
  if (w.under_func) {
    lay_out_stacked(w, width, height);
  } else {
    lay_out_side_by_side(w, width, height);
  }
  return {0, true};
}

gdi::POINT form_to_field(gdi::POINT p) {
  const gdi::POINT origin = field_origin();
  return {p.x - origin.x, p.y - origin.y};
}

forms::tsize_rule sizer(int x, int y) {
  const int cx = std::max(x, 400);
  const int cy = std::max(y, 300);
  return {cx, cy, cx, cy};
}

forms::thandler_result on_sizing(forms::tmessage& m) {
  return forms::sizing_handler<sizer>(m);
}

forms::thandler_result on_paint(forms::tmessage&) {
  const main_window& w = window();
  const winapi::bitmaps::tbitmap& buf = w.state->buf;
  const gdi::HWND target = user::drawing_window(w.form.handle);
  const gdi::HDC dc = gdi::GetDC(target);
  const gdi::POINT field = field_origin();
  const gdi::POINT at = w.state->ratio.device_corner(field);
  gdi::BitBlt(dc, at.x, at.y, buf.sizex, buf.sizey, buf.dc, 0, 0, gdi::SRCCOPY);
  gdi::ReleaseDC(target, dc);
  const gdi::POINT size = w.state->dp.buf_size;  // logical, as the toolkit's geometry is
  user::set_accessible_picture(w.form.handle,
                               user::RECT{field.x, field.y, field.x + size.x, field.y + size.y},
                               picture_name, picture_description);
  return {0, true};
}

gdi::POINT field_origin() {
  const main_window& w = window();
  return {w.under_func ? 0 : w.buf_pos.x, w.under_func ? w.buf_pos.y : 0};
}

void resize_buf(int newx, int newy) {
  plot_state& s = *window().state;
  const std::optional<tresize_zoom> zoom = resize_zoom(s.dp.buf_size, {newx, newy});
  // The picture is replaced at once, so the old one moves out for the stretched preview
  // instead of being copied.
  winapi::bitmaps::tbitmap old = std::move(s.buf);
  s.make_picture(newx, newy, form_pixel_ratio());
  // Even at an unchanged size and view, a running pass must start over on
  // the picture that replaced the one it was drawing into.
  s.restart_running_pass();
  if (zoom) {
    // The stretch waits in the new picture, reading the old one, until something looks.
    winapi::bitmaps::tbitmap& replaced = window().replaced_picture;
    replaced = std::move(old);
    chg_scale(zoom->about, zoom->factor, replaced);
  }
}

void re_paint() {
  user::SendMessageA(window().form.handle, user::WM_PAINT, 0, 0);
}

}  // namespace plotwork_test_main
