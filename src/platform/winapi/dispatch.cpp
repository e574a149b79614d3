// The handler map and the window procedure.

#include "platform/winapi/dispatch.h"
#include "platform/user/user.h"
#include "platform/winapi/crc32.h"
#include "platform/winapi/forms_state.h"
#include "platform/winapi/message_loop.h"
#include "runtime/exception_information.h"
#include "runtime/hot_static.h"
#include "runtime/named_error.h"

namespace winapi::forms {
namespace {

// A handler found for the key runs and decides whether dispatch goes on.
bool run_stage(tmessage& m, thm_pair key, LRESULT& result) {
  // Returns true to go on. A missing handler leaves result untouched; one that ran overwrites it,
  // though dispatch uses the value only when the chain stops.
  const auto found = state().handlers.find(key);
  if (found == state().handlers.end()) {
    return true;
  }
  const thandler handler = found->second;  // the map may change while it runs
  const thandler_result outcome = handler(m);
  result = outcome.result;
  return outcome.continue_dispatch;
}

// A subclassed control's own procedure, or the window system's default.
LRESULT default_processing(const tmessage& m) {
  // Looks up the handle as the handlers left it, so a message they redirected gets the processing
  // of its new window.
  const auto own = state().control_procedures.find(m.handle);
  if (own != state().control_procedures.end()) {
    return user::CallWindowProcA(own->second, m.handle, m.message, m.wp, m.lp);
  }
  return user::DefWindowProcA(m.handle, m.message, m.wp, m.lp);
}

LRESULT dispatch(HWND handle, UINT message, WPARAM wp, LPARAM lp) {
  tmessage m{handle, message, wp, lp};
  LRESULT result = 0;
  // The second key is built only after the first stage has returned, so a rewritten handle or
  // message selects the second handler. If a stage answers false, the short circuit skips
  // everything after it, default processing included.
  if (!run_stage(m, thm_pair{0, m.message}, result) ||
      !run_stage(m, thm_pair{m.handle, m.message}, result)) {
    return result;
  }
  return default_processing(m);
}

// Nothing may leave the window procedure, not even a failure to show the box.
void report(const std::string& information) noexcept {
  try {
    show_error(information);
  } catch (...) {
  }
}

}  // namespace

forms_state& state() {
  return runtime::hot_static<forms_state>();
}

bool eq(const thm_pair& a, const thm_pair& b) {
  return a.handle == b.handle && a.msg == b.msg;
}

// Hashes the raw bytes of the key. That agrees with eq only because the two 32-bit fields fill all
// 8 bytes; padding would let equal keys hash differently.
std::uint32_t hm_hash(const thm_pair& key) {
  return crc32::data_crc32(key);
}

void add_handler(thm_pair condition, thandler new_handler) {
  // Storing block in place of null lets run_stage call what it finds without a null test.
  state().handlers.insert_or_assign(condition, new_handler ? new_handler : block);
}

thandler get_handler(thm_pair condition) {
  const auto found = state().handlers.find(condition);
  if (found == state().handlers.end()) {
    throw runtime::constraint_error("no handler for this window and message");
  }
  return found->second;
}

LRESULT window_proc(HWND handle, UINT message, WPARAM wp, LPARAM lp) {
  try {
    return dispatch(handle, message, wp, lp);
  } catch (const std::exception& e) {
    report(runtime::exception_information(e));
  } catch (...) {
    // Reached by a thrown value not derived from std::exception, which has no name or message to
    // show.
    report("PROGRAM_ERROR");
  }
  return 0;
}

thandler_result block(tmessage&) {
  return {0, false};
}

// Posts the quit message with exit code 0 and stops the chain, so default processing does not see
// the WM_DESTROY.
thandler_result destroy(tmessage&) {
  user::PostQuitMessage(0);
  return {0, false};
}

thandler_result command(tmessage& m) {
  // The low word is the id, the high word the origin: wp 0x00010005 from an accelerator gives
  // index 5.
  const std::uint16_t index = user::LOWORD(m.wp);
  if (m.lp == 0 && state().handle_by_id[index] != 0) {
    user::SetFocus(state().handle_by_id[index]);
  }
  // Copied before the call, as in run_stage, since the handler may change the table.
  if (const thandler handler = state().command_handler[index]) {
    return handler(m);
  }
  return {0, true};
}

}  // namespace winapi::forms
