// corvale-cli: the engine, library and plotting of Corvale without a window.

#include <cstdio>
#include <new>
#include <span>
#include <string_view>

#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "app/cli/failure.h"
#include "app/options/arguments.h"
#include "debug_options/checked_pool.h"

namespace {

constexpr const char* usage =
    "usage: corvale-cli eval [--x VALUE] TEXT\n"
    "       corvale-cli table [VIEW] TEXT\n"
    "       corvale-cli render [VIEW] --out FILE.png|FILE.svg|- [--format png|svg] TEXT\n"
    "       corvale-cli render --from PICTURE [VIEW] --out ... [--format ...] [TEXT]\n"
    "       corvale-cli help\n"
    "       corvale-cli --help | -h | --version\n"
    "VIEW is [--size WxH] [--scale S] [--center X,Y] [--pixel-ratio R], by default\n"
    "300x300, 100, 0,0 and 1; the picture has R device pixels per pixel of WxH.\n"
    "TEXT is the expressions, or - to read them from standard input; -- before it\n"
    "ends the options. --out - writes the picture to standard output, as a PNG\n"
    "unless --format svg. Every picture records its text and view; --from draws\n"
    "a picture again from its record, VIEW and TEXT given replacing their parts.\n";

constexpr const char* see_usage = "corvale-cli --help shows the usage";

void print(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

int run_command(std::span<char* const> args) {
  if (args.empty()) {
    throw command_options::usage_error(std::string("no command; ") + see_usage);
  }
  const std::string_view command = args[0];
  if (command == "--help" || command == "-h") {
    print(usage);
    return cli::status_ok;
  }
  if (command == "--version") {
    print("corvale-cli " CORVALE_VERSION "\n");
    return cli::status_ok;
  }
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
  throw command_options::usage_error("unknown command: " + std::string(command) + "; " + see_usage);
}

// Every block of the engine must be back in the pool once the command's state is gone, and
// no misuse may have been raised, even one that a pass caught and drew around.
int check_pool(int status) {
  if (debug_options::d_pool.clean()) {
    return status;
  }
  debug_options::d_pool.print_report(stderr);
  return cli::status_leak;
}

// Whatever went to standard output must have arrived: a full disk or a closed
// pipe is a failure, not a success.
int check_output(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) {
    return status;
  }
  std::fputs("corvale-cli: cannot write standard output\n", stderr);
  return cli::status_failure;
}

}  // namespace

int main(int argc, char** argv) {
  debug_options::configure_d_pool();
  int status;
  try {
    status = run_command(std::span<char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
  } catch (const command_options::usage_error& e) {
    std::fprintf(stderr, "corvale-cli: %s\n", e.what());
    return cli::status_usage;
  } catch (const cli::failure& e) {
    std::fprintf(stderr, "corvale-cli: %s\n", e.what());
    return check_pool(cli::status_failure);
  } catch (const std::bad_alloc&) {  // also the memory budget's refusal
    std::fputs("corvale-cli: out of memory\n", stderr);
    return check_pool(cli::status_failure);
  }
  return check_output(check_pool(status));
}
