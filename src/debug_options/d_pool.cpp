#include "debug_options/checked_pool.h"

#include "debug_options/memory_budget.h"

namespace debug_options {

// Constant-initialised: it exists before any static initialiser allocates.
constinit checked_pool d_pool;

void configure_d_pool() {
  d_pool.configure({
      .stack_trace_depth = 20,
      .maximum_logically_freed_memory = 50000000,
      .minimum_to_free = 0,
      .reset_content_on_free = false,
      .errors_to_stdout = true,
      .memory_budget = default_memory_budget(),
  });
}

}  // namespace debug_options
