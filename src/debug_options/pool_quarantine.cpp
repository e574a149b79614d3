#include "debug_options/pool_quarantine.h"

#include <new>

#include "debug_options/pool_records.h"

namespace debug_options {

// A release runs in destructors and while an exception unwinds, so it must
// not fail: when even the quarantine's entry cannot be had, the block goes
// back at once, unguarded.
void checked_pool::quarantine_block(std::uint32_t slot) noexcept {
  try {
    quarantine_->slots.push_back(slot);
  } catch (const std::bad_alloc&) {
    give_back_memory(slots_[slot]);
    free_slot(slot);
    return;
  }
  quarantined_bytes_ += slots_[slot].size;
  record_bytes_ += sizeof(std::uint32_t);
}

void checked_pool::give_back_oldest() {
  const std::uint32_t slot = quarantine_->slots.front();
  quarantine_->slots.pop_front();
  record_bytes_ -= sizeof(std::uint32_t);
  quarantined_bytes_ -= slots_[slot].size;
  give_back_memory(slots_[slot]);
  free_slot(slot);
}

// Gives back the oldest blocks once the held bytes exceed the limit: at least
// minimum_to_free bytes, and enough to be within the limit again.
void checked_pool::give_back_overflow() {
  if (quarantined_bytes_ <= configuration_.maximum_logically_freed_memory) {
    return;
  }
  std::size_t given = 0;
  const auto& slots = quarantine_->slots;
  while (!slots.empty() && (quarantined_bytes_ > configuration_.maximum_logically_freed_memory ||
                            given < configuration_.minimum_to_free)) {
    given += slots_[slots.front()].size;
    give_back_oldest();
  }
}

}  // namespace debug_options
