#pragma once
// Recalling texts: Up and Down in the expression box walk through the texts
// submitted before (text_history.h), this session's and those kept from
// earlier ones (history_file.h). Every text submitted with Enter or the
// button is kept, but "exit", the empty text and texts too long to be worth
// keeping; the start-up text is not submitted. The keys are the box's own:
// the table box scrolls with them as before.

#include <cstddef>
#include <optional>
#include <string>

#include "app/window/text_history.h"
#include "platform/winapi/dispatch.h"

namespace plotwork_test_main {

struct recall_state {
  text_history history;
  std::optional<std::string> file;  // where the texts are kept; none: in this session only
  bool failing = false;             // the last write failed and said so
};

// The longest text kept, in bytes: a generated text pasted in would make the
// file megabytes long, to be written again at every Enter.
inline constexpr std::size_t longest_kept_text = 16384;

// Reads the texts kept and makes Up and Down of the expression box walk
// through them. A file that cannot be read costs one line on standard error
// and is left as it is: the session keeps its texts in memory only.
void start_recall(recall_state& r, const winapi::forms::twindow& expression);

// Keeps a submitted text and writes the file at once, so that a session that
// ends abruptly loses none. A write that fails costs one line on standard
// error (once until a write succeeds again), never the session.
void remember_submitted(recall_state& r, const std::string& text);

}  // namespace plotwork_test_main
