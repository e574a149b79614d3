#pragma once
// corvale's command line. The window takes no options; --help and --version
// answer on standard output instead of opening it.

#include <optional>

namespace plotwork_test_main {

// The exit status when the arguments are not a plain start of the window:
// 0 after the usage or the version, 64 (a usage error, said on standard
// error) for anything else. Nothing when there are no arguments.
std::optional<int> answer_command_line(int argc, const char* const* argv);

}  // namespace plotwork_test_main
