#include "app/cli/arguments.h"

#include <cstdint>
#include <iostream>
#include <iterator>

#include "func_lib/f80_parser.h"

namespace cli {

std::string read_text(std::string_view argument) {
  if (argument != "-") {
    return std::string(argument);
  }
  std::cin >> std::noskipws;
  return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

f80 read_number(std::string_view argument, std::string_view option) {
  const std::string s = std::string(argument) + '\0';
  std::int32_t position = 1;
  f80 v = 0;
  bool ok = false;
  try {
    ok = func_lib::val({s, 1}, position, v);
  } catch (const std::exception&) {
    ok = false;  // an exponent beyond the 32-bit range
  }
  if (!ok || position != static_cast<std::int32_t>(argument.size()) + 1) {
    throw usage_error(std::string(option) + ": not a number: " + std::string(argument));
  }
  return v;
}

std::string_view option_value(std::span<char* const> args, std::size_t& i) {
  if (i + 1 >= args.size()) {
    throw usage_error(std::string(args[i]) + " needs a value");
  }
  return args[++i];
}

}  // namespace cli
