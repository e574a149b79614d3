// corvale: the desktop plotter. Its command line gives the text and view it
// starts with (--help and --version answer without a window); when the window
// has closed, the storage pool's report goes to standard output.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <variant>

#include "app/window/command_line.h"
#include "app/window/main_window.h"
#include "debug_options/checked_pool.h"
#include "platform/user/user.h"

namespace {

// The status of a session whose pool found a misuse or kept a block.
constexpr int status_pool_fault = 3;

// In place of an exception's internal name and place, or of the toolkit's
// advice to reinstall it: neither tells a user that the display is missing.
void report_start_failure() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "corvale: there is no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "corvale-cli works without one\n");
  } else {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "corvale: cannot open a window on the display %s; corvale-cli works without one\n",
                 display ? display : std::getenv("WAYLAND_DISPLAY"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto asked = plotwork_test_main::read_command_line(argc, argv);
  if (const int* status = std::get_if<int>(&asked)) {
    return *status;
  }
  debug_options::configure_d_pool();
  user::on_unreachable_window_system(report_start_failure);
  try {
    plotwork_test_main::run(std::get<plotwork_test_main::start_request>(asked));
  } catch (const std::bad_alloc&) {  // the vocabulary did not fit (CORVALE_MEMORY_BUDGET)
    std::fprintf(stderr, "corvale: out of memory\n");
    return 1;
  } catch (const std::exception&) {
    // Start-up failed (no class, no window): no session, so no report.
    report_start_failure();
    return 1;
  }
  debug_options::d_pool.print_report(stdout);
  return debug_options::d_pool.clean() ? 0 : status_pool_fault;
}
