#pragma once
// The state of the forms unit, one instance for the program: built on first
// use, destroyed at exit, after main has returned and the loop has ended.
// It holds plain values and handles; the window system's own state is apart
// (user/qt/window_system.h).

#include <array>
#include <unordered_map>

#include "platform/gdi/types.h"
#include "platform/winapi/dispatch.h"

namespace winapi::forms {

struct hm_hasher {
  std::size_t operator()(const thm_pair& key) const { return hm_hash(key); }
};

struct hm_equal {
  bool operator()(const thm_pair& a, const thm_pair& b) const { return eq(a, b); }
};

using hm_handler_maps = std::unordered_map<thm_pair, thandler, hm_hasher, hm_equal>;

struct forms_state {
  user::HINSTANCE hinst = nullptr;  // the program's instance, set when the main form registers
  // The first form created, kept by address (see create_form): its twindow
  // must outlive the message loop. Null until then.
  twindow* main_wnd = nullptr;
  std::uint16_t lastid = 1;  // the id the next form or control gets; wraps modulo 65536
  // Indexed by control id over the whole 16-bit range, so routing needs no search.
  std::array<thandler, 65536> command_handler{};  // null: the control has no command handler
  std::array<HWND, 65536> handle_by_id{};         // the control of each id given; 0 for none
  hm_handler_maps handlers;  // by window (0: any) and message; never holds a null handler
  // The own procedure of each subclassed control, its default processing; never window_proc.
  std::unordered_map<HWND, user::WNDPROC> control_procedures;
  gdi::HFONT def_font = nullptr;  // made with the main form, given to every window; never freed
  bool quit_seen = false;         // the pump took the quit message; run still has to see it
};

forms_state& state();

}  // namespace winapi::forms
