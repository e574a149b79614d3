/*
 * Reads the soft limit; a failed query counts as no limit.
 */
#include "app/cli/address_space.h"

#include <sys/resource.h>

namespace cli {

bool address_space_is_limited() {
  rlimit limit{};
  return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

}  // namespace cli
