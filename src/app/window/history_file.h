#pragma once
// Where the submitted texts are kept between sessions, and how: one text a
// line, oldest first, in $XDG_STATE_HOME/corvale/history (by default
// ~/.local/state/corvale/history). A text may hold line ends (a pasted one,
// or one given on the command line): a backslash, a line feed and a carriage
// return are written as \\, \n and \r, so that every text is one line.

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plotwork_test_main {

class history_file_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's path, from the environment; none when neither XDG_STATE_HOME
// (absolute, as the XDG rules want it) nor HOME is set.
std::optional<std::string> history_path();

std::string escaped_text(std::string_view text);
// An unknown escape, or a backslash at the end, stays as it is.
std::string unescaped_text(std::string_view line);

// The texts of the file, oldest first; none for a missing file. Raises
// history_file_error "cannot read PATH: CAUSE" for one that cannot be read.
std::vector<std::string> read_history(const std::string& path);

// Replaces the file whole (creating its folder), so that a failed write
// leaves the old one as it was. Raises history_file_error naming the file or
// folder and the cause.
void write_history(const std::string& path, const std::deque<std::string>& texts);

}  // namespace plotwork_test_main
