/*
 * A key handler on the expression box steps through the history on Up and Down and puts the text
 * it gets into the box. Submitting a text adds it to that history and then writes all the entries
 * to the file. start_recall comes first, as it fills the history and installs the handler. Without
 * a file, walking works from memory alone.
 */
#include "app/window/recall.h"

#include <cstdio>
#include <vector>

#include "app/window/history_file.h"
#include "app/window/main_window.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/form_creation.h"
#include "platform/winapi/window_text.h"

namespace plotwork_test_main {
namespace {

namespace forms = winapi::forms;

// The high bit tells whether the key is down; the low bit is its toggle state.
bool is_held(int virtual_key) {
  return (user::GetKeyState(virtual_key) & 0x8000) != 0;
}

// Up and Down alone walk; with a modifier they stay the box's own keys.
bool is_walk_key(const forms::tmessage& m) {
  return (m.wp == user::VK_UP || m.wp == user::VK_DOWN) && !is_held(user::VK_SHIFT) &&
         !is_held(user::VK_CONTROL) && !is_held(user::VK_MENU);
}

forms::thandler_result on_expression_key(forms::tmessage& m) {
  if (!is_walk_key(m)) {
    return {0, true};
  }
  main_window& w = window();
  text_history& history = w.recall.history;
  const std::optional<std::string> text =
      m.wp == user::VK_UP ? history.older(winapi::strings::get_text(w.expression.handle))
                          : history.newer();
  // None means there is nothing further that way, and the box keeps its text.
  if (text) {
    winapi::strings::set_text(w.expression.handle, *text);
  }
  return {0, false};  // a single-line box has no use of its own for them
}

bool is_kept(const std::string& text) {
  return !text.empty() && text != "exit" && text.size() <= longest_kept_text;
}

void say(const history_file_error& e) {
  std::fprintf(stderr, "corvale: %s; the texts are kept for this session only\n", e.what());
}

}  // namespace

void start_recall(recall_state& r, const forms::twindow& expression) {
  r = recall_state{};
  r.file = history_path();
  if (r.file) {
    try {
      r.history = text_history(read_history(*r.file));
    } catch (const history_file_error& e) {
      say(e);
      r.file.reset();  // what could not be read is not replaced
    }
  }
  forms::subclass_control(expression);
  forms::add_handler(forms::thm_pair{expression.handle, user::WM_KEYDOWN}, on_expression_key);
}

void remember_submitted(recall_state& r, const std::string& text) {
  if (!is_kept(text)) {
    // A text that is not kept still ends the walk, so the next Up starts from the newest entry.
    r.history.end_walk();
    return;
  }
  r.history.add(text);
  if (!r.file) {
    return;
  }
  try {
    write_history(*r.file, r.history.entries());
    r.failing = false;
  } catch (const history_file_error& e) {
    if (!r.failing) {
      say(e);
    }
    r.failing = true;
  }
}

}  // namespace plotwork_test_main
