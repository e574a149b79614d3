/*
 * Drives an X display by faking pointer and keyboard events, with Xlib and XTEST reached through
 * function pointers filled at run time. open hands out an object only when load has found both
 * libraries, their functions and a display; otherwise the caller gets null. The event methods
 * share that one display connection, and their requests may wait in Xlib's buffer until flush.
 * on_screen and keys_go_to need an answer from the server, and Xlib sends the buffered requests
 * before waiting for one.
 */
#include "x_input.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

namespace {

// The few declarations of Xlib and XTEST this needs, by their documented signatures.
using display_ptr = void*;
using keysym_t = unsigned long;
constexpr keysym_t xk_shift_l = 0xffe1;
constexpr keysym_t xk_control_l = 0xffe3;

// F is the function pointer type of the field being filled. A name the library lacks comes back as
// null, which load checks for before any call.
template <typename F>
F symbol(void* handle, const char* name) {
  return reinterpret_cast<F>(dlsym(handle, name));
}

}  // namespace

// Owns both library handles and the display connection, so a load that stops halfway is undone by
// the destructor, which skips whatever stayed null.
struct x_input::library {
  void* x11 = nullptr;
  void* xtst = nullptr;
  display_ptr display = nullptr;
  display_ptr (*open_display)(const char*) = nullptr;
  int (*close_display)(display_ptr) = nullptr;
  int (*flush)(display_ptr) = nullptr;
  unsigned char (*keysym_to_keycode)(display_ptr, keysym_t) = nullptr;
  keysym_t* (*keyboard_mapping)(display_ptr, unsigned char, int, int*) = nullptr;
  int (*free)(void*) = nullptr;
  int (*fake_key)(display_ptr, unsigned, int, unsigned long) = nullptr;
  int (*fake_button)(display_ptr, unsigned, int, unsigned long) = nullptr;
  int (*fake_motion)(display_ptr, int, int, int, unsigned long) = nullptr;
  unsigned long (*root_window)(display_ptr) = nullptr;
  int (*input_focus)(display_ptr, unsigned long*, int*) = nullptr;
  int (*translate)(display_ptr, unsigned long, unsigned long, int, int, int*, int*,
                   unsigned long*) = nullptr;

  bool load() {
    x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    xtst = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11 || !xtst) {
      return false;
    }
    open_display = symbol<decltype(open_display)>(x11, "XOpenDisplay");
    close_display = symbol<decltype(close_display)>(x11, "XCloseDisplay");
    flush = symbol<decltype(flush)>(x11, "XFlush");
    keysym_to_keycode = symbol<decltype(keysym_to_keycode)>(x11, "XKeysymToKeycode");
    keyboard_mapping = symbol<decltype(keyboard_mapping)>(x11, "XGetKeyboardMapping");
    free = symbol<decltype(free)>(x11, "XFree");
    fake_key = symbol<decltype(fake_key)>(xtst, "XTestFakeKeyEvent");
    fake_button = symbol<decltype(fake_button)>(xtst, "XTestFakeButtonEvent");
    fake_motion = symbol<decltype(fake_motion)>(xtst, "XTestFakeMotionEvent");
    root_window = symbol<decltype(root_window)>(x11, "XDefaultRootWindow");
    translate = symbol<decltype(translate)>(x11, "XTranslateCoordinates");
    input_focus = symbol<decltype(input_focus)>(x11, "XGetInputFocus");
    if (!open_display || !close_display || !flush || !keysym_to_keycode || !keyboard_mapping ||
        !free || !fake_key || !fake_button || !fake_motion || !root_window || !translate ||
        !input_focus) {
      return false;
    }
    // A null name makes Xlib use DISPLAY, which open has already found set.
    display = open_display(nullptr);
    return display != nullptr;
  }

  ~library() {
    // The display goes first because close_display points into libX11, which must still be loaded.
    if (display) {
      close_display(display);
    }
    if (xtst) {
      dlclose(xtst);
    }
    if (x11) {
      dlclose(x11);
    }
  }

  // Whether the key of keysym gives it only with Shift held.
  bool shifted(unsigned char keycode, keysym_t keysym) const {
    int per_keycode = 0;
    keysym_t* syms = keyboard_mapping(display, keycode, 1, &per_keycode);
    // The first symbol in a key's list is the one it gives without a modifier. For A (0x41) a key
    // listing a (0x61) first is not plain, so it needs Shift. A null list counts as shifted.
    const bool plain = syms && per_keycode > 0 && syms[0] == keysym;
    if (syms) {
      free(syms);
    }
    return !plain;
  }
};

