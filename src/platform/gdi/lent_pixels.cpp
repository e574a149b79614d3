#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gdi/cache_lines.h"
#include "platform/gdi/copy_helper.h"
#include "platform/gdi/window_client_area.h"

namespace gdi {
namespace {

// A part this large evicts the cache it passes through and is read next by another program
// (the display server) or much later: it is stored around the cache, which also spares reading
// every target line before it is written. Its rows are copied by two threads at once, since the
// picture it reads has mostly left the cache by then.
constexpr std::size_t streamed_bytes = std::size_t{1} << 20;
// The rows of a streamed copy are shared out between two threads in parts of this many rows, a
// few microseconds each.
constexpr std::size_t rows_a_part = 32;

// Eight words at a time, which the compiler makes vector instructions of.
void copy_setting(std::uint32_t* __restrict out, const std::uint32_t* __restrict in,
                  std::size_t count, std::uint32_t set_bits) {
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    for (std::size_t k = 0; k < 8; ++k) {
      out[i + k] = in[i + k] | set_bits;
    }
  }
  for (; i < count; ++i) {
    out[i] = in[i] | set_bits;
  }
}

// As copy_setting, four words a store that bypasses the cache once out is aligned for it.
void stream_setting_by_4(std::uint32_t* __restrict out, const std::uint32_t* __restrict in,
                         std::size_t count, std::uint32_t set_bits) {
  const std::size_t head = words_to_alignment(out, count, 16);
  copy_setting(out, in, head, set_bits);
  const __m128i bits = _mm_set1_epi32(static_cast<int>(set_bits));
  std::size_t i = head;
  for (; i + 4 <= count; i += 4) {
    const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(words, bits));
  }
  copy_setting(out + i, in + i, count - i, set_bits);
}

// As stream_setting_by_4, a whole cache line a store: each line leaves for memory at once,
// where four stores of a quarter must meet in a write-combining buffer first. The upper vector
// halves are cleared after, since left in use they slow the x87 drawing that follows.
__attribute__((target("avx512f"))) void stream_setting_by_16(std::uint32_t* __restrict out,
                                                             const std::uint32_t* __restrict in,
                                                             std::size_t count,
                                                             std::uint32_t set_bits) {
  const std::size_t head = words_to_alignment(out, count, cache_line_bytes);
  copy_setting(out, in, head, set_bits);
  const __m512i bits = _mm512_set1_epi32(static_cast<int>(set_bits));
  std::size_t i = head;
  for (; i + 16 <= count; i += 16) {
    const __m512i words = _mm512_loadu_si512(in + i);
    _mm512_stream_si512(reinterpret_cast<__m512i*>(out + i), _mm512_or_si512(words, bits));
  }
  _mm256_zeroupper();
  copy_setting(out + i, in + i, count - i, set_bits);
}

using stream_function = void (*)(std::uint32_t* __restrict, const std::uint32_t* __restrict,
                                 std::size_t, std::uint32_t);

// The widest store the processor and the operating system support.
stream_function stream_setting() {
  static const stream_function best =
      __builtin_cpu_supports("avx512f") ? stream_setting_by_16 : stream_setting_by_4;
  return best;
}

}  // namespace

pixel_rect lent_pixels::shown() const {
  return {at.x, at.y, at.x + (from.right - from.left), at.y + (from.bottom - from.top)};
}

void lent_pixels::copy_into(const pixel_view& target, POINT origin, const pixel_rect& part,
                            std::uint32_t set_bits) const {
  const pixel_rect visible = intersection(part, shown());
  const pixel_rect to = intersection({visible.left - origin.x, visible.top - origin.y,
                                      visible.right - origin.x, visible.bottom - origin.y},
                                     bounds(target));
  if (to.empty()) {
    return;
  }
  // Target pixel (x, y) is client pixel origin + (x, y), and bitmap pixel from + that - at.
  const std::int64_t dx = origin.x + from.left - at.x;
  const std::int64_t dy = origin.y + from.top - at.y;
  const auto width = static_cast<std::size_t>(to.right - to.left);
  const auto height = static_cast<std::size_t>(to.bottom - to.top);
  const bool streamed = width * height * sizeof(std::uint32_t) >= streamed_bytes;
  const stream_function stream = stream_setting();
  const auto copy_rows = [&](std::int64_t top, std::int64_t bottom) {
    for (std::int64_t y = top; y < bottom; ++y) {
      std::uint32_t* out = target.row(static_cast<int>(y)) + to.left;
      const std::uint32_t* in = pixels.row(static_cast<int>(y + dy)) + (to.left + dx);
      if (streamed) {
        stream(out, in, width, set_bits);
      } else if (set_bits == 0) {
        std::memcpy(out, in, width * sizeof(std::uint32_t));
      } else {
        copy_setting(out, in, width, set_bits);
      }
    }
    if (streamed) {
      _mm_sfence();  // the streamed stores reach memory before whoever is told of them reads it
    }
  };
  if (streamed) {
    const auto parts = static_cast<int>((height + rows_a_part - 1) / rows_a_part);
    run_in_parts(parts, [&](int i) {
      const std::int64_t top = to.top + std::int64_t{i} * rows_a_part;
      copy_rows(top, std::min<std::int64_t>(top + rows_a_part, to.bottom));
    });
  } else {
    copy_rows(to.top, to.bottom);
  }
}

}  // namespace gdi
