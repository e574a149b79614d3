/*
 * Turns a command's TEXT operand into the expression text, reading standard input to its end for
 * "-".
 */
#include "app/cli/text_operand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/cli/failure.h"

namespace cli {

namespace {

std::string read_standard_input() {
  std::string text;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
    text.append(buffer, n);
  }
  // fread returns 0 at the end of input and on an error alike; only ferror tells them apart.
  if (std::ferror(stdin)) {
    throw failure(std::string("cannot read standard input: ") + std::strerror(errno));
  }
  return text;
}

// CRLF is tested first, since the "\n" test would match it too and leave the "\r".
void drop_final_line_end(std::string& text) {
  if (text.ends_with("\r\n")) {
    text.resize(text.size() - 2);
  } else if (text.ends_with('\n')) {
    text.pop_back();
  }
}

}  // namespace

std::string read_text(std::string_view argument) {
  if (argument != "-") {
    return std::string(argument);
  }
  std::string text = read_standard_input();
  drop_final_line_end(text);
  return text;
}

}  // namespace cli
