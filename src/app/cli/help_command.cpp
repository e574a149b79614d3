#include <cstdio>
#include <string>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "app/texts.h"
#include "app/vocabulary.h"

namespace cli {

int run_help(std::span<char* const> args) {
  if (!args.empty()) {
    throw usage_error("help takes no arguments");
  }
  func_lib::f80_parser::func_dictionary::dictionary d;
  f80 x = 0;
  plotwork_test_main::register_vocabulary(d, &x);
  const std::string text = plotwork_test_main::help_text(d);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return status_ok;
}

}  // namespace cli
