// corvale-cli: the engine, library and plotting of Corvale without a window.

#include <cstdio>
#include <span>
#include <string_view>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "debug_options/checked_pool.h"

namespace {

constexpr const char* usage =
    "usage: corvale-cli eval [--x VALUE] TEXT | help | table [VIEW] TEXT | "
    "render [VIEW] --out FILE.png TEXT, where VIEW is [--size WxH] [--scale S] [--center X,Y]";

int run_command(std::span<char* const> args) {
  if (args.empty()) {
    throw cli::usage_error(usage);
  }
  const std::string_view command = args[0];
  if (command == "eval") {
    return cli::run_eval(args.subspan(1));
  }
  if (command == "help") {
    return cli::run_help(args.subspan(1));
  }
  if (command == "table") {
    return cli::run_table(args.subspan(1));
  }
  if (command == "render") {
    return cli::run_render(args.subspan(1));
  }
  throw cli::usage_error(std::string("unknown command: ") + std::string(command) + "; " + usage);
}

// Every block of the engine must be back in the pool once the command's state is gone.
int check_pool(int status) {
  if (debug_options::d_pool.allocated_blocks() == 0) {
    return status;
  }
  debug_options::d_pool.print_report(stderr);
  return cli::status_leak;
}

}  // namespace

int main(int argc, char** argv) {
  debug_options::configure_d_pool();
  int status;
  try {
    status = run_command(std::span<char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
  } catch (const cli::usage_error& e) {
    std::fprintf(stderr, "corvale-cli: %s\n", e.what());
    return cli::status_usage;
  }
  return check_pool(status);
}
