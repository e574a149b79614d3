#include "app/window/main_window.h"

#include <string>
#include <vector>

#include "app/window/commands.h"
#include "app/window/layout.h"
#include "app/window/mouse.h"
#include "app/window/pixel_ratio.h"
#include "app/window/readout.h"
#include "app/window/shortcuts.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/form_creation.h"
#include "platform/winapi/form_geometry.h"
#include "platform/winapi/message_loop.h"
#include "platform/winapi/window_text.h"
#include "runtime/scoped_change.h"

namespace plotwork_test_main {
namespace {

namespace forms = winapi::forms;

void create_controls(main_window& w, const std::string& text) {
  const forms::tplacement unplaced{};  // the first layout places them
  forms::create_control(&w.expression, "Edit", text, forms::edit, forms::ws_ex_clientedge,
                        w.form.handle, unplaced, nullptr);
  forms::create_control(&w.go, "Button", "Вычислить!", forms::button | user::BS_DEFPUSHBUTTON, 0,
                        w.form.handle, unplaced, on_go_click);
  forms::create_control(&w.table, "Edit", "Таблица", forms::edit_multi_line | user::ES_READONLY,
                        forms::ws_ex_clientedge, w.form.handle, unplaced, nullptr);
  user::set_accessible_text(w.expression.handle, u"Выражение",
                            u"Выражения от x через пробел; Enter строит их графики, "
                            u"\"help\" показывает словарь, \"exit\" закрывает программу");
  user::set_accessible_text(w.table.handle, u"Таблица",
                            u"Значения выражений в узлах сетки, видимых на графике");
}

// Enter presses the button; Alt+E and Alt+T move the focus to the boxes;
// then the window's own keys, each a command of the form.
void create_accelerators(main_window& w) {
  constexpr user::BYTE virtual_key = user::FVIRTKEY;
  constexpr user::BYTE with_alt = user::FVIRTKEY | user::FALT;
  std::vector<user::ACCEL> entries{{
      {virtual_key, user::VK_RETURN, static_cast<user::WORD>(w.go.id)},
      {with_alt, 'E', static_cast<user::WORD>(w.expression.id)},
      {with_alt, 'T', static_cast<user::WORD>(w.table.id)},
  }};
  for (const shortcut& s : shortcuts()) {
    entries.push_back(
        {static_cast<user::BYTE>(virtual_key | s.modifiers), s.key, forms::add_command(s.handler)});
  }
  w.form.accels = forms::to_accelerator_table(entries);
}

void install_handlers(const main_window& w) {
  const auto on = [&](std::uint32_t message, forms::thandler handler) {
    forms::add_handler(forms::thm_pair{w.form.handle, message}, handler);
  };
  on(user::WM_SIZING, on_sizing);
  on(user::WM_ERASEBKGND, nullptr);  // the background is never erased
  on(user::WM_SIZE, on_size);
  on(user::WM_PAINT, on_paint);
  on(user::WM_MOUSEWHEEL, on_mouse_wheel);
  on(user::WM_LBUTTONDOWN, on_lbutton_down);
  on(user::WM_LBUTTONUP, on_lbutton_up);
  on(user::WM_RBUTTONDOWN, on_rbutton_down);
  on(user::WM_RBUTTONUP, on_rbutton_up);
  on(user::WM_MOUSEMOVE, on_mouse_move);
  on(user::WM_CAPTURECHANGED, on_capture_changed);
  on(user::WM_MOUSELEAVE, on_mouse_leave);
  on(user::WM_TIMER, on_timer);
}

}  // namespace

main_window& window() {
  static main_window w;
  return w;
}

void start(plot_state& s, const start_request& request) {
  main_window& w = window();
  w = main_window{};
  w.state = &s;
  forms::create_form(&w.form, "Corvale", forms::form_sizeable, 0);
  winapi::strings::set_text(w.form.handle, prompt);
  // The control column beside the field: 600 x 300 for the start-up field of 300 x 300.
  const gdi::POINT field = request.view.buf_size;
  forms::set_client_size(w.form.handle, user::SIZE{w.buf_pos.x + field.x, field.y});
  s.dp = request.view;
  s.make_picture(field.x, field.y, form_pixel_ratio());
  create_controls(w, request.text);
  start_recall(w.recall, w.expression);
  create_accelerators(w);
  w.owed_pass_command = forms::add_command(on_owed_pass);
  install_handlers(w);
  // A logout or Ctrl+C in the terminal closes the form as its close button does.
  user::close_on_termination_signals(w.form.handle);
  count_all();
}

void run(const start_request& request) {
  plot_state s;  // the dictionary with the whole vocabulary, the list, picture and view
  // Whatever happens, the state is not left pointing at run's locals.
  const runtime::scope_exit forget_state([] { window().state = nullptr; });
  start(s, request);
  forms::run();
}

}  // namespace plotwork_test_main
