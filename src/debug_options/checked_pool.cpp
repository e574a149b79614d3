#include "debug_options/checked_pool.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "debug_options/memory_budget.h"
#include "debug_options/pool_quarantine.h"
#include "debug_options/pool_records.h"
#include "debug_options/traceback_table.h"

namespace debug_options {
namespace {

constexpr unsigned char released_pattern = 0xDD;  // written only with reset_content_on_free
constexpr std::uint32_t first_slot_capacity = 64;

// The array reallocated to capacity elements; the old contents move along.
template <class T>
T* reallocated(T* array, std::uint32_t capacity) {
  void* grown = std::realloc(array, sizeof(T) * capacity);
  if (grown == nullptr) {
    throw std::bad_alloc();
  }
  return static_cast<T*>(grown);
}

}  // namespace

const std::uint64_t checked_pool::reserved_key = key_of(0, 0);
const std::size_t checked_pool::slot_bytes = sizeof(std::uint64_t) + sizeof(block_record);

checked_pool::~checked_pool() {
  // Static destructors of other units may still dereference or release blocks
  // of the program's pool after it is destroyed, so its memory is left to the OS.
  if (this == &d_pool) {
    return;
  }
  give_back_everything();
}

void checked_pool::give_back_everything() {
  for (std::uint32_t slot = 1; slot < slot_count_; ++slot) {
    if ((generation(slot) & 1) != 0) {
      give_back_memory(slots_[slot]);
    }
  }
  if (quarantine_ != nullptr) {
    for (const std::uint32_t slot : quarantine_->slots) {
      give_back_memory(slots_[slot]);
    }
  }
  delete quarantine_;
  delete tracebacks_;
  std::free(slots_);
  std::free(owned_keys_);
}

void checked_pool::give_back_memory(const block_record& block) {
  ::operator delete (block.address, std::align_val_t{block.alignment()});
  heap_bytes_ -= heap_cost(block.size, block.alignment());
}

void checked_pool::configure(const pool_configuration& configuration) {
  configuration_ = configuration;
  give_back_overflow();  // a smaller limit takes effect at once
}

std::size_t checked_pool::distinct_tracebacks() const {
  return tracebacks_ == nullptr ? 0 : tracebacks_->size();
}

block_handle checked_pool::allocate(std::size_t size, std::size_t alignment) {
  if (!std::has_single_bit(alignment)) {
    throw runtime::constraint_error("alignment is not a power of two");
  }
  if (size > std::numeric_limits<std::uint32_t>::max()) {
    throw std::bad_alloc();  // more than a block record can say
  }
  create_bookkeeping();
  const std::size_t cost = heap_cost(size, alignment);
  const std::size_t record = free_slot_head_ == 0 ? slot_bytes : 0;
  // Everything that may throw comes before the slot is taken.
  make_room(cost + record);
  if (free_slot_head_ == 0 && slot_count_ >= slot_capacity_) {  // capacity 0 until the first growth
    grow_slots();
  }
  const std::uint32_t traceback = tracebacks_->capture(configuration_.stack_trace_depth);
  void* const address = ::operator new (size, std::align_val_t{alignment});

  const std::uint32_t slot = take_slot();
  const std::uint32_t generation = bump_generation(slot);  // even to odd: live
  block_record& r = slots_[slot];
  r.address = address;
  r.size = static_cast<std::uint32_t>(size);
  r.traceback = traceback;
  r.alignment_log2 = static_cast<std::uint32_t>(std::countr_zero(alignment));
  ++allocated_blocks_;
  allocated_bytes_ += size;
  heap_bytes_ += cost;
  return {address, slot, generation};
}

void checked_pool::deallocate(const block_handle& block) {
  if (block.address == nullptr) {
    return;
  }
  check_release(block);
  const block_record& record = slots_[block.slot];
  if (configuration_.reset_content_on_free) {
    std::memset(record.address, released_pattern, record.size);
  }
  --allocated_blocks_;
  allocated_bytes_ -= record.size;
  bump_generation(
      block.slot);  // odd to even: every handle of the block fails the check from now on
  quarantine_block(block.slot);
  give_back_overflow();
}

void checked_pool::check_release(const block_handle& block) const {
  if (is_allocated(block) && slots_[block.slot].address == block.address) {
    return;
  }
  report_bad_release(block);
}

void checked_pool::charge(std::size_t bytes) {
  make_room(bytes);
  charged_bytes_ += bytes;
}

// Quarantined memory is held back only for checking; under the budget's
// pressure it goes back first, oldest first.
void checked_pool::make_room(std::size_t bytes) {
  const std::size_t budget = configuration_.memory_budget;
  const auto fits = [&] { return bytes <= budget && footprint() <= budget - bytes; };
  if (fits()) [[likely]] {
    return;
  }
  while (quarantine_ != nullptr && !quarantine_->slots.empty() && !fits()) {
    give_back_oldest();
  }
  if (!fits()) {
    throw budget_exhausted(budget);
  }
}

void checked_pool::create_bookkeeping() {
  if (tracebacks_ == nullptr) {
    tracebacks_ = new traceback_table;
  }
  if (quarantine_ == nullptr) {
    quarantine_ = new quarantine;
  }
}

void checked_pool::grow_slots() {
  static_assert(sizeof(block_record) == 16, "a slot is meant to cost 24 bytes with its key");
  constexpr std::uint32_t most = std::numeric_limits<std::uint32_t>::max();
  if (slot_capacity_ == most) {
    throw std::bad_alloc();
  }
  const std::uint32_t capacity = slot_capacity_ == 0         ? first_slot_capacity
                                 : slot_capacity_ > most / 2 ? most
                                                             : slot_capacity_ * 2;
  owned_keys_ = reallocated(owned_keys_, capacity);
  owned_keys_[0] = reserved_key;
  keys_ = owned_keys_;
  slots_ = reallocated(slots_, capacity);
  slot_capacity_ = capacity;
}

// A free slot from the list, else the next one never used (generation 0).
std::uint32_t checked_pool::take_slot() {
  if (free_slot_head_ != 0) {
    const std::uint32_t slot = free_slot_head_;
    free_slot_head_ = static_cast<std::uint32_t>(keys_[slot]);
    return slot;
  }
  const std::uint32_t slot = slot_count_++;
  owned_keys_[slot] = key_of(slot, 0);
  record_bytes_ += slot_bytes;
  return slot;
}

// The slot of a block whose memory has gone back joins the free list; its
// record stays until the slot is reused.
void checked_pool::free_slot(std::uint32_t slot) {
  const std::uint32_t released = generation(slot);
  // A slot whose generation wrapped around is never used again, so that no
  // handle from before the wrap can pass the check.
  if (released == 0) {
    return;
  }
  owned_keys_[slot] = key_of(free_slot_head_, released);  // even: no handle passes
  free_slot_head_ = slot;
}

}  // namespace debug_options
