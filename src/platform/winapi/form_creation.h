#pragma once
// Forms and controls: the window styles, the errors of creation, and the
// rules for the main form.

#include <cstdint>
#include <string_view>

#include "platform/user/types.h"
#include "platform/winapi/dispatch.h"
#include "runtime/named_error.h"

namespace winapi::forms {

// Window styles.
inline constexpr std::uint32_t form_sizeable = 0x04CF0000;
inline constexpr std::uint32_t button = 0x54000000;
inline constexpr std::uint32_t edit = 0x54800080;
inline constexpr std::uint32_t edit_multi_line = 0x54B000C4;
inline constexpr std::uint32_t ws_ex_clientedge = 0x00000200;

// Raised with the place of the raise as the message. The compilers' builtins
// rather than std::source_location, which clang 14 (the sanitized build)
// cannot provide with libstdc++ 12.
class cannot_register_class : public runtime::named_error {
 public:
  explicit cannot_register_class(const char* file = __builtin_FILE(), int line = __builtin_LINE());
};

class cannot_create_window : public runtime::named_error {
 public:
  explicit cannot_create_window(const char* file = __builtin_FILE(), int line = __builtin_LINE());
};

class no_main_form : public runtime::named_error {
 public:
  explicit no_main_form(const char* file = __builtin_FILE(), int line = __builtin_LINE());
};

// The first form becomes the main form: it registers the class under its
// caption, creates the shared font, and ends the message loop when
// destroyed. The main form is kept by address, so its twindow must outlive
// the message loop. A later form must have the same caption (its class name).
void create_form(twindow* form, std::string_view caption, std::uint32_t style, HWND parent);

// Where a control stands in its parent's client area.
struct tplacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The control gets the next id and handler as its command handler (null:
// none).
void create_control(twindow* control, std::string_view class_name, std::string_view caption,
                    std::uint32_t style, std::uint32_t ex_style, HWND parent,
                    const tplacement& placement, thandler handler);

// From now on the control's messages go through window_proc as a form's do,
// so that handlers for (its handle, message) run first (the handlers for any
// window too); its own procedure is their default processing.
void subclass_control(const twindow& control);

// A command of the form that belongs to no control (a key of the form's
// accelerator table): it gets the next id and handler as its handler, and its
// accelerator leaves the focus where it is.
std::uint16_t add_command(thandler handler);

}  // namespace winapi::forms
