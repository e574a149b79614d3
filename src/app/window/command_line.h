#pragma once
// corvale's command line: corvale [VIEW] [TEXT] starts the window with TEXT
// drawn at that view; --help and --version answer on standard output instead
// of opening it.

#include <variant>

#include "app/window/start_request.h"

namespace plotwork_test_main {

// The start the arguments ask for, or the exit status when they are answered
// without a window: 0 after the usage or the version, 64 after a usage error,
// said in one line on standard error.
std::variant<start_request, int> read_command_line(int argc, char* const* argv);

}  // namespace plotwork_test_main
