#include "platform/gdi/streamed_fill.h"

#include <immintrin.h>

#include <algorithm>

#include "platform/gdi/cache_lines.h"

namespace gdi {
namespace {

using row_fill = void (*)(std::uint32_t*, std::size_t, std::uint32_t);

void store_words(std::uint32_t* out, std::size_t count, std::uint32_t pixel) {
  std::fill_n(out, count, pixel);
}

// Four stores of a quarter line each, which meet in a write-combining buffer.
void stream_row_by_4(std::uint32_t* row, std::size_t count, std::uint32_t pixel) {
  const std::size_t head = words_to_alignment(row, count, cache_line_bytes);
  store_words(row, head, pixel);
  const __m128i words = _mm_set1_epi32(static_cast<int>(pixel));
  std::size_t i = head;
  for (; i + 16 <= count; i += 16) {
    auto* line = reinterpret_cast<__m128i*>(row + i);
    _mm_stream_si128(line, words);
    _mm_stream_si128(line + 1, words);
    _mm_stream_si128(line + 2, words);
    _mm_stream_si128(line + 3, words);
  }
  store_words(row + i, count - i, pixel);
}

// A whole line a store, which leaves for memory at once. The upper vector halves are cleared
// after, since left in use they slow the x87 drawing that follows.
__attribute__((target("avx512f"))) void stream_row_by_16(std::uint32_t* row, std::size_t count,
                                                         std::uint32_t pixel) {
  const std::size_t head = words_to_alignment(row, count, cache_line_bytes);
  store_words(row, head, pixel);
  const __m512i words = _mm512_set1_epi32(static_cast<int>(pixel));
  std::size_t i = head;
  for (; i + 16 <= count; i += 16) {
    _mm512_stream_si512(reinterpret_cast<__m512i*>(row + i), words);
  }
  _mm256_zeroupper();
  store_words(row + i, count - i, pixel);
}

// The widest store the processor and the operating system support.
row_fill stream_row() {
  static const row_fill best =
      __builtin_cpu_supports("avx512f") ? stream_row_by_16 : stream_row_by_4;
  return best;
}

}  // namespace

void stream_fill_rect(const pixel_view& view, const pixel_rect& area, std::uint32_t pixel) {
  const pixel_rect visible = intersection(area, bounds(view));
  if (visible.empty()) {
    return;
  }
  const auto width = static_cast<std::size_t>(visible.right - visible.left);
  const row_fill fill = stream_row();
  std::uint32_t* row = view.row(static_cast<int>(visible.top)) + visible.left;
  for (auto y = visible.bottom - visible.top; y > 0; --y, row += view.row_step) {
    fill(row, width, pixel);
  }
  _mm_sfence();  // ordered before whatever tells another thread of the picture
}

}  // namespace gdi
