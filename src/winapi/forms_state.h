#pragma once
// The state of the forms unit, one instance for the program.

#include <array>
#include <unordered_map>

#include "gdi/types.h"
#include "winapi/dispatch.h"

namespace winapi::forms {

struct hm_hasher {
  std::size_t operator()(const thm_pair& key) const { return hm_hash(key); }
};

struct hm_equal {
  bool operator()(const thm_pair& a, const thm_pair& b) const { return eq(a, b); }
};

using hm_handler_maps = std::unordered_map<thm_pair, thandler, hm_hasher, hm_equal>;

struct forms_state {
  user::HINSTANCE hinst = nullptr;
  twindow* main_wnd = nullptr;
  std::uint16_t lastid = 1;  // wraps modulo 65536
  // Indexed by control id over the whole 16-bit range, so routing needs no search.
  std::array<thandler, 65536> command_handler{};
  std::array<HWND, 65536> handle_by_id{};
  hm_handler_maps handlers;
  gdi::HFONT def_font = nullptr;
  bool quit_seen = false;  // the pump took the quit message
};

forms_state& state();

}  // namespace winapi::forms
