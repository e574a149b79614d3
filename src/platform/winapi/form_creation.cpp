// Forms, controls and the class behind them.

#include "platform/winapi/form_creation.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/dispatch.h"
#include "platform/winapi/form_geometry.h"
#include "platform/winapi/forms_state.h"
#include "platform/winapi_drawing/text_conversion.h"
#include "platform/winapi_drawing/text_out_and_fonts.h"

namespace winapi::forms {
namespace {

constexpr UINT class_style =
    user::CS_VREDRAW | user::CS_HREDRAW | user::CS_DBLCLKS | user::CS_OWNDC;
constexpr int form_font_size = 13;

// Builds the message text of the errors below: "a.cpp" and 12 give "a.cpp:12".
std::string where(const char* file, int line) {
  return std::string(file) + ":" + std::to_string(line);
}

// Carries a control's id through the menu argument of CreateWindowExW; create_control in the
// window layer takes its low word back out.
user::HMENU to_hmenu(std::uintptr_t id) {
  return reinterpret_cast<user::HMENU>(id);
}

user::HBRUSH to_hbrush(std::uintptr_t value) {
  return reinterpret_cast<user::HBRUSH>(value);
}

// One counter numbers forms, controls and commands alike, so all three draw from the same 16-bit
// range. The value returned is the one before the increment.
std::uint16_t next_id() {
  return state().lastid++;
}

// Relies on def_font, which the first create_form makes; a control therefore needs a form created
// before it. The final 0 asks for no immediate redraw.
void give_font(HWND handle) {
  user::SendMessageA(handle, user::WM_SETFONT, reinterpret_cast<WPARAM>(state().def_font), 0);
}

void reg_class(std::string_view title) {
  const strings::aansi name = strings::to_ansi(title);
  state().hinst = user::GetModuleHandleA(nullptr);
  const user::WNDCLASSA window_class{
      .style = class_style,
      .lpfnWndProc = window_proc,
      .cbClsExtra = 0,
      .cbWndExtra = 0,
      .hInstance = state().hinst,
      .hIcon = user::LoadIconA(state().hinst, "MAINICON"),
      .hCursor = user::LoadCursorA(nullptr, user::MAKEINTRESOURCEA(user::IDC_ARROW_ID)),
      .hbrBackground = to_hbrush(user::COLOR_BTNFACE + 1),
      .lpszMenuName = nullptr,
      .lpszClassName = name.p};
  if (user::RegisterClassA(&window_class) == 0) {
    throw cannot_register_class();
  }
}

}  // namespace

cannot_register_class::cannot_register_class(const char* file, int line)
    : named_error("WINAPI.FORMS.CANNOT_REGISTER_CLASS", where(file, line)) {}

cannot_create_window::cannot_create_window(const char* file, int line)
    : named_error("WINAPI.FORMS.CANNOT_CREATE_WINDOW", where(file, line)) {}

no_main_form::no_main_form(const char* file, int line)
    : named_error("WINAPI.FORMS.NO_MAIN_FORM", where(file, line)) {}

// The first call also makes the shared font, registers the class and installs the basic handlers.
// "First" means that main_wnd is still null, and it is set only once the window exists, so a
// failed first attempt does not count.
void create_form(twindow* form, std::string_view caption, std::uint32_t style, HWND parent) {
  const user::SIZE screen = get_screen_size();
  const bool first = state().main_wnd == nullptr;
  if (first) {
    state().def_font = strings::create_font("Lucida Console", form_font_size, false, false, false);
    reg_class(caption);
  }
  form->id = next_id();
  form->accels = nullptr;
  const strings::aansi name = strings::to_ansi(caption);
  // A quarter of the screen as offset and half as size centres the form: on 1920 by 1080 it lies
  // at 480, 270 and measures 960 by 540.
  form->handle =
      user::CreateWindowExA(0, name.p, name.p, style, screen.cx / 4, screen.cy / 4, screen.cx / 2,
                            screen.cy / 2, parent, nullptr, state().hinst, nullptr);
  if (form->handle == 0) {
    throw cannot_create_window();
  }
  give_font(form->handle);
  if (first) {
    // Kept by address until the program ends: run, every pump and every
    // accelerator lookup reach the main form through it, so the caller's
    // twindow must outlive the message loop.
    state().main_wnd = form;
    // Keyed by the main form's handle, so destroying a control or another form does not end the
    // message loop. The handle exists only now, hence the order.
    add_handler(thm_pair{form->handle, user::WM_DESTROY}, destroy);
    // Handle 0 matches any window, so this one entry routes the commands of every form.
    add_handler(thm_pair{0, user::WM_COMMAND}, command);
  }
}

// The style must contain WS_CHILD and the parent must be live, or no window is made and
// cannot_create_window is thrown. The tables are filled only after success, so a failure uses up
// an id but leaves no handler behind.
void create_control(twindow* control, std::string_view class_name, std::string_view caption,
                    std::uint32_t style, std::uint32_t ex_style, HWND parent,
                    const tplacement& placement, thandler handler) {
  const std::uint16_t id = next_id();
  control->id = id;
  const strings::awide name = strings::to_wide(class_name);
  const strings::awide text = strings::to_wide(caption);
  control->handle = user::CreateWindowExW(ex_style, name.p, text.p, style, placement.x, placement.y,
                                          placement.width, placement.height, parent, to_hmenu(id),
                                          state().hinst, nullptr);
  if (control->handle == 0) {
    throw cannot_create_window();
  }
  give_font(control->handle);
  state().command_handler[id] = handler;
  state().handle_by_id[id] = control->handle;
}

// From here on the control's messages pass through window_proc, and its former procedure serves as
// their default processing.
void subclass_control(const twindow& control) {
  const auto own = user::SetWindowLongPtrA(control.handle, user::GWLP_WNDPROC,
                                           reinterpret_cast<user::LONG_PTR>(window_proc));
  // 0 means nothing was replaced. On a second call the procedure replaced is window_proc itself;
  // storing that would make default_processing call window_proc again without end.
  if (own != 0 && reinterpret_cast<user::WNDPROC>(own) != window_proc) {
    state().control_procedures.insert_or_assign(control.handle,
                                                reinterpret_cast<user::WNDPROC>(own));
  }
}

std::uint16_t add_command(thandler handler) {
  const std::uint16_t id = next_id();
  state().command_handler[id] = handler;
  // Handle 0 marks an id without a control, so command runs the handler and leaves the focus where
  // it is.
  state().handle_by_id[id] = 0;
  return id;
}

}  // namespace winapi::forms
