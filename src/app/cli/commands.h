#pragma once
// The commands of corvale-cli; each returns its exit status.

#include <span>

namespace cli {

// eval [--x VALUE] TEXT
int run_eval(std::span<char* const> args);
// help
int run_help(std::span<char* const> args);
// table [view] TEXT: the table box's text after one drawing pass
int run_table(std::span<char* const> args);
// render [view] --out FILE.png TEXT: the plot field's picture after one drawing pass
int run_render(std::span<char* const> args);

}  // namespace cli
