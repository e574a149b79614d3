#pragma once
// The window-system types under their Windows names: our own declarations of
// what the program passes to and gets from the window operations. A window
// handle is a 32-bit number that names one window for the whole run; 0 is no
// window, and a handle is never given to a second window.

#include <cstdint>

#include "platform/gdi/types.h"

namespace user {

using gdi::BOOL;
using gdi::BYTE;
using gdi::DWORD;
using gdi::FALSE;
using gdi::LONG;
using gdi::POINT;
using gdi::TRUE;
using gdi::UINT;
using gdi::WCHAR;
using gdi::WORD;

using SHORT = std::int16_t;
using LONG_PTR = std::intptr_t;
using HWND = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = WORD;

// Opaque tokens of this layer; null means none.
struct instance_token;
struct icon_token;
struct cursor_token;
struct brush_token;
struct menu_token;
struct accelerator_token;
using HINSTANCE = instance_token*;
using HICON = icon_token*;
using HCURSOR = cursor_token*;
using HBRUSH = brush_token*;
using HMENU = menu_token*;
using HACCEL = accelerator_token*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using UINT_PTR = std::uintptr_t;
// Timers here only post WM_TIMER: a timer procedure is never called.
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

struct SIZE {
  LONG cx;
  LONG cy;
};

// lPrivate names the toolkit event that an input message stands for, so that
// dispatching the message can hand that very event to a built-in control.
struct MSG {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt{};
  DWORD lPrivate = 0;
};

struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  const char* lpszMenuName;
  const char* lpszClassName;
};

// What TrackMouseEvent is asked to report; only TME_LEAVE is offered.
struct TRACKMOUSEEVENT {
  DWORD cbSize;
  DWORD dwFlags;
  HWND hwndTrack;
  DWORD dwHoverTime;
};

// What a file dialog is asked and answers. lpstrFilter holds pairs of
// NUL-terminated texts, a label and its patterns ("Рисунок PNG", "*.png"),
// ended by an empty label; nFilterIndex counts the pairs from 1.
struct OPENFILENAMEA {
  HWND hwndOwner;
  const char* lpstrFilter;
  DWORD nFilterIndex;  // the pair shown first; on return, the one chosen
  char* lpstrFile;     // the name shown first; on return, the whole path chosen
  DWORD nMaxFile;      // the room at lpstrFile, its NUL included
  const char* lpstrTitle;
  DWORD Flags;              // OFN_...
  const char* lpstrDefExt;  // appended (after a dot) to a name typed without an extension
};

struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};

constexpr WORD LOWORD(std::uintptr_t value) {
  return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t value) {
  return static_cast<WORD>(value >> 16 & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
  return WPARAM{low} | WPARAM{high} << 16;
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
  return static_cast<LPARAM>(DWORD{low} | DWORD{high} << 16);
}

// A point packed into a message parameter as two signed 16-bit values.
constexpr LPARAM point_to_lparam(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// The point that point_to_lparam packed.
constexpr POINT unpacked_point(LPARAM lp) {
  const auto packed = static_cast<std::uintptr_t>(lp);
  return POINT{static_cast<std::int16_t>(LOWORD(packed)),
               static_cast<std::int16_t>(HIWORD(packed))};
}

// A resource named by a number instead of a text, as the cursor ids are.
inline const char* MAKEINTRESOURCEA(WORD id) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(id));
}

// The key under which the drawing surface knows a window's client area.
inline gdi::HWND drawing_window(HWND window) {
  return reinterpret_cast<gdi::HWND>(static_cast<std::uintptr_t>(window));
}

}  // namespace user
