#pragma once
// The checked storage pool that every allocation of the expression engine
// comes from. A block is named by a handle (address, slot, generation); the
// pool keeps one word per slot that holds its generation and bumps it when the
// block is released, so checking a dereference is one load and one compare,
// and a stale handle can never pass the check even after its memory is reused.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "runtime/named_error.h"

namespace debug_options {

// A dereference through a handle whose block has been released.
class accessing_deallocated_storage : public runtime::named_error {
 public:
  explicit accessing_deallocated_storage(std::string message = {})
      : named_error("DEBUG_OPTIONS.D_POOL.ACCESSING_DEALLOCATED_STORAGE", std::move(message)) {}
};

// A release of a block that is not allocated (a double release).
class freeing_deallocated_storage : public runtime::named_error {
 public:
  explicit freeing_deallocated_storage(std::string message = {})
      : named_error("DEBUG_OPTIONS.D_POOL.FREEING_DEALLOCATED_STORAGE", std::move(message)) {}
};

// Misuse always raises; the pool also prints a message with the traceback of
// the offending block.
struct pool_configuration {
  int stack_trace_depth = 20;                             // frames kept per allocation
  std::size_t maximum_logically_freed_memory = 50000000;  // quarantine, in bytes
  std::size_t minimum_to_free = 0;     // bytes given back at once when the quarantine overflows
  bool reset_content_on_free = false;  // overwrite released blocks with a pattern
  bool errors_to_stdout = true;        // where the pool's own messages go (else stderr)
  // The most the pool's footprint may reach; an allocation past it raises
  // budget_exhausted, after the quarantine has given back what it holds.
  std::size_t memory_budget = std::numeric_limits<std::size_t>::max();
};

// Live handles have odd generations; a free slot has an even one. Slot 0 is
// never allocated and keeps generation 0, so the null handle (slot 0,
// generation 1) fails the check without a separate test on the hot path.
struct block_handle {
  void* address = nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 1;
};

// A handle's slot and generation as one word, the generation in the high
// half: the dereference check reads them with one load and compares them with
// the slot's own word whole. An evaluation checks a dereference at nearly
// every step, and its loads are much of what it spends its time on.
static_assert(offsetof(block_handle, generation) == offsetof(block_handle, slot) + 4);

[[gnu::always_inline]] inline std::uint64_t key_of(const block_handle& block) {
  std::uint64_t key;
  std::memcpy(&key, reinterpret_cast<const char*>(&block) + offsetof(block_handle, slot),
              sizeof key);
  return key;
}

constexpr std::uint64_t key_of(std::uint32_t slot, std::uint32_t generation) {
  return std::uint64_t{generation} << 32 | slot;
}

class checked_pool {
 public:
  constexpr checked_pool() = default;
  checked_pool(const checked_pool&) = delete;
  checked_pool& operator=(const checked_pool&) = delete;
  ~checked_pool();

  void configure(const pool_configuration& configuration);
  const pool_configuration& configuration() const { return configuration_; }

  // Never returns a null address; records the allocation's traceback. Raises
  // budget_exhausted when the block would take the footprint past the budget.
  block_handle allocate(std::size_t size, std::size_t alignment);
  // Releasing the null handle does nothing; a stale handle raises
  // freeing_deallocated_storage. The memory and the slot stay quarantined
  // (not reused) until more than maximum_logically_freed_memory bytes are
  // held back, or the budget needs the room.
  void deallocate(const block_handle& block);

  // Raises freeing_deallocated_storage unless the block is allocated.
  void check_release(const block_handle& block) const;

  // The dereference check: constant time, no search. The handle is read
  // where it lies; a failed check reads it there again, so that nothing of it
  // has to stay in a register for the report.
  void* dereference(const block_handle& block) const {
    if (!passes_check(block)) [[unlikely]] {
      report_bad_dereference(block);
    }
    assume_present(block.address);
    return block.address;
  }
  // The same check for a reference that may be null: a null one calls
  // if_null, which must not return, and is no misuse. A null handle fails the
  // compare like a stale one, so it is told apart only after the compare failed.
  template <class IfNull>
  void* dereference_or(const block_handle& block, IfNull if_null) const {
    if (!passes_check(block)) [[unlikely]] {
      if (block.address == nullptr) {
        if_null();
      }
      report_bad_dereference(block);
    }
    assume_present(block.address);
    return block.address;
  }
  // The same check, giving nullptr for a null reference, which is no misuse.
  void* dereference_if_present(const block_handle& block) const {
    if (!passes_check(block)) [[unlikely]] {
      if (block.address == nullptr) {
        return nullptr;
      }
      report_bad_dereference(block);
    }
    assume_present(block.address);
    return block.address;
  }

