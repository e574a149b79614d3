// Milliseconds to clear a picture that has left the cache the way the first curve does, one
// column line ahead of itself through the picture's context, beside a floor: the same memory
// filled row by row with stores that bypass the cache, whole cache lines each. The cached
// fill of the same 64-column blocks is shown too, as a picture smaller than the cache is cleared.

#include <benchmark/benchmark.h>

#include <immintrin.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fastest_runs.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pixel_rect.h"
#include "target_line.h"

namespace {

constexpr gdi::COLORREF background = gdi::RGB(0xCC, 0xEE, 0xEE);
constexpr std::uint32_t background_word = gdi::to_pixel(background);
constexpr int block_columns = 64;
constexpr int pan_step = 10;  // columns a paced pan moves the picture by, as a benchmark drags
// Larger than the last-level cache, written between two clearings so that each finds the
// picture in memory, as a window's picture is after the display server has read it.
constexpr std::size_t evicting_bytes = std::size_t{96} << 20;

struct picture_size {
  const char* name;
  int width;
  int height;
};

constexpr picture_size sizes[] = {{"1920x1080", 1920, 1080}, {"3840x2160", 3840, 2160}};

// A top-down 32-bit DIB section selected into a memory context, with a pen of the background.
class picture {
 public:
  picture(int width, int height) : width_(width), height_(height) {
    gdi::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(gdi::BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = gdi::BI_RGB;
    dc_ = gdi::CreateCompatibleDC(nullptr);
    void* memory = nullptr;
    bitmap_ = gdi::CreateDIBSection(dc_, &info, gdi::DIB_RGB_COLORS, &memory, nullptr, 0);
    words_ = static_cast<std::uint32_t*>(memory);
    gdi::SelectObject(dc_, bitmap_);
    pen_ = gdi::CreatePen(gdi::PS_SOLID, 1, background);
    gdi::SelectObject(dc_, pen_);
  }
  picture(const picture&) = delete;
  picture& operator=(const picture&) = delete;
  ~picture() {
    gdi::DeleteDC(dc_);
    gdi::DeleteObject(bitmap_);
    gdi::DeleteObject(pen_);
  }

  // As the first curve clears: a line down every column, left to right.
  void clear_by_columns() {
    for (int x = 0; x < width_; ++x) {
      gdi::MoveToEx(dc_, x, 0, nullptr);
      gdi::LineTo(dc_, x, height_);
    }
    gdi::GdiFlush();
  }

  // A pan step's preview, the picture moved right by pan_step columns, which the clearing then
  // covers before anyone looks.
  void clear_after_move() {
    gdi::BitBlt(dc_, 0, 0, width_, height_, dc_, -pan_step, 0, gdi::SRCCOPY);
    clear_by_columns();
  }

  void fill_cached_blocks() {
    const gdi::pixel_view view{words_, width_, height_, width_};
    for (int x = 0; x < width_; x += block_columns) {
      gdi::fill_rect(view, {x, 0, x + block_columns, height_}, background_word);
    }
  }

  __attribute__((target("avx512f"))) void stream_rows() {
    const __m512i words = _mm512_set1_epi32(static_cast<int>(background_word));
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    for (std::size_t i = 0; i + 16 <= count; i += 16) {
      _mm512_stream_si512(reinterpret_cast<__m512i*>(words_ + i), words);
    }
    _mm256_zeroupper();
    _mm_sfence();
  }

 private:
  int width_;
  int height_;
  gdi::HDC dc_ = nullptr;
  gdi::HBITMAP bitmap_ = nullptr;
  gdi::HPEN pen_ = nullptr;
  std::uint32_t* words_ = nullptr;
};

// Cached stores to every line of a buffer larger than the cache (a large memset would bypass it).
void evict_cache() {
  static std::vector<char> buffer(evicting_bytes);
  for (std::size_t i = 0; i < buffer.size(); i += 64) {
    buffer[i] = static_cast<char>(buffer[i] + 1);
  }
  benchmark::ClobberMemory();
}

template <void (picture::*clear)()>
void clear_cold(benchmark::State& state, picture_size size) {
  picture p(size.width, size.height);
  (p.*clear)();  // every page in place before timing
  for (auto _ : state) {
    state.PauseTiming();
    evict_cache();
    state.ResumeTiming();
    (p.*clear)();
    benchmark::ClobberMemory();
  }
}

std::string name(const char* what, const picture_size& size) {
  return std::string(what) + "/" + size.name;
}

void print_summary(const bench::fastest_runs& runs) {
  std::printf("\n%-10s %14s %14s %14s %14s %10s %10s\n", "picture", "held columns", "after move",
              "cached blocks", "streamed rows", "held/floor", "move/held");
  for (const picture_size& size : sizes) {
    const double held = runs.seconds(name("held_columns", size));
    const double moved = runs.seconds(name("after_move", size));
    const double cached = runs.seconds(name("cached_blocks", size));
    const double floor = runs.seconds(name("streamed_rows", size));
    std::printf("%-10s %11.3f ms %11.3f ms %11.3f ms %11.3f ms %10.2f %10.2f\n", size.name,
                held * 1e3, moved * 1e3, cached * 1e3, floor * 1e3, held / floor, moved / held);
  }
  // Only a picture larger than the cache is streamed: a smaller one keeps cached stores, as
  // it may still be in the cache when its next pass clears it.
  const picture_size& large = sizes[1];
  const double held = runs.seconds(name("held_columns", large));
  bench::print_target_line(stdout, std::string("held clearing / floor, ") + large.name,
                           held / runs.seconds(name("streamed_rows", large)), 1.15);
  for (const picture_size& size : sizes) {
    bench::print_target_line(
        stdout, std::string("clearing after a pan's move / alone, ") + size.name,
        runs.seconds(name("after_move", size)) / runs.seconds(name("held_columns", size)), 1.15);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  if (!__builtin_cpu_supports("avx512f")) {
    std::fprintf(stderr, "clear_bench: the floor needs AVX-512\n");
    return 1;
  }
  for (const picture_size& size : sizes) {
    benchmark::RegisterBenchmark(name("held_columns", size).c_str(),
                                 clear_cold<&picture::clear_by_columns>, size)
        ->Repetitions(9)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(name("after_move", size).c_str(),
                                 clear_cold<&picture::clear_after_move>, size)
        ->Repetitions(9)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(name("cached_blocks", size).c_str(),
                                 clear_cold<&picture::fill_cached_blocks>, size)
        ->Repetitions(9)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(name("streamed_rows", size).c_str(),
                                 clear_cold<&picture::stream_rows>, size)
        ->Repetitions(9)
        ->Unit(benchmark::kMillisecond);
  }
  bench::fastest_runs reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  print_summary(reporter);
  return 0;
}
