// corvale: the desktop plotter. It takes no options; when the window has
// closed, the storage pool's report goes to standard output.

#include <cstdio>
#include <exception>

#include "app/window/main_window.h"
#include "debug_options/checked_pool.h"
#include "runtime/exception_information.h"

int main() {
  debug_options::configure_d_pool();
  try {
    plotwork_test_main::run();
  } catch (const std::exception& e) {
    // Start-up failed (no class, no window): no session, so no report.
    std::fprintf(stderr, "corvale: %s\n", runtime::exception_information(e).c_str());
    return 1;
  }
  debug_options::d_pool.print_report(stdout);
  return 0;
}
