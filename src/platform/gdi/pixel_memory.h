#pragma once
// Zero-filled pixel memory straight from the kernel, on huge pages where it
// offers them and with all its pages mapped at once: the first curve's
// clearing touches a large picture everywhere, a column at a time, and mapping
// or missing small pages one by one costs more than the drawing. The memory of
// a picture gone is kept for the next one that fits and cleared again.

#include <cstddef>
#include <cstdint>

namespace gdi {

class pixel_memory {
 public:
  // `words` zero words (none for 0); raises std::bad_alloc when the kernel has no memory.
  explicit pixel_memory(std::size_t words);
  pixel_memory(const pixel_memory&) = delete;
  pixel_memory& operator=(const pixel_memory&) = delete;
  ~pixel_memory();

  std::uint32_t* data() const { return words_; }

 private:
  void* mapping_ = nullptr;
  std::size_t mapping_size_ = 0;
  std::uint32_t* words_ = nullptr;
};

}  // namespace gdi
