#pragma once
// The TEXT operand of the commands.

#include <string>
#include <string_view>

namespace cli {

// The expression text: the argument itself, or all of standard input for "-"
// (a shell cannot pass NUL bytes or a megabyte in one argument) less one line
// end at its end, which the output of a command almost always has.
std::string read_text(std::string_view argument);

}  // namespace cli
