/*
 * Reads the soft RLIMIT_AS afresh on each call; a failed query counts as no limit, just like
 * RLIM_INFINITY.
 */
#include "runtime/address_space.h"

#include <sys/resource.h>

namespace runtime {

std::optional<std::size_t> address_space_limit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(limit.rlim_cur);
}

bool address_space_is_limited() {
  return address_space_limit().has_value();
}

}  // namespace runtime
