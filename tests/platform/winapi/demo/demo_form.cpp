/*
 * Builds a form with three controls and records, line by line, what its message handlers see. The
 * creation step fills one shared set of window records, which the handlers read back to find the
 * controls, and it installs the form's handlers last. From then on messages reach the handlers,
 * and each line they write is appended to a shared log and passed to an observer if one is set.
 * The button's handler alone chooses its action by the edit box's text, and it can throw or run a
 * nested message loop.
 */
#include "demo/demo_form.h"

#include <array>

#include "platform/gdi/gdi.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/form_creation.h"
#include "platform/winapi/form_geometry.h"
#include "platform/winapi/window_text.h"
#include "runtime/named_error.h"

namespace demo {
namespace {

using winapi::forms::thandler_result;
using winapi::forms::tmessage;

// Holds an empty function until observe is called, which is why write tests it before calling.
std::function<void(const std::string&)>& observer() {
  static std::function<void(const std::string&)> o;
  return o;
}

void write(std::string line) {
  log().push_back(line);
  if (observer()) {
    observer()(line);
  }
}

// The low word is x and the high word y, both signed. Without the casts a drag left of the form
// would read wrongly: x = -40 travels as 0xFFD8, which unsigned is 65496.
std::string point_text(const tmessage& m) {
  const auto x = static_cast<std::int16_t>(user::LOWORD(static_cast<std::uintptr_t>(m.lp)));
  const auto y = static_cast<std::int16_t>(user::HIWORD(static_cast<std::uintptr_t>(m.lp)));
  return std::to_string(x) + " " + std::to_string(y);
}

// Runs inside the button's handler, so that handler does not return, and its caller does not go
// on, until the form's window is gone.
void pump_until_closed() {
  write("pumping");
  while (user::IsWindow(windows().form.handle)) {
    winapi::forms::process_messages();
  }
  write("pump ended");
}

thandler_result on_go_click(tmessage&) {
  const std::string text = winapi::strings::get_text(windows().expression.handle);
  // Written before the text is acted on, so the log shows the command even when the handler
  // throws.
  write("command " + text);
  if (text == "raise") {
    throw runtime::constraint_error("raised on request");
  }
  if (text == "pump") {
    pump_until_closed();
  } else if (text == "exit") {
    // Sent and not posted, so the close is handled before this handler returns.
    user::SendMessageA(windows().form.handle, user::WM_CLOSE, 0, 0);
  } else {
    winapi::strings::set_text(windows().table.handle, "Таблица\r\n" + text);
  }
  return {0, true};
}

thandler_result on_lbutton_down(tmessage& m) {
  // With the capture held, moves and the release reach the form even outside its area;
  // on_mouse_move also takes it as the sign that a drag is on.
  user::SetCapture(m.handle);
  write("left down " + point_text(m));
  return {0, true};
}

thandler_result on_lbutton_up(tmessage& m) {
  user::ReleaseCapture();
  write("left up " + point_text(m));
  return {0, true};
}

thandler_result on_mouse_move(tmessage& m) {
  if (user::GetCapture() == m.handle) {
    write("move " + point_text(m));
  }
  return {0, true};
}

thandler_result on_mouse_wheel(tmessage& m) {
  // The distance is the signed high word of wp: -240 arrives as 0xFF10. The point in lp is in
  // screen coordinates, unlike that of the button messages, so it is logged both as it came and
  // converted to the client area.
  const auto distance = static_cast<std::int16_t>(user::HIWORD(m.wp));
  const gdi::POINT client = winapi::forms::lparam_to_point(m.handle, m.lp);
  write("wheel " + std::to_string(distance) + " " + point_text(m) + " client " +
        std::to_string(client.x) + " " + std::to_string(client.y));
  return {0, true};
}

thandler_result on_size(tmessage& m) {
  user::RECT client;
  user::GetClientRect(m.handle, &client);
  write("size " + std::to_string(m.wp) + " " + std::to_string(client.right) + " " +
        std::to_string(client.bottom));
  // The controls share the left half, stacked at heights 25, 20 and the rest. A client area of 600
  // by 300 gives a column of 300 and a table 255 high; on_paint fills the other half from the same
  // division.
  const int column = client.right / 2;
  user::MoveWindow(windows().expression.handle, 0, 0, column, 25, user::TRUE);
  user::MoveWindow(windows().go.handle, 0, 25, column, 20, user::TRUE);
  user::MoveWindow(windows().table.handle, 0, 45, column, client.bottom - 45, user::TRUE);
  return {0, true};
}

// The right half of the client area in one colour.
thandler_result on_paint(tmessage& m) {
  user::RECT client;
  user::GetClientRect(m.handle, &client);
  const gdi::HDC dc = gdi::GetDC(user::drawing_window(m.handle));
  const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, gdi::RGB(0, 136, 136));
  const gdi::HGDIOBJ previous = gdi::SelectObject(dc, pen);
  for (int x = client.right / 2; x < client.right; ++x) {
    gdi::MoveToEx(dc, x, 0, nullptr);
    // LineTo leaves out its end point, so each line covers rows 0 to bottom - 1. At a width of 600
    // the columns run from 300 to 599.
    gdi::LineTo(dc, x, client.bottom);
  }
  // The pen must be out of the device context before it is deleted, and the context gets its
  // former pen back before its release.
  gdi::SelectObject(dc, previous);
  gdi::DeleteObject(pen);
  gdi::ReleaseDC(user::drawing_window(m.handle), dc);
  write("paint");
  return {0, true};
}

// Raises each side to its minimum on its own and gives the result as both pairs: 200 by 480
// becomes 400 by 480, and 640 by 480 stays as it is.
winapi::forms::tsize_rule at_least_400_by_300(int x, int y) {
  const int cx = x >= 400 ? x : 400;
  const int cy = y >= 300 ? y : 300;
  return {cx, cy, cx, cy};
}

void install_handlers(user::HWND form) {
  using winapi::forms::add_handler;
  using winapi::forms::thm_pair;
  add_handler(thm_pair{form, user::WM_SIZING}, winapi::forms::sizing_handler<at_least_400_by_300>);
  add_handler(thm_pair{form, user::WM_ERASEBKGND}, nullptr);
  add_handler(thm_pair{form, user::WM_SIZE}, on_size);
  add_handler(thm_pair{form, user::WM_PAINT}, on_paint);
  add_handler(thm_pair{form, user::WM_MOUSEWHEEL}, on_mouse_wheel);
  add_handler(thm_pair{form, user::WM_LBUTTONDOWN}, on_lbutton_down);
  add_handler(thm_pair{form, user::WM_LBUTTONUP}, on_lbutton_up);
  add_handler(thm_pair{form, user::WM_MOUSEMOVE}, on_mouse_move);
}

}  // namespace

