#include "picture_files/png_image_data.h"

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <system_error>
#include <thread>

#include "picture_files/picture_error.h"
#include "runtime/address_space.h"
#include "runtime/another_core.h"

namespace picture_files {

namespace {

constexpr std::uint8_t filter_up = 2;
// The size of each piece but the last; one IDAT chunk is as good as many.
constexpr std::size_t piece_bytes = std::size_t{64} << 10;
// Pixels compared with those above at once.
constexpr int run = 8;
// Filtered rows handed to the deflater at once: fewer, larger calls copy less.
constexpr std::size_t batch_bytes = std::size_t{64} << 10;

struct picture_rows {
  int width;
  int height;
  const std::uint32_t* pixels;

  std::size_t filtered_row_bytes() const { return 1 + std::size_t{3} * width; }

  // Row r counted from the top of the picture.
  const std::uint32_t* row(int r) const {
    return pixels + static_cast<std::size_t>(height - 1 - r) * static_cast<std::size_t>(width);
  }

  // The filter byte, then red, green and blue of every pixel less those of the
  // pixel above (zero above the first row), modulo 256. `out` has one byte
  // to spare at its end: each pixel goes out as a word whose fourth byte the
  // next pixel overwrites. Most of a plot repeats the row above, so whole rows,
  // then runs of pixels, equal to those above become zeros without arithmetic.
  void filter(int r, std::uint8_t* out) const {
    const std::uint32_t* words = row(r);
    *out++ = filter_up;
    if (r == 0) {
      for (int x = 0; x < width; ++x, out += 3) {
        put_rgb(words[x], out);
      }
      return;
    }
    const std::uint32_t* above = row(r - 1);
    if (std::memcmp(words, above, width * sizeof *words) == 0) {
      std::memset(out, 0, std::size_t{3} * width);
      return;
    }
    int x = 0;
    for (; x + run <= width; x += run, out += 3 * run) {
      if (std::memcmp(words + x, above + x, run * sizeof *words) == 0) {
        std::memset(out, 0, 3 * run);
        continue;
      }
      for (int k = 0; k < run; ++k) {
        put_rgb(byte_differences(words[x + k], above[x + k]), out + 3 * k);
      }
    }
    for (; x < width; ++x, out += 3) {
      put_rgb(byte_differences(words[x], above[x]), out);
    }
  }

  // 0x00RRGGBB becomes the bytes R, G, B (and a fourth, 0) in memory.
  static void put_rgb(std::uint32_t word, std::uint8_t* out) {
    const std::uint32_t rgb = __builtin_bswap32(word) >> 8;
    std::memcpy(out, &rgb, sizeof rgb);
  }

  // The four byte lanes of w - a, each modulo 256 with no borrow between lanes.
  static std::uint32_t byte_differences(std::uint32_t w, std::uint32_t a) {
    constexpr std::uint32_t high = 0x80808080;
    return ((w | high) - (a & ~high)) ^ ((w ^ ~a) & high);
  }
};

// Raw deflate blocks written into pieces of piece_bytes as they fill: the rows
// of one part of the picture. A part before the last ends on a byte boundary
// without the final-block mark (a sync flush), so that the next part's blocks
// follow it in the same stream; the last part ends the stream.
class part_deflater {
 public:
  part_deflater() : stream_(std::make_unique<isal_zstream>()), level_buffer_(level_1_buffer) {
    isal_deflate_init(stream_.get());
    stream_->level = 1;
    stream_->level_buf = level_buffer_.data();
    stream_->level_buf_size = static_cast<std::uint32_t>(level_buffer_.size());
    stream_->gzip_flag = IGZIP_DEFLATE;
  }

  // Deflates the bytes in; `end` after the part's last ones: flush, or end the stream.
  void add(const std::uint8_t* in, std::size_t size, bool end, bool last_part) {
    stream_->next_in = const_cast<std::uint8_t*>(in);
    stream_->avail_in = static_cast<std::uint32_t>(size);
    stream_->end_of_stream = end && last_part ? 1 : 0;
    stream_->flush = end && !last_part ? SYNC_FLUSH : NO_FLUSH;
    do {
      if (stream_->avail_out == 0) {
        start_piece();
      }
      if (isal_deflate(stream_.get()) != COMP_OK) {
        throw picture_error("cannot deflate the image data");
      }
    } while (stream_->avail_in != 0 || stream_->avail_out == 0 ||
             (stream_->end_of_stream && stream_->internal_state.state != ZSTATE_END));
  }

