/*
 * Creates 32-bit bitmaps and warns those who read their memory before it changes or goes.
 * CreateDIBSection checks the request, allocates and registers the bitmap, and hands out its raw
 * pixel pointer. Before a write, tell_change first settles the reading context in reader_, then
 * tells the window in shown_in_, while the old pixels are still in place.
 */
#include "platform/gdi/dib_section.h"

#include <cstdlib>
#include <new>
#include <utility>

#include "platform/gdi/column_batch.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/handle_registry.h"
#include "platform/gdi/window_client_area.h"

namespace gdi {
namespace {

// 1 GiB of pixels; a larger request is refused rather than attempted.
constexpr long long max_pixels = 1LL << 28;

bool is_supported_format(const BITMAPINFOHEADER& header, UINT usage) {
  return header.biSize >= sizeof(BITMAPINFOHEADER) && header.biPlanes == 1 &&
         header.biBitCount == 32 && header.biCompression == BI_RGB && usage == DIB_RGB_COLORS;
}

bool is_supported_size(LONG width, LONG height) {
  // INT32_MIN is refused because it has no positive counterpart, and a top-down height is negated
  // later. The product is taken in 64 bits: 16384 x 16384 is exactly 2^28 and passes, one more row
  // fails.
  if (width <= 0 || height == 0 || height == INT32_MIN) {
    return false;
  }
  return static_cast<long long>(width) * std::llabs(height) <= max_pixels;
}

}  // namespace

dib_section::dib_section(int width, int height, bool bottom_up)
    : pixels_(width > 0 && height > 0 ? static_cast<std::size_t>(width) * height : 0),
      width_(width),
      height_(height),
      bottom_up_(bottom_up) {}

dib_section::~dib_section() {
  settle(reader_);
  if (shown_in_) {
    shown_in_->lent_going(this);
  }
}

void dib_section::lend_to(window_client_area& area) {
  if (shown_in_ && shown_in_ != &area) {
    shown_in_->lent_going(this);
  }
  shown_in_ = &area;
  watched_ = true;
}

void dib_section::tell_change() {
  settle(reader_);
  // watched_ implies shown_in_ is set: lend_to sets both and forget clears both, so no null check
  // is needed. The flag drops before the call, so a lending made during it would stay watched.
  if (watched_) {
    watched_ = false;
    shown_in_->lent_changing(this);
  }
}

// Only one context's held work reads the pixels at a time: an earlier one is let through.
void dib_section::read_by(device_context* reader) {
  if (reader != nullptr && reader_ != nullptr && reader_ != reader) {
    settle(std::exchange(reader_, nullptr));
  }
  reader_ = reader;
}

void dib_section::forget(const window_client_area& area) {
  if (shown_in_ == &area) {
    shown_in_ = nullptr;
    watched_ = false;
  }
}

dib_section* dib_section::stock() {
  static dib_section* const empty = new dib_section(0, 0, false);  // never destroyed
  return empty;
}

pixel_view dib_section::view() const {
  if (pixels_.data() == nullptr) {
    return {};
  }
  if (bottom_up_) {
    // The last row in memory is the top one, so the view starts there and steps backwards: at
    // width 4 and height 3 the rows begin at words 8, 4 and 0.
    return {pixels_.data() + static_cast<std::ptrdiff_t>(height_ - 1) * width_, width_, height_,
            -static_cast<std::ptrdiff_t>(width_)};
  }
  return {pixels_.data(), width_, height_, width_};
}

// The context matters only for palette colours, which are not supported;
// neither are file-mapping sections.
HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
  // Cleared before any check, so every failure leaves the caller a null pointer.
  if (bits) {
    *bits = nullptr;
  }
  if (!info || section || offset != 0 || !is_supported_format(info->bmiHeader, usage) ||
      !is_supported_size(info->bmiHeader.biWidth, info->bmiHeader.biHeight)) {
    return nullptr;
  }
  const LONG height = info->bmiHeader.biHeight;
  dib_section* bitmap;
  try {
    // A positive height means bottom-up rows, a negative one top-down; the bitmap itself stores
    // the magnitude.
    bitmap = new dib_section(info->bmiHeader.biWidth, height > 0 ? height : -height, height > 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  track_object(bitmap);
  if (bits) {
    *bits = bitmap->bits();
  }
  return bitmap;
}

}  // namespace gdi