demo_windows& windows() {
  static demo_windows w;
  return w;
}

std::vector<std::string>& log() {
  static std::vector<std::string> lines;
  return lines;
}

// Replaces the observer set before; an empty function ends the reporting.
void observe(std::function<void(const std::string&)> o) {
  observer() = std::move(o);
}

void create() {
  demo_windows& w = windows();
  namespace forms = winapi::forms;
  forms::create_form(&w.form, title, forms::form_sizeable, 0);
  forms::set_client_size(w.form.handle, user::SIZE{600, 300});
  // The controls get no place of their own here, because on_size lays them out.
  const forms::tplacement unplaced{};
  forms::create_control(&w.expression, "Edit", "x", forms::edit, forms::ws_ex_clientedge,
                        w.form.handle, unplaced, nullptr);
  forms::create_control(&w.go, "Button", "Вычислить!", forms::button | user::BS_DEFPUSHBUTTON, 0,
                        w.form.handle, unplaced, on_go_click);
  forms::create_control(&w.table, "Edit", "Таблица", forms::edit_multi_line | user::ES_READONLY,
                        forms::ws_ex_clientedge, w.form.handle, unplaced, nullptr);
  // The entries carry the controls' ids, so the table can only be built once the controls exist.
  const std::array<user::ACCEL, 3> accels{{
      {user::FVIRTKEY, user::VK_RETURN, static_cast<user::WORD>(w.go.id)},
      {user::FVIRTKEY | user::FALT, 'E', static_cast<user::WORD>(w.expression.id)},
      {user::FVIRTKEY | user::FALT, 'T', static_cast<user::WORD>(w.table.id)},
  }};
  w.form.accels = forms::to_accelerator_table(accels);
  // on_size moves all three controls, so their handles must be in the shared records before it can
  // be called.
  install_handlers(w.form.handle);
}

}  // namespace demo
