/*
 * Turns an argument vector into option values and at most one operand. read_options walks the
 * arguments once and hands each option's value to that option's read callback as it is met;
 * read_arguments wraps it and makes a missing operand an error. read_number is a parser such
 * callbacks can use. Malformed input leaves as a usage_error.
 */
#include "app/options/arguments.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "func_lib/f80_parser.h"

namespace command_options {

namespace {

// A single dash is not enough: "-5" counts as an operand, and so does "--" itself once the options
// have ended.
bool is_option_name(std::string_view arg) {
  return arg.starts_with("--") && arg.size() > 2;
}

const option& find_option(std::span<const option> options, std::string_view name,
                          std::string_view usage) {
  for (const option& o : options) {
    if (o.name == name) {
      return o;
    }
  }
  throw usage_error("unknown option " + std::string(name) + "; " + std::string(usage));
}

}  // namespace

std::optional<std::string_view> read_options(std::span<char* const> args,
                                             std::span<const option> options,
                                             std::string_view usage) {
  std::vector<std::string_view> given;
  const char* operand = nullptr;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!options_ended && arg == "--") {
      options_ended = true;
    } else if (!options_ended && is_option_name(arg)) {
      const option& o = find_option(options, arg, usage);
      if (std::find(given.begin(), given.end(), o.name) != given.end()) {
        throw usage_error(std::string(arg) + " given twice");
      }
      if (i + 1 >= args.size()) {
        throw usage_error(std::string(arg) + " needs a value");
      }
      given.push_back(o.name);
      // The value is taken whatever it looks like, so "--scale --" hands over "--" and does not
      // end the options. Reading happens during the scan: a later error leaves earlier values
      // written.
      o.read(args[++i]);
    } else if (operand == nullptr) {
      operand = args[i];
    } else {
      throw usage_error("unexpected argument " + std::string(arg) + "; " + std::string(usage));
    }
  }
  if (operand == nullptr) {
    return std::nullopt;
  }
  return operand;
}

std::string_view read_arguments(std::span<char* const> args, std::span<const option> options,
                                std::string_view usage) {
  const std::optional<std::string_view> operand = read_options(args, options, usage);
  if (!operand) {
    throw usage_error(std::string(usage));
  }
  return *operand;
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
  // The reader counts from 1, so "2.5" must leave position at 4, while "2.5x" would need 5.
  if (!ok || position != static_cast<std::int32_t>(argument.size()) + 1) {
    throw usage_error(std::string(option) + ": not a number: " + std::string(argument));
  }
  return v;
}

}  // namespace command_options
