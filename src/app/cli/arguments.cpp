/*
 * Turns a command's raw arguments into option values and one operand text. read_arguments walks
 * the list once and hands each value to its option's callback on the spot, so earlier callbacks
 * have already run when a later argument is rejected. The operand comes back as a view into args,
 * which read_text turns into the expression text. Malformed arguments end in usage_error, a failed
 * read of standard input in failure.
 */
#include "app/cli/arguments.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/cli/failure.h"
#include "func_lib/f80_parser.h"

namespace cli {

namespace {

bool is_option_name(std::string_view arg) {
  // A bare "--" is excluded; a single "-" or "-5" is an operand.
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

std::string read_standard_input() {
  std::string text;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
    text.append(buffer, n);
  }
  // fread returns 0 at end of input and on error alike; only ferror tells them apart.
  if (std::ferror(stdin)) {
    throw failure(std::string("cannot read standard input: ") + std::strerror(errno));
  }
  return text;
}

void drop_final_line_end(std::string& text) {
  // Tested first, since "\r\n" also ends with '\n' and would otherwise leave its '\r' behind.
  if (text.ends_with("\r\n")) {
    text.resize(text.size() - 2);
  } else if (text.ends_with('\n')) {
    text.pop_back();
  }
}

}  // namespace

std::optional<std::string_view> read_arguments(std::span<char* const> args,
                                               std::span<const option> options,
                                               std::string_view usage, operand wanted) {
  std::vector<std::string_view> given;
  const char* found = nullptr;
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
      // The next argument is taken whatever it looks like, so a value may itself start with "--".
      o.read(args[++i]);
    } else if (found == nullptr) {
      found = args[i];
    } else {
      throw usage_error("unexpected argument " + std::string(arg) + "; " + std::string(usage));
    }
  }
  if (found == nullptr) {
    if (wanted == operand::optional) {
      return std::nullopt;
    }
    throw usage_error(std::string(usage));
  }
  return found;
}

std::string read_text(std::string_view argument) {
  if (argument != "-") {
    return std::string(argument);
  }
  std::string text = read_standard_input();
  drop_final_line_end(text);
  return text;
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
  // Positions count from 1: for "2.5" the reader must stop at 4, on the appended NUL.
  if (!ok || position != static_cast<std::int32_t>(argument.size()) + 1) {
    throw usage_error(std::string(option) + ": not a number: " + std::string(argument));
  }
  return v;
}

}  // namespace cli
