#pragma once
// The pool's private record of one block, kept per slot while the slot holds
// it and copied into the quarantine when the block is released.

#include <cstddef>
#include <cstdint>

#include "debug_options/checked_pool.h"

namespace debug_options {

struct checked_pool::block_record {
  void* address = nullptr;
  std::size_t size = 0;
  std::size_t alignment = 0;
  std::uint32_t traceback = 0;  // index into the pool's traceback table
};

// A slot keeps the record of its last block until it is reused, so a
// message about a stale handle can still name where the block came from.
struct checked_pool::slot_record {
  block_record block;
  std::uint32_t next_free = 0;  // the free list, threaded through the slots; 0 ends it
};

}  // namespace debug_options