  png_image_data finish() {
    pieces_.back().resize(piece_bytes - stream_->avail_out);
    return std::move(pieces_);
  }

 private:
  // The small one deflates a picture as fast as the default one, and its
  // fewer fresh pages cost fewer page faults.
  static constexpr std::size_t level_1_buffer = ISAL_DEF_LVL1_SMALL;

  void start_piece() {
    pieces_.emplace_back(piece_bytes);
    stream_->next_out = pieces_.back().data();
    stream_->avail_out = static_cast<std::uint32_t>(piece_bytes);
  }

  std::unique_ptr<isal_zstream> stream_;  // holds a 64 KiB history: too large for the stack
  std::vector<std::uint8_t> level_buffer_;
  png_image_data pieces_;
};

// The deflated rows first to end - 1 and the Adler-32 of their filtered bytes.
struct compressed_part {
  png_image_data pieces;
  uLong adler = adler32(0, nullptr, 0);
  std::size_t length = 0;  // filtered bytes in
};

compressed_part compress_rows(const picture_rows& picture, int first, int end, bool last_part) {
  const std::size_t row_bytes = picture.filtered_row_bytes();
  const int rows_per_batch = static_cast<int>(std::max<std::size_t>(1, batch_bytes / row_bytes));
  std::vector<std::uint8_t> batch(row_bytes * rows_per_batch + 1);
  part_deflater deflater;
  compressed_part part;
  for (int batch_first = first; batch_first < end; batch_first += rows_per_batch) {
    const int batch_end = std::min(end, batch_first + rows_per_batch);
    for (int r = batch_first; r < batch_end; ++r) {
      picture.filter(r, batch.data() + row_bytes * (r - batch_first));
    }
    const std::size_t size = row_bytes * (batch_end - batch_first);
    part.adler = isal_adler32(static_cast<std::uint32_t>(part.adler), batch.data(), size);
    part.length += size;
    deflater.add(batch.data(), size, batch_end == end, last_part);
  }
  part.pieces = deflater.finish();
  return part;
}

// The parts' pieces behind the zlib header (deflate, 32 KiB window, fastest
// level) and before the Adler-32 of all rows.
png_image_data as_zlib_stream(std::vector<compressed_part>& parts) {
  png_image_data stream;
  uLong adler = adler32(0, nullptr, 0);
  for (compressed_part& part : parts) {
    adler = adler32_combine(adler, part.adler, static_cast<z_off_t>(part.length));
    std::move(part.pieces.begin(), part.pieces.end(), std::back_inserter(stream));
  }
  stream.front().insert(stream.front().begin(), {0x78, 0x01});
  for (int shift = 24; shift >= 0; shift -= 8) {
    stream.back().push_back(static_cast<std::uint8_t>(adler >> shift));
  }
  return stream;
}

// A picture of fewer filtered bytes than this is deflated on the calling thread
// alone; a larger one in two parts, the upper half by a helper on another core.
// Under a limit on the address space (ulimit -v), which the helper's stack and
// allocator arena of some 70 MiB would eat into, the calling thread does it all.
constexpr std::size_t split_bytes = std::size_t{1} << 20;

bool worth_a_helper(const picture_rows& picture) {
  return picture.height > 1 &&
         picture.filtered_row_bytes() * static_cast<std::size_t>(picture.height) >= split_bytes &&
         !runtime::address_space_is_limited();
}

std::vector<compressed_part> compress_in_halves(const picture_rows& picture) {
  const int middle = picture.height / 2;
  std::vector<compressed_part> parts(2);
  std::exception_ptr helper_error;
  {
    std::jthread helper;
    try {
      helper = std::jthread([&] {
        try {
          parts[0] = compress_rows(picture, 0, middle, false);
        } catch (...) {
          helper_error = std::current_exception();
        }
      });
      runtime::keep_off_this_core(helper);
    } catch (const std::system_error&) {
      parts[0] = compress_rows(picture, 0, middle, false);  // no thread to be had
    }
    parts[1] = compress_rows(picture, middle, picture.height, true);
  }  // joins the helper
  if (helper_error) {
    std::rethrow_exception(helper_error);
  }
  return parts;
}

}  // namespace

png_image_data compress_image_data(int width, int height, const std::uint32_t* pixels) {
  const picture_rows picture{width, height, pixels};
  std::vector<compressed_part> parts;
  if (worth_a_helper(picture)) {
    parts = compress_in_halves(picture);
  } else {
    parts.push_back(compress_rows(picture, 0, height, true));
  }
  return as_zlib_stream(parts);
}

}  // namespace picture_files
