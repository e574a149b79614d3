#pragma once
// The pixels of a form's client area in device pixels: what the program draws
// into it, which the toolkit shows wherever no control and no lent bitmap
// covers it. The memory keeps the largest size it has had, so that a window
// made smaller and larger again takes none anew and moves nothing.

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>

#include "platform/gdi/pixel_view.h"

namespace user::detail {

// The pixels of a 32-bit image as the drawing surface sees them.
gdi::pixel_view pixel_view_of(QImage& image);

class client_pixels {
 public:
  bool empty() const { return size_.isEmpty(); }
  // The client area's part.
  gdi::pixel_view view();
  // At least as large as the client area, which is its top-left part.
  const QImage& image() const { return image_; }
  void fill(QColor color);
  // What was shown stays where it was, except where nothing shows it (ignored), and what
  // comes into view has the background colour.
  void resize(QSize size, qreal ratio, const QRegion& ignored, QColor background);

 private:
  QImage image_;
  QSize size_;  // of the client area
};

}  // namespace user::detail
