#pragma once
// Released blocks whose memory the pool still holds, oldest first. Holding
// them back keeps their addresses from being handed out again: a late access
// through an address kept past the release reads the released object instead
// of corrupting a new one. A quarantined block keeps its slot, with its
// record, until its memory goes back, so the pool can still say where it came from.

#include <cstdint>
#include <deque>

#include "debug_options/checked_pool.h"

namespace debug_options {

struct checked_pool::quarantine {
  std::deque<std::uint32_t> slots;  // FIFO: released at the back, given back from the front
};

}  // namespace debug_options
