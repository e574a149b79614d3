/*
 * Gives the helper the caller's affinity mask minus the core the caller is on; with a single
 * allowed core or a failed query, nothing changes.
 */
#include "runtime/another_core.h"

#include <pthread.h>
#include <sched.h>

namespace runtime {

void keep_off_this_core(std::jthread& helper) {
  cpu_set_t cores;
  const int here = sched_getcpu();
  if (here < 0 || sched_getaffinity(0, sizeof cores, &cores) != 0 || !CPU_ISSET(here, &cores) ||
      CPU_COUNT(&cores) < 2) {
    return;
  }
  CPU_CLR(here, &cores);
  pthread_setaffinity_np(helper.native_handle(), sizeof cores, &cores);
}

}  // namespace runtime