std::unique_ptr<x_input> x_input::open() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // With DISPLAY set, an unset QT_QPA_PLATFORM passes, but a set one must be exactly xcb:
  // offscreen gives null.
  if (!std::getenv("DISPLAY") || (platform && std::string_view(platform) != "xcb")) {
    return nullptr;
  }
  auto x = std::make_unique<library>();
  if (!x->load()) {
    return nullptr;
  }
  return std::unique_ptr<x_input>(new x_input(std::move(x)));
}

x_input::x_input(std::unique_ptr<library> x) : x_(std::move(x)) {}
// Defined here because deleting x_ needs the complete library type, which the header only
// declares.
x_input::~x_input() = default;

void x_input::move_to(QPoint screen) {
  // Screen -1 is the one the pointer is on, and the last 0 asks for no delay.
  x_->fake_motion(x_->display, -1, screen.x(), screen.y(), 0);
}

QPoint x_input::on_screen(unsigned long window, QPoint at) {
  int x = at.x();
  int y = at.y();
  unsigned long child = 0;
  // If the window's origin is at 300,200 on the root window, the point 10,20 comes back as
  // 310,220. The call requires child, but nothing reads it.
  x_->translate(x_->display, window, x_->root_window(x_->display), at.x(), at.y(), &x, &y, &child);
  return {x, y};
}

void x_input::button(int button, bool press) {
  x_->fake_button(x_->display, static_cast<unsigned>(button), press, 0);
}

// A modifier_keycode of 0 means no modifier. Otherwise the modifier goes down first and up last,
// so it is held for the whole keystroke and not left down for the next one.
void x_input::press_and_release(unsigned keycode, unsigned modifier_keycode) {
  if (modifier_keycode) {
    x_->fake_key(x_->display, modifier_keycode, 1, 0);
  }
  x_->fake_key(x_->display, keycode, 1, 0);
  x_->fake_key(x_->display, keycode, 0, 0);
  if (modifier_keycode) {
    x_->fake_key(x_->display, modifier_keycode, 0, 0);
  }
}

void x_input::key(unsigned long keysym, bool with_control) {
  press_and_release(x_->keysym_to_keycode(x_->display, keysym),
                    with_control ? x_->keysym_to_keycode(x_->display, xk_control_l) : 0);
}

void x_input::type(char c) {
  // Latin character codes equal their X key symbols, so A is 0x41 in both. Going through unsigned
  // char keeps a negative char from widening into a huge symbol.
  const auto keysym = static_cast<keysym_t>(static_cast<unsigned char>(c));
  const unsigned char keycode = x_->keysym_to_keycode(x_->display, keysym);
  if (keycode == 0) {
    return;  // no key gives it on this keyboard
  }
  press_and_release(
      keycode, x_->shifted(keycode, keysym) ? x_->keysym_to_keycode(x_->display, xk_shift_l) : 0);
}

void x_input::flush() {
  x_->flush(x_->display);
}

bool x_input::keys_go_to(unsigned long window) {
  constexpr unsigned long pointer_root = 1;
  unsigned long focused = 0;
  int revert = 0;
  x_->input_focus(x_->display, &focused, &revert);
  return focused == window || focused == pointer_root;
}
