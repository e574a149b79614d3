// The message loop, the pump and the error box.

#include <limits>
#include <vector>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/dispatch.h"
#include "platform/winapi/form_creation.h"
#include "platform/winapi/forms_state.h"
#include "platform/winapi/message_loop.h"
#include "platform/winapi_drawing/text_conversion.h"

namespace winapi::forms {
namespace {

twindow& main_form() {
  if (!state().main_wnd) {
    throw no_main_form();
  }
  return *state().main_wnd;
}

std::int32_t counted(std::int32_t count) {
  if (count == std::numeric_limits<std::int32_t>::max()) {
    throw runtime::constraint_error("message count beyond the 32-bit range");
  }
  return count + 1;
}

}  // namespace

user::HACCEL to_accelerator_table(taccels a) {
  const std::vector<user::ACCEL> entries(a.begin(), a.end());
  return user::CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));
}

void run() {
  show_form(main_form());
  user::MSG msg;
  while (user::GetMessageA(&msg, 0, 0, 0)) {
    handle_message(msg);
  }
}

void handle_message(user::MSG& msg) {
  if (!state().main_wnd) {
    throw runtime::constraint_error("a message to handle without a main form");
  }
  const twindow& form = *state().main_wnd;
  if (user::TranslateAcceleratorA(form.handle, form.accels, &msg)) {
    return;
  }
  user::TranslateMessage(&msg);
  user::DispatchMessageA(&msg);
}

std::int32_t process_messages() {
  std::int32_t count = 0;
  user::MSG msg;
  while (!state().quit_seen && user::PeekMessageA(&msg, 0, 0, 0, user::PM_REMOVE)) {
    if (msg.message == user::WM_QUIT) {
      // run still has to see it.
      state().quit_seen = true;
      user::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    handle_message(msg);
    count = counted(count);
  }
  return count;
}

void show_form(const twindow& f) {
  user::ShowWindow(f.handle, user::SW_SHOWDEFAULT);
  user::UpdateWindow(f.handle);
}

void show_error(std::string_view message) {
  const HWND owner = main_form().handle;
  const strings::awide text = strings::to_wide(message);
  const strings::awide caption = strings::to_wide("ERROR");
  user::MessageBoxW(owner, text.p, caption.p, user::MB_ICONERROR);
}

}  // namespace winapi::forms
