#pragma once
// Reading the arguments of both programs. Malformed ones raise usage_error,
// whose text is the one-line message for standard error.

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "float_80/f80.h"

namespace command_options {

class usage_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An option of a command: "--name VALUE" (every option takes a value).
struct option {
  std::string_view name;  // with its leading "--"
  std::function<void(std::string_view value)> read;
};

// Reads a command's arguments: options in any order, each at most once, and
// at most one operand, which is returned. "--" ends the options, so that an
// operand may start with "--"; before it every such argument is an option.
std::optional<std::string_view> read_options(std::span<char* const> args,
                                             std::span<const option> options,
                                             std::string_view usage);

// As read_options, for a command whose one operand must be there.
std::string_view read_arguments(std::span<char* const> args, std::span<const option> options,
                                std::string_view usage);

// A number read with the plotter's literal reader (a leading "-" allowed);
// anything left over is a usage error.
f80 read_number(std::string_view argument, std::string_view option);

}  // namespace command_options
