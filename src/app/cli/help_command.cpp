/*
 * Prints the help text built from the d of a fresh plot_state; an argument raises a usage error,
 * which main turns into status 64.
 */
#include <cstdio>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "app/options/arguments.h"
#include "app/plot_state.h"
#include "app/texts.h"

namespace cli {

int run_help(std::span<char* const> args) {
  if (!args.empty()) {
    throw command_options::usage_error("help takes no arguments");
  }
  const plotwork_test_main::plot_state s;
  const std::string text = plotwork_test_main::help_text(s.d);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return status_ok;
}

}  // namespace cli
