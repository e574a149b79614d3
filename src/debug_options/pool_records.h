#pragma once
// The pool's private record of one block, kept in the block's slot while the
// block is live or quarantined, and until the slot is reused.

#include <bit>
#include <cstddef>
#include <cstdint>

#include "debug_options/checked_pool.h"
#include "debug_options/traceback_table.h"

namespace debug_options {

// What the C library's allocator takes for a block of `size` bytes: the size
// and an 8-byte header rounded up to 16, at least 32; an alignment above 16
// may cost as much again.
constexpr std::size_t heap_cost(std::size_t size, std::size_t alignment) {
  constexpr std::size_t header = 8;
  constexpr std::size_t granule = 16;
  constexpr std::size_t smallest = 32;
  const std::size_t chunk = (size + header + granule - 1) / granule * granule;
  return (chunk < smallest ? smallest : chunk) + (alignment > granule ? alignment : 0);
}

// Sixteen bytes a block, so that the record adds little to the small blocks
// the engine is made of. The free list needs no field: a free slot's key
// holds the next free slot where a used one holds its own number.
struct checked_pool::block_record {
  static constexpr int traceback_bits = std::bit_width(traceback_table::capacity - 1);

  void* address = nullptr;
  std::uint32_t size = 0;                        // blocks are smaller than 4 GiB
  std::uint32_t traceback : traceback_bits = 0;  // index into the pool's traceback table
  std::uint32_t alignment_log2 : 32 - traceback_bits = 0;

  std::size_t alignment() const { return std::size_t{1} << alignment_log2; }
};

}  // namespace debug_options
