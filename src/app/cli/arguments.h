#pragma once
// Reading corvale-cli's arguments. Malformed ones raise usage_error, whose
// text is the one-line message for standard error.

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "float_80/f80.h"

namespace cli {

class usage_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An option of a command: "--name VALUE" (every option takes a value).
struct option {
  std::string_view name;  // with its leading "--"
  std::function<void(std::string_view value)> read;
};

enum class operand { required, optional };

// Reads a command's arguments: options in any order, each at most once, and
// one operand, the TEXT, which is returned; without one the usage is an error
// unless the operand is optional. "--" ends the options, so that a text may
// start with "--"; before it every such argument is an option.
std::optional<std::string_view> read_arguments(std::span<char* const> args,
                                               std::span<const option> options,
                                               std::string_view usage,
                                               operand wanted = operand::required);

// The expression text: the argument itself, or all of standard input for "-"
// (a shell cannot pass NUL bytes or a megabyte in one argument) less one line
// end at its end, which the output of a command almost always has.
std::string read_text(std::string_view argument);

// A number read with the plotter's literal reader (a leading "-" allowed);
// anything left over is a usage error.
f80 read_number(std::string_view argument, std::string_view option);

}  // namespace cli
