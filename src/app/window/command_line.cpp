/*
 * Decides from the arguments alone whether the window opens: an empty result lets main go on, a
 * value is the exit status main returns at once.
 */
#include "app/window/command_line.h"

#include <cstdio>
#include <string_view>

namespace plotwork_test_main {
namespace {

constexpr int status_usage = 64;

constexpr const char* usage =
    "usage: corvale [--help | -h | --version]\n"
    "Opens the plotter's window: type expressions of x (\"sin(x) cos(x) x*x/4\") and press\n"
    "Enter to draw them, \"help\" to list the vocabulary, \"exit\" to close; the left button\n"
    "pans, the wheel zooms, the right button moves the border of the plot field. The window\n"
    "takes no options; corvale-cli evaluates, tabulates and renders without a display.\n";

}  // namespace

std::optional<int> answer_command_line(int argc, const char* const* argv) {
  if (argc <= 1) {
    return std::nullopt;
  }
  // argv[1] is read only past the argc check above, which guarantees that it exists.
  const std::string_view argument = argv[1];
  if (argc == 2 && (argument == "--help" || argument == "-h")) {
    std::fputs(usage, stdout);
    return 0;
  }
  if (argc == 2 && argument == "--version") {
    std::fputs("corvale " CORVALE_VERSION "\n", stdout);
    return 0;
  }
  // A known option followed by anything else also lands here: "--help x" has argc 3, so it gives
  // 64 and names only "--help".
  std::fprintf(stderr,
               "corvale: the window takes no arguments (%s); corvale --help shows the usage\n",
               argv[1]);
  return status_usage;
}

}  // namespace plotwork_test_main
