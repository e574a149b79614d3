#include "platform/gdi/pixel_memory.h"

#include <sys/mman.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

namespace gdi {

namespace {

constexpr std::size_t huge_page = std::size_t{2} << 20;

// A huge page backs only a whole aligned 2 MiB, so memory of at least one is
// rounded up to whole ones: the small pages of a partial last one cost more to
// populate and to unmap than the rest of the picture.
std::size_t backed_bytes(std::size_t bytes) {
  return bytes < huge_page ? bytes : (bytes + huge_page - 1) & ~(huge_page - 1);
}

struct mapping {
  void* start = nullptr;
  std::size_t size = 0;
};

// The largest picture memory given back, kept mapped and populated for the next
// picture that fits: a window's resize replaces its picture, and fresh pages
// (above all a first huge page the kernel must compact memory for) cost several
// times the clearing of pages already there. It holds at most one picture more
// than are alive (10 MB for 1920x1080) and is never unmapped before the process
// ends. Only memory of a huge page or more is kept; a request takes it only if it
// needs at least half of it, so that small bitmaps leave it to the next picture.
class spare_mapping {
 public:
  mapping take(std::size_t size) {
    const std::lock_guard lock(mutex_);
    if (kept_.size < size || kept_.size / 2 > size) {
      return {};
    }
    return std::exchange(kept_, {});
  }

  // The smaller of the given one and the one kept is unmapped.
  void give_back(mapping given) {
    if (given.size >= 2 * huge_page) {
      const std::lock_guard lock(mutex_);
      if (given.size > kept_.size) {
        std::swap(given, kept_);
      }
    }
    if (given.start != nullptr) {
      munmap(given.start, given.size);
    }
  }

 private:
  std::mutex mutex_;
  mapping kept_;
};

// Never destroyed: pictures may outlive the statics.
spare_mapping& spare() {
  static spare_mapping* const one = new spare_mapping;
  return *one;
}

std::uint32_t* huge_page_aligned(void* start) {
  return reinterpret_cast<std::uint32_t*>(
      (reinterpret_cast<std::uintptr_t>(start) + huge_page - 1) & ~(huge_page - 1));
}

// The process's first picture (the command line draws only one) takes huge pages at
// once: drawn into straight away, it gains more from them than the kernel's compaction
// for them costs on most runs. A later one replaces a picture in a window that waits for
// it: small pages come in a steady few ms where compaction may stall for tens, and the
// hint given after them lets the kernel collapse them into huge pages in the background.
void populate(std::uint32_t* words, std::size_t bytes) {
  static std::atomic<bool> first_done{false};
  // Both are hints: without huge pages or without populating, the pages come on first touch.
  if (!first_done.exchange(true)) {
    madvise(words, bytes, MADV_HUGEPAGE);
    madvise(words, bytes, MADV_POPULATE_WRITE);
  } else {
    madvise(words, bytes, MADV_POPULATE_WRITE);
    madvise(words, bytes, MADV_HUGEPAGE);
  }
}

}  // namespace

pixel_memory::pixel_memory(std::size_t words) {
  if (words == 0) {
    return;
  }
  const std::size_t bytes = backed_bytes(words * sizeof(std::uint32_t));
  // One spare huge page of address space lets the pixels start on a huge-page boundary.
  const mapping reused = spare().take(bytes + huge_page);
  if (reused.start != nullptr) {
    mapping_ = reused.start;
    mapping_size_ = reused.size;
    words_ = huge_page_aligned(mapping_);
    std::memset(words_, 0, words * sizeof(std::uint32_t));
    return;
  }
  mapping_size_ = bytes + huge_page;
  mapping_ =
      mmap(nullptr, mapping_size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping_ == MAP_FAILED) {
    mapping_ = nullptr;
    throw std::bad_alloc();
  }
  words_ = huge_page_aligned(mapping_);
  populate(words_, bytes);
}

pixel_memory::~pixel_memory() {
  if (mapping_ != nullptr) {
    spare().give_back({mapping_, mapping_size_});
  }
}

}  // namespace gdi
