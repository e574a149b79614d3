/*
 * Keeps a form's drawn pixels in an image that may be larger than the client area, whose size is
 * held separately. Resizing reallocates only when the image is too small or the ratio changes,
 * then fills what came into view.
 */
#include "qt/client_pixels.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi/pixel_rect.h"

namespace user::detail {
namespace {

std::uint32_t* pixel_at(QImage& image, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + x;
}

void copy_rect(QImage& to, const QImage& from, const QRect& r) {
  // QRect's bottom is the last row inside it, hence the inclusive comparison.
  for (int y = r.top(); y <= r.bottom(); ++y) {
    std::memcpy(pixel_at(to, r.left(), y),
                reinterpret_cast<const std::uint32_t*>(from.constScanLine(y)) + r.left(),
                static_cast<std::size_t>(r.width()) * sizeof(std::uint32_t));
  }
}

}  // namespace

gdi::pixel_view pixel_view_of(QImage& image) {
  return gdi::pixel_view{.top_row = reinterpret_cast<std::uint32_t*>(image.bits()),
                         .width = image.width(),
                         .height = image.height(),
                         .row_step = image.bytesPerLine() / 4};
}

gdi::pixel_view client_pixels::view() {
  if (empty()) {
    return {};
  }
  gdi::pixel_view view = pixel_view_of(image_);
  // Only the width and height shrink to the client area; the row step stays that of the whole
  // image.
  view.width = size_.width();
  view.height = size_.height();
  return view;
}

void client_pixels::fill(QColor color) {
  image_.fill(color);
}

void client_pixels::resize(QSize size, qreal ratio, const QRegion& ignored, QColor background) {
  if (image_.devicePixelRatio() != ratio) {
    image_ = QImage();  // drawn at another ratio: nothing of it is kept
    size_ = QSize();
  }
  if (image_.width() < size.width() || image_.height() < size.height()) {
    // Neither side shrinks: going from 100 by 80 to 120 by 60 allocates 120 by 80 and keeps the
    // 100 by 60 both sizes share.
    QImage larger(size.expandedTo(image_.size()), QImage::Format_RGB32);
    larger.setDevicePixelRatio(ratio);
    const QRect kept = QRect(QPoint(0, 0), size_) & QRect(QPoint(0, 0), size);
    for (const QRect& r : QRegion(kept) - ignored) {
      copy_rect(larger, image_, r);
    }
    image_ = std::move(larger);
  }
  // Measured against the old client size, not the image, so stale pixels from an earlier, larger
  // size are painted over too.
  const QRegion new_in_view = QRegion(QRect(QPoint(0, 0), size)) - QRect(QPoint(0, 0), size_);
  for (const QRect& r : new_in_view) {
    gdi::fill_rect(pixel_view_of(image_),
                   {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()},
                   background.rgb());
  }
  size_ = size;
}

}  // namespace user::detail
