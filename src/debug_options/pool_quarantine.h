#pragma once
// Released blocks whose memory the pool still holds, oldest first. Holding
// them back keeps their addresses from being handed out again: a late access
// through an address kept past the release reads the released object instead
// of corrupting a new one, and the pool can still say where the block came from.

#include <cstdint>
#include <deque>

#include "debug_options/checked_pool.h"
#include "debug_options/pool_records.h"

namespace debug_options {

struct checked_pool::quarantine {
  struct entry {
    block_record block;
    std::uint32_t slot;
    std::uint32_t generation;  // of the released handle
  };

  // The entry of the released handle, if its memory is still held.
  const entry* find(const block_handle& released) const;

  std::deque<entry> entries;  // FIFO: released at the back, given back from the front
};

}  // namespace debug_options
