#include "debug_options/checked_pool.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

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
      const block_record& live = slots_[slot].block;
      ::operator delete (live.address, std::align_val_t{live.alignment});
    }
  }
  if (quarantine_ != nullptr) {
    for (const quarantine::entry& held : quarantine_->entries) {
      ::operator delete (held.block.address, std::align_val_t{held.block.alignment});
    }
  }
  delete quarantine_;
  delete tracebacks_;
  std::free(slots_);
  std::free(owned_keys_);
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
  create_bookkeeping();
  if (free_slot_head_ == 0 && slot_count_ >= slot_capacity_) {  // capacity 0 until the first growth
    grow_slots();
  }
  // Everything that may throw comes before the slot is taken.
  const std::uint32_t traceback = tracebacks_->capture(configuration_.stack_trace_depth);
  void* const address = ::operator new (size, std::align_val_t{alignment});

  const std::uint32_t slot = take_slot();
  const std::uint32_t generation = bump_generation(slot);  // even to odd: live
  slots_[slot].block = {address, size, alignment, traceback};
  ++allocated_blocks_;
  allocated_bytes_ += size;
  return {address, slot, generation};
}

void checked_pool::deallocate(const block_handle& block) {
  if (block.address == nullptr) {
    return;
  }
  check_release(block);
  const block_record record = slots_[block.slot].block;
  if (configuration_.reset_content_on_free) {
    std::memset(record.address, released_pattern, record.size);
  }
  quarantine_block(block, record);
  release_slot(block.slot);
  --allocated_blocks_;
  allocated_bytes_ -= record.size;
  give_back_overflow();
}

void checked_pool::check_release(const block_handle& block) const {
  if (is_allocated(block) && slots_[block.slot].block.address == block.address) {
    return;
  }
  report_bad_release(block);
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
    free_slot_head_ = slots_[slot].next_free;
    return slot;
  }
  const std::uint32_t slot = slot_count_++;
  owned_keys_[slot] = key_of(slot, 0);
  return slot;
}

// Odd to even: every handle of the slot's block fails the check from now on.
void checked_pool::release_slot(std::uint32_t slot) {
  const std::uint32_t generation = bump_generation(slot);
  // A slot whose generation wrapped around is never used again, so that no
  // handle from before the wrap can pass the check.
  if (generation == 0) {
    return;
  }
  slots_[slot].next_free = free_slot_head_;
  free_slot_head_ = slot;
}

}  // namespace debug_options
