#pragma once
// Reading corvale-cli's arguments. Malformed ones raise usage_error, whose
// text is the one-line message for standard error.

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

// The expression text: the argument itself, or all of standard input for "-"
// (a shell cannot pass NUL bytes or a megabyte in one argument).
std::string read_text(std::string_view argument);

// A number read with the system's literal reader (a leading "-" allowed);
// anything left over is a usage error.
f80 read_number(std::string_view argument, std::string_view option);

// The value of an option that needs one: args[i + 1], advancing i.
std::string_view option_value(std::span<char* const> args, std::size_t& i);

}  // namespace cli
