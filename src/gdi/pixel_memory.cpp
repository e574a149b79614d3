#include "gdi/pixel_memory.h"

#include <sys/mman.h>

#include <new>

namespace gdi {

pixel_memory::pixel_memory(std::size_t words) : bytes_(words * sizeof(std::uint32_t)) {
  if (words == 0) {
    return;
  }
  void* mapping = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (mapping == MAP_FAILED) {
    throw std::bad_alloc();
  }
  words_ = static_cast<std::uint32_t*>(mapping);
}

pixel_memory::~pixel_memory() {
  if (words_ != nullptr) {
    munmap(words_, bytes_);
  }
}

}  // namespace gdi
