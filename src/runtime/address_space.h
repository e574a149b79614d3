#pragma once
// Whether the process runs under a limit on its address space (ulimit -v).
// There an allocation fails long before the machine's memory is gone, so the
// commands then do their work on one thread, one part after the other.

#include <cstddef>
#include <optional>

namespace runtime {

// RLIMIT_AS (ulimit -v) when the process has one.
std::optional<std::size_t> address_space_limit();

bool address_space_is_limited();

}  // namespace runtime
