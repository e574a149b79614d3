#include "gdi/pixel_memory.h"

#include <sys/mman.h>

#include <new>

namespace gdi {

namespace {

constexpr std::size_t huge_page = std::size_t{2} << 20;

// A huge page backs only a whole aligned 2 MiB, so memory of at least one is
// rounded up to whole ones: the small pages of a partial last one cost more to
// populate and to unmap than the rest of the picture.
std::size_t backed_bytes(std::size_t bytes) {
  return bytes < huge_page ? bytes : (bytes + huge_page - 1) & ~(huge_page - 1);
}

}  // namespace

pixel_memory::pixel_memory(std::size_t words) {
  if (words == 0) {
    return;
  }
  const std::size_t bytes = backed_bytes(words * sizeof(std::uint32_t));
  // One spare huge page of address space lets the pixels start on a huge-page boundary.
  mapping_size_ = bytes + huge_page;
  mapping_ =
      mmap(nullptr, mapping_size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping_ == MAP_FAILED) {
    mapping_ = nullptr;
    throw std::bad_alloc();
  }
  const auto start =
      (reinterpret_cast<std::uintptr_t>(mapping_) + huge_page - 1) & ~(huge_page - 1);
  words_ = reinterpret_cast<std::uint32_t*>(start);
  // Both are hints: without huge pages or without populating, the pages come on first touch.
  madvise(words_, bytes, MADV_HUGEPAGE);
  madvise(words_, bytes, MADV_POPULATE_WRITE);
}

pixel_memory::~pixel_memory() {
  if (mapping_ != nullptr) {
    munmap(mapping_, mapping_size_);
  }
}

}  // namespace gdi
