#pragma once
// The commands of corvale-cli; each returns its exit status.

#include <span>

namespace cli {

// eval [--x VALUE] TEXT
int run_eval(std::span<char* const> args);
// help
int run_help(std::span<char* const> args);

}  // namespace cli
