#pragma once
// Zero-filled pixel memory straight from the kernel, with all its pages
// mapped at once: a large picture is touched everywhere by the first curve's
// clearing, and mapping its pages one fault at a time costs more than drawing.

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
  std::size_t bytes_ = 0;
  std::uint32_t* words_ = nullptr;
};

}  // namespace gdi
