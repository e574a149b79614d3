#include "app/cli/png_image_data.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

#include "app/cli/parallel_for.h"

namespace cli {

namespace {

constexpr std::uint8_t filter_up = 2;
// About this many bytes of filtered rows make one strip: enough to keep the
// cost of starting a stream small, few enough to spread over many cores.
constexpr std::size_t strip_bytes = std::size_t{256} << 10;

struct picture_rows {
  int width;
  int height;
  const std::uint32_t* pixels;

  std::size_t filtered_row_bytes() const { return 1 + std::size_t{3} * width; }
  // The space one filtered row is written into.
  std::size_t row_buffer_bytes() const { return filtered_row_bytes() + 1; }

  // Row r counted from the top of the picture.
  const std::uint32_t* row(int r) const {
    return pixels + static_cast<std::size_t>(height - 1 - r) * static_cast<std::size_t>(width);
  }

  // The filter byte, then red, green and blue of every pixel less those of the
  // pixel above (zero above the first row), modulo 256. `out` has one byte
  // to spare at its end: each pixel goes out as a word whose fourth byte the
  // next pixel overwrites.
  void filter(int r, std::uint8_t* out) const {
    const std::uint32_t* words = row(r);
    const std::uint32_t* above = r > 0 ? row(r - 1) : nullptr;
    *out++ = filter_up;
    for (int x = 0; x < width; ++x, out += 3) {
      const std::uint32_t difference = byte_differences(words[x], above ? above[x] : 0);
      // 0x00RRGGBB becomes the bytes R, G, B, 0 in memory.
      const std::uint32_t rgb = __builtin_bswap32(difference) >> 8;
      std::memcpy(out, &rgb, sizeof rgb);
    }
  }

  // The four byte lanes of w - a, each modulo 256 with no borrow between lanes.
  static std::uint32_t byte_differences(std::uint32_t w, std::uint32_t a) {
    constexpr std::uint32_t high = 0x80808080;
    return ((w | high) - (a & ~high)) ^ ((w ^ ~a) & high);
  }
};

// One strip's compressed rows: raw deflate blocks that end on a byte boundary
// without the final-block mark (a sync flush), so that the next strip's blocks
// follow them, or with it for the last strip. Its Adler-32 covers its rows.
struct compressed_strip {
  std::vector<std::uint8_t> bytes;
  uLong adler = adler32(0, nullptr, 0);
  std::size_t length = 0;  // filtered bytes in
};

class strip_deflater {
 public:
  strip_deflater() {
    // Level 1, no zlib header or trailer (windowBits -15): the pieces make one stream.
    if (deflateInit2(&stream_, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw std::bad_alloc();
    }
  }
  strip_deflater(const strip_deflater&) = delete;
  strip_deflater& operator=(const strip_deflater&) = delete;
  ~strip_deflater() { deflateEnd(&stream_); }

  // Deflates the bytes in, growing the output as needed. A flush is done when
  // deflate leaves output space unused; with more than six bytes free it never
  // repeats its flush marker.
  void deflate_into(std::vector<std::uint8_t>& out, const std::uint8_t* in, std::size_t size,
                    int flush) {
    constexpr std::size_t least_free = 64;
    stream_.next_in = const_cast<Bytef*>(in);
    stream_.avail_in = static_cast<uInt>(size);
    do {
      if (out.size() - used_ < least_free) {
        out.resize(std::max(out.size() * 2, std::size_t{4096}));
      }
      stream_.next_out = out.data() + used_;
      stream_.avail_out = static_cast<uInt>(out.size() - used_);
      deflate(&stream_, flush);
      used_ = out.size() - stream_.avail_out;
    } while (stream_.avail_out == 0 || stream_.avail_in != 0);
    if (flush != Z_NO_FLUSH) {
      out.resize(used_);
    }
  }

 private:
  z_stream stream_{};
  std::size_t used_ = 0;
};

compressed_strip compress_strip(const picture_rows& picture, int first, int end, bool last) {
  compressed_strip strip;
  std::vector<std::uint8_t> row(picture.row_buffer_bytes());
  const std::size_t row_bytes = picture.filtered_row_bytes();
  strip_deflater deflater;
  for (int r = first; r < end; ++r) {
    picture.filter(r, row.data());
    strip.adler = adler32_z(strip.adler, row.data(), row_bytes);
    strip.length += row_bytes;
    const int flush = r + 1 < end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
    deflater.deflate_into(strip.bytes, row.data(), row_bytes, flush);
  }
  return strip;
}

// The zlib header (deflate, 32 KiB window, fastest level) before the first
// strip and the Adler-32 of all rows after the last.
png_image_data as_zlib_stream(std::vector<compressed_strip>& strips) {
  uLong adler = adler32(0, nullptr, 0);
  for (const compressed_strip& s : strips) {
    adler = adler32_combine(adler, s.adler, static_cast<z_off_t>(s.length));
  }
  png_image_data pieces;
  pieces.reserve(strips.size());
  for (compressed_strip& s : strips) {
    pieces.push_back(std::move(s.bytes));
  }
  pieces.front().insert(pieces.front().begin(), {0x78, 0x01});
  for (int shift = 24; shift >= 0; shift -= 8) {
    pieces.back().push_back(static_cast<std::uint8_t>(adler >> shift));
  }
  return pieces;
}

}  // namespace

png_image_data compress_image_data(int width, int height, const std::uint32_t* pixels) {
  const picture_rows picture{width, height, pixels};
  const int rows_per_strip =
      static_cast<int>(std::max<std::size_t>(1, strip_bytes / picture.filtered_row_bytes()));
  const std::size_t strip_count = (static_cast<std::size_t>(height) + rows_per_strip - 1) /
                                  static_cast<std::size_t>(rows_per_strip);
  std::vector<compressed_strip> strips(strip_count);
  parallel_for(strip_count, [&](std::size_t k) {
    const int first = static_cast<int>(k) * rows_per_strip;
    const int end = std::min(height, first + rows_per_strip);
    strips[k] = compress_strip(picture, first, end, k + 1 == strip_count);
  });
  return as_zlib_stream(strips);
}

}  // namespace cli