  bool is_allocated(const block_handle& block) const {
    return block.slot < slot_count_ && generation(block.slot) == block.generation &&
           (block.generation & 1) != 0 && block.address != nullptr;
  }

  std::size_t allocated_blocks() const { return allocated_blocks_; }
  std::size_t allocated_bytes() const { return allocated_bytes_; }
  std::size_t logically_freed_bytes() const { return quarantined_bytes_; }
  // What the pool holds of the heap: its blocks, live and quarantined, as the
  // C library's allocator lays them out, the pool's own records of them, and
  // what is charged to it from outside. Deterministic: it follows the sizes
  // asked for, not the allocator's state.
  std::size_t footprint() const { return heap_bytes_ + record_bytes_ + charged_bytes_; }
  // Memory held outside the pool that counts against its budget (a text being
  // parsed). charge raises budget_exhausted as allocate would.
  void charge(std::size_t bytes);
  void uncharge(std::size_t bytes) noexcept { charged_bytes_ -= bytes; }
  // Every misuse raised since the pool was made, whoever caught the exception.
  std::size_t misuses() const { return bad_dereferences_ + null_dereferences_ + bad_releases_; }
  // Allocations from the same call stack share one stored traceback.
  std::size_t distinct_tracebacks() const;

  // Says how many misuses were raised, of which kind, then lists the blocks
  // still allocated (address, size, allocation traceback).
  void print_report(std::FILE* out) const;
  // No misuse was raised and every block is back.
  bool clean() const { return misuses() == 0 && allocated_blocks_ == 0; }

 private:
  struct block_record;
  struct quarantine;
  struct traceback_table;

  [[noreturn]] void report_bad_dereference(const block_handle& block) const;
  [[noreturn]] void report_bad_release(const block_handle& block) const;
  void print_misuse(const runtime::named_error& error, const block_handle& block) const;
  void print_misuse_counts(std::FILE* out) const;
  const block_record* history_of(const block_handle& block) const;

  void make_room(std::size_t bytes);
  void create_bookkeeping();
  void grow_slots();
  std::uint32_t take_slot();
  void free_slot(std::uint32_t slot);
  void quarantine_block(std::uint32_t slot) noexcept;
  void give_back_oldest();
  void give_back_overflow();
  void give_back_memory(const block_record& block);
  void give_back_everything();

  static const std::uint64_t reserved_key;
  static const std::size_t slot_bytes;  // a slot's key and record

  // The compare of the dereference check.
  [[gnu::always_inline]] bool passes_check(const block_handle& block) const {
    const std::uint64_t key = key_of(block);
    return keys_[static_cast<std::uint32_t>(key)] == key;
  }

  std::uint32_t generation(std::uint32_t slot) const {
    return static_cast<std::uint32_t>(keys_[slot] >> 32);
  }
  // The slot's next generation, which it also returns.
  std::uint32_t bump_generation(std::uint32_t slot) {
    const std::uint32_t next = generation(slot) + 1;
    owned_keys_[slot] = key_of(slot, next);
    return next;
  }

  // A handle that passes the check names an allocated block, and no block
  // has a null address: a test for null after the check costs nothing.
  static void assume_present(const void* address) {
    if (address == nullptr) {
      __builtin_unreachable();
    }
  }

  pool_configuration configuration_{};
  // Hot: one word per slot, key_of(slot, generation); a free slot's low half
  // holds the next free slot instead, which its even generation keeps any
  // handle from matching.
  const std::uint64_t* keys_ = &reserved_key;
  std::uint64_t* owned_keys_ = nullptr;
  block_record* slots_ = nullptr;
  std::uint32_t slot_count_ = 1;
  std::uint32_t slot_capacity_ = 0;
  std::uint32_t free_slot_head_ = 0;  // 0: no free slot
  std::size_t allocated_blocks_ = 0;
  std::size_t allocated_bytes_ = 0;
  std::size_t quarantined_bytes_ = 0;
  std::size_t heap_bytes_ = 0;    // heap_cost of every block, live or quarantined
  std::size_t record_bytes_ = 0;  // the slots ever used and the quarantine's entries
  std::size_t charged_bytes_ = 0;
  // Counted where raised: a handler may catch the exception and go on.
  mutable std::size_t bad_dereferences_ = 0;
  mutable std::size_t null_dereferences_ = 0;
  mutable std::size_t bad_releases_ = 0;
  quarantine* quarantine_ = nullptr;
  traceback_table* tracebacks_ = nullptr;
};

// The program's one pool.
extern checked_pool d_pool;

// The program's configuration of d_pool, applied once at program start.
void configure_d_pool();

}  // namespace debug_options
