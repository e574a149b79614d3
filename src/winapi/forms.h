#pragma once
// The program's forms and controls, and how window messages reach its code.
//
// Every message of a form goes through window_proc, the one dispatch point.
// It runs the handler installed for (0, message) (any window) first, then
// the one for (window, message), then the default processing; a handler
// that answers "do not continue" ends the chain with its result. Handlers
// may rewrite the message, and the next stage sees the rewritten values.
// An exception that leaves a handler ends at window_proc: an "ERROR" box
// shows its name and message, the message yields 0, and the program goes on.
//
// Re-entrance: a handler may pump (process_messages), send messages or open
// a message box, so any handler, even the one running, can run again inside
// it. Long computations pump to keep the window alive; this unit keeps no
// per-dispatch state besides locals, and handlers must tolerate nesting.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gdi/types.h"
#include "runtime/named_error.h"
#include "user/types.h"

namespace winapi::forms {

using user::HWND;
using user::LPARAM;
using user::LRESULT;
using user::UINT;
using user::WPARAM;

struct twindow {
  HWND handle = 0;
  std::uintptr_t id = 0;  // the 16-bit id, in a handle-sized field
  user::HACCEL accels = nullptr;
};

// The handler map's key; handle 0 stands for any window.
struct thm_pair {
  HWND handle;
  std::uint32_t msg;
};
static_assert(sizeof(thm_pair) == 8);

bool eq(const thm_pair& a, const thm_pair& b);
std::uint32_t hm_hash(const thm_pair& key);

// The four values of a message, which a handler may rewrite.
struct tmessage {
  HWND handle;
  UINT message;
  WPARAM wp;
  LPARAM lp;
};

struct thandler_result {
  LRESULT result;
  bool continue_dispatch;
};

// Null means no handler.
using thandler = thandler_result (*)(tmessage& m);

using taccels = std::span<const user::ACCEL>;

// Window styles.
inline constexpr std::uint32_t form_sizeable = 0x04CF0000;
inline constexpr std::uint32_t form_fixed_size = 0x000A0000;
inline constexpr std::uint32_t child = 0x54000000;
inline constexpr std::uint32_t button = 0x54000000;
inline constexpr std::uint32_t edit = 0x54800080;
inline constexpr std::uint32_t edit_read_only = 0x54800880;
inline constexpr std::uint32_t edit_multi_line = 0x54B000C4;
inline constexpr std::uint32_t ws_ex_clientedge = 0x00000200;

// The edges of the sizing message.
inline constexpr WPARAM wmsz_left = 1;
inline constexpr WPARAM wmsz_right = 2;
inline constexpr WPARAM wmsz_top = 3;
inline constexpr WPARAM wmsz_topleft = 4;
inline constexpr WPARAM wmsz_topright = 5;
inline constexpr WPARAM wmsz_bottom = 6;
inline constexpr WPARAM wmsz_bottomleft = 7;
inline constexpr WPARAM wmsz_bottomright = 8;

inline constexpr std::uint32_t wm_mousewheel = 0x020A;
inline constexpr std::uint32_t wm_sizing = 0x0214;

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
// destroyed. A later form must have the same caption (its class name).
void create_form(twindow* form, std::string_view caption, std::uint32_t style, HWND parent);

// position is read as (x, y, width, height). The control gets the next id
// and handler as its command handler (null: none).
void create_control(twindow* control, std::string_view class_name, std::string_view caption,
                    std::uint32_t style, std::uint32_t ex_style, HWND parent,
                    const user::RECT& position, thandler handler);

// Installs or replaces; a null handler installs block.
void add_handler(thm_pair condition, thandler new_handler);
// Raises constraint_error when no handler is installed for the key.
thandler get_handler(thm_pair condition);

LRESULT window_proc(HWND handle, UINT message, WPARAM wp, LPARAM lp);

// Swallows the message with result 0.
thandler_result block(tmessage& m);
// Ends the message loop.
thandler_result destroy(tmessage& m);
// Routes a command to its control's handler by the id in the low word of wp;
// a command from an accelerator (lp 0) first moves the focus to that
// control. Without a handler the message goes on to the default processing.
thandler_result command(tmessage& m);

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

// Resizes the window about its centre until its client area is new_size, or
// until a pass brings it no closer (a size the window cannot take).
void set_client_size(HWND handle, user::SIZE new_size);
// A screen point packed in lp, in the window's client coordinates.
gdi::POINT lparam_to_point(HWND handle, LPARAM lp);
user::SIZE get_screen_size();

// The client sizes a sizer allows for a proposed one: (cx, cy) when a side
// is dragged, (sx, sy) when a corner is.
struct tsize_rule {
  int cx;
  int cy;
  int sx;
  int sy;
};
using tsizer = tsize_rule (*)(int x, int y);

// Moves the dragged edges of the proposed window rectangle so that the
// client area is the size the sizer gives; the opposite edges stay.
thandler_result hold_size(tmessage& m, tsizer sizer);

// A handler for the sizing message that enforces sizer.
template <tsizer sizer>
thandler_result sizing_handler(tmessage& m) {
  return hold_size(m, sizer);
}

}  // namespace winapi::forms
