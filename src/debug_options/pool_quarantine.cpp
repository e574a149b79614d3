#include "debug_options/pool_quarantine.h"

#include <new>

namespace debug_options {

const checked_pool::quarantine::entry* checked_pool::quarantine::find(
    const block_handle& released) const {
  // Newest first: a bad handle usually names a block released shortly before.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->slot == released.slot && it->generation == released.generation) {
      return &*it;
    }
  }
  return nullptr;
}

// A release runs in destructors and while an exception unwinds, so it must
// not fail: when even the quarantine's record cannot be had, the block goes
// back at once, unguarded.
void checked_pool::quarantine_block(const block_handle& block,
                                    const block_record& record) noexcept {
  try {
    quarantine_->entries.push_back({record, block.slot, block.generation});
  } catch (const std::bad_alloc&) {
    ::operator delete (record.address, std::align_val_t{record.alignment});
    return;
  }
  quarantined_bytes_ += record.size;
}

// Gives back the oldest blocks once the held bytes exceed the limit: at least
// minimum_to_free bytes, and enough to be within the limit again.
void checked_pool::give_back_overflow() {
  if (quarantined_bytes_ <= configuration_.maximum_logically_freed_memory) {
    return;
  }
  std::size_t given = 0;
  auto& entries = quarantine_->entries;
  while (!entries.empty() && (quarantined_bytes_ > configuration_.maximum_logically_freed_memory ||
                              given < configuration_.minimum_to_free)) {
    const block_record& oldest = entries.front().block;
    ::operator delete (oldest.address, std::align_val_t{oldest.alignment});
    given += oldest.size;
    quarantined_bytes_ -= oldest.size;
    entries.pop_front();
  }
}

}  // namespace debug_options
