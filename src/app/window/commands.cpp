#include "app/window/commands.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "app/drawing_pass.h"
#include "app/parse_text.h"
#include "app/texts.h"
#include "app/window/layout.h"
#include "app/window/main_window.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/message_loop.h"
#include "platform/winapi/window_text.h"
#include "platform/winapi_drawing/text_conversion.h"

namespace plotwork_test_main {
namespace {

namespace forms = winapi::forms;
using winapi::strings::get_text;
using winapi::strings::set_text;

// Thrown from the pump once the form is gone, so that the pass ends at the
// next interval instead of drawing or repeating for a window that is gone.
struct pass_abandoned {};

// Thrown from the pump when a box below the pass has been dismissed: the
// pass was started behind the box (by a resize), and the box's caller must go
// on before anything asked for after the box is drawn; the pass is owed.
struct pass_yields {};

// Only a dispatched message can have closed the form.
void pump(const main_window& w) {
  if (forms::process_messages() != 0 && !user::IsWindow(w.form.handle)) {
    throw pass_abandoned{};
  }
  if (user::dismissed_box_waits()) {
    throw pass_yields{};
  }
}

// Where a UTF-8 text ends, in the UTF-16 units an edit control counts its
// positions in.
std::int32_t edit_units(std::string_view utf8) {
  return winapi::strings::to_wide(utf8).l;
}

pass_hooks window_hooks(const main_window& w) {
  return pass_hooks{
      .process_messages = [&w] { pump(w); },
      .table_wanted = [&w] { return get_text(w.expression.handle) != "help"; },
      .set_table = [&w](const std::string& table) { set_text(w.table.handle, table); },
      .re_paint = re_paint,
  };
}

}  // namespace

forms::thandler_result on_go_click(forms::tmessage&) {
  main_window& w = window();
  remember_submitted(w.recall, get_text(w.expression.handle));
  count_all();
  return {0, true};
}

void count_all() {
  main_window& w = window();
  const std::string text = get_text(w.expression.handle);
  w.state->restart_running_pass();
  if (text == "exit") {
    user::SendMessageA(w.form.handle, user::WM_CLOSE, 0, 0);
  } else if (text == "help") {
    help();
  } else {
    draw_expressions(text);
  }
  user::SetFocus(w.expression.handle);
}

void draw_expressions(const std::string& text) {
  window().drawn_text = text;
  create_funcs_vector(text);
  show_all_funcs();
}

void help() {
  const main_window& w = window();
  set_text(w.table.handle, help_text(w.state->d));
}

void create_funcs_vector(const std::string& text) {
  main_window& w = window();
  const auto failure = parse_text(text, w.state->d, w.state->funcs);
  if (!failure) {
    return;
  }
  forms::show_error(parse_error_message(text, failure->position));
  const std::string_view before = std::string_view(text).substr(0, failure->position - 1);
  user::SendMessageA(w.expression.handle, user::EM_SETSEL,
                     static_cast<user::WPARAM>(edit_units(before)),
                     static_cast<user::LPARAM>(edit_units(text)));
}

void show_all_funcs() {
  main_window& w = window();
  try {
    show_all_funcs(*w.state, window_hooks(w));
    w.pass_owed = false;
  } catch (const pass_abandoned&) {
    // the form is gone; nothing is left to draw for
  } catch (const pass_yields&) {
    w.pass_owed = true;
    user::PostMessageA(w.form.handle, user::WM_COMMAND, w.owed_pass_command, 0);
  }
  if (!w.state->doing_graph) {
    // Drawn over whole, or shown already: a stretch from it still held is made as it goes.
    w.replaced_picture = winapi::bitmaps::tbitmap();
  }
}

forms::thandler_result on_owed_pass(forms::tmessage&) {
  if (window().pass_owed) {
    show_all_funcs();  // nothing drawn since the pass that yielded
  }
  return {0, false};
}

void show_legend() {
  show_legend(*window().state);
}

}  // namespace plotwork_test_main
