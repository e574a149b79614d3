// Replacing a window's procedure, and calling the one replaced.

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/window_table.h"

namespace user {

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  detail::window_record* record = detail::find_window(window);
  // Zero doubles as the failure result, so subclass_control must test for it before it keeps the
  // value as a procedure to call.
  if (!record || index != GWLP_WNDPROC || value == 0) {
    return 0;
  }
  const WNDPROC previous = record->procedure;
  record->procedure = reinterpret_cast<WNDPROC>(value);
  return reinterpret_cast<LONG_PTR>(previous);
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wp, LPARAM lp) {
  // A null procedure yields 0, as an unhandled message would.
  return procedure ? procedure(window, message, wp, lp) : 0;
}

}  // namespace user
