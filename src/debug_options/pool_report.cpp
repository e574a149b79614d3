// The pool's texts: the message printed before a misuse is raised, and the
// leak listing.

#include <cinttypes>
#include <cstdio>
#include <string>

#include "debug_options/checked_pool.h"
#include "debug_options/pool_records.h"
#include "debug_options/traceback_table.h"

namespace debug_options {
namespace {

constexpr const char* frame_indent = "    ";

// Formats only the values held in the handle and never reads through its address, so a stale
// handle is fine here. snprintf cuts a text longer than 159 characters and still terminates it.
std::string handle_text(const char* what, const block_handle& block) {
  char text[160];
  std::snprintf(text, sizeof text, "%s: block %p, slot %" PRIu32 ", generation %" PRIu32, what,
                block.address, block.slot, block.generation);
  return text;
}

}  // namespace

void checked_pool::report_bad_dereference(const block_handle& block) const {
  // A null handle has its own counter and raises constraint_error, so it is not counted among the
  // accesses to released storage.
  if (block.address == nullptr) {
    ++null_dereferences_;
    const runtime::constraint_error error("access check on a null reference");
    print_misuse(error, block);
    throw error;
  }
  ++bad_dereferences_;
  const accessing_deallocated_storage error(handle_text("access to storage not allocated", block));
  // Printed before the throw, so the text appears even when a handler swallows the exception.
  print_misuse(error, block);
  throw error;
}

void checked_pool::report_bad_release(const block_handle& block) const {
  ++bad_releases_;
  const freeing_deallocated_storage error(handle_text("release of storage not allocated", block));
  print_misuse(error, block);
  throw error;
}

void checked_pool::print_misuse(const runtime::named_error& error,
                                const block_handle& block) const {
  std::FILE* out = configuration_.errors_to_stdout ? stdout : stderr;
  std::fprintf(out, "checked pool: %s: %s\n", error.full_name(), error.message().c_str());
  if (const block_record* record = history_of(block)) {
    std::fprintf(out, "  the block of %" PRIu32 " bytes was allocated at:\n", record->size);
    tracebacks_->print(out, record->traceback, frame_indent);
  }
  // Flushed because the exception raised next may end the program with the text still buffered.
  std::fflush(out);
}

// What the pool still knows of the released block a handle names, if
// anything: its slot keeps the record until it is reused, and a quarantined
// block's slot is not reused.
const checked_pool::block_record* checked_pool::history_of(const block_handle& block) const {
  // Slot 0 never names a block; both bounds must hold before slots_ is indexed.
  if (block.slot == 0 || block.slot >= slot_count_) {
    return nullptr;
  }
  const block_record& last = slots_[block.slot];
  // A generation is odd while its block is live, and the release adds one. A handle of generation
  // 5 matches a slot at 6; once the slot is reused it is at 7, and the record describes another
  // block.
  const bool slot_not_reused = generation(block.slot) == block.generation + 1;
  return slot_not_reused && last.address == block.address ? &last : nullptr;
}

void checked_pool::print_misuse_counts(std::FILE* out) const {
  if (misuses() == 0) {
    return;
  }
  std::fprintf(out, "checked pool: %zu %s raised:", misuses(),
               misuses() == 1 ? "misuse was" : "misuses were");
  const char* separator = " ";
  // Kinds with a zero count are left out, and the separator turns into a comma after the first one
  // printed: counts 2, 0, 1 give "2 ACCESSING_DEALLOCATED_STORAGE, 1 null dereference".
  const auto kind = [&](std::size_t count, const char* name) {
    if (count != 0) {
      std::fprintf(out, "%s%zu %s", separator, count, name);
      separator = ", ";
    }
  };
  kind(bad_dereferences_, "ACCESSING_DEALLOCATED_STORAGE");
  kind(bad_releases_, "FREEING_DEALLOCATED_STORAGE");
  kind(null_dereferences_, "null dereference");
  std::fprintf(out, "\n");
}

void checked_pool::print_report(std::FILE* out) const {
  print_misuse_counts(out);
  if (allocated_blocks_ == 0) {
    std::fprintf(out, "checked pool: no blocks still allocated\n");
    return;
  }
  std::fprintf(out, "checked pool: %zu %s still allocated, %zu bytes\n", allocated_blocks_,
               allocated_blocks_ == 1 ? "block" : "blocks", allocated_bytes_);
  for (std::uint32_t slot = 1; slot < slot_count_; ++slot) {
    // An even generation means a free or quarantined slot, so blocks released but still held back
    // are not listed as leaks.
    if ((generation(slot) & 1) == 0) {
      continue;
    }
    const block_record& live = slots_[slot];
    // The traceback is empty when none was captured or the table was full; the line then ends
    // after the address, and print adds nothing.
    const bool traced = !tracebacks_->frames(live.traceback).empty();
    std::fprintf(out, "  %" PRIu32 " bytes at %p%s\n", live.size, live.address,
                 traced ? ", allocated at:" : "");
    tracebacks_->print(out, live.traceback, frame_indent);
  }
}

}  // namespace debug_options
