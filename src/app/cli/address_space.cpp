/*
 * Reports only whether debug_options finds an address-space limit, not its size.
 */
#include "app/cli/address_space.h"

#include "debug_options/memory_budget.h"

namespace cli {

bool address_space_is_limited() {
  return debug_options::address_space_limit().has_value();
}

}  // namespace cli
