#pragma once
// A text drawn whole apart from the window's own pass: parsed into a state's
// list, then one drawing pass over the state's canvas. What went wrong is
// reported, not raised, as the window shows it and the pass goes on.

#include <functional>
#include <optional>
#include <string>

#include "app/plot_state.h"

namespace plotwork_test_main {

struct drawing_report {
  std::optional<std::string> parse_error;  // the message for an unparsed part of the text
  std::optional<std::string> pass_error;   // the error, with its name, that ended the pass
};

// Parses text into s's list and draws it over s's picture or canvas; the table
// text is left in `table`. process_messages runs after every drawn interval
// (none when empty); it must leave s alone. std::bad_alloc goes on to the
// caller.
drawing_report draw_text(plot_state& s, const std::string& text, std::string& table,
                         const std::function<void()>& process_messages = {});

}  // namespace plotwork_test_main
