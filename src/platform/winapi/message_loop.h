#pragma once
// The message loop, the pump and the error box.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/user/types.h"
#include "platform/winapi/dispatch.h"

namespace winapi::forms {

using taccels = std::span<const user::ACCEL>;

user::HACCEL to_accelerator_table(taccels a);

// Shows the main form and dispatches messages until the quit message.
void run();
// Accelerators of the main form first, then translation and dispatch.
void handle_message(user::MSG& msg);
// Dispatches every message already queued, without waiting; the count. A
// quit message ends it and is kept for run, and from then on nothing more
// is taken.
std::int32_t process_messages();

void show_form(const twindow& f);
// A modal box over the main form, captioned "ERROR".
void show_error(std::string_view message);

}  // namespace winapi::forms
