#pragma once
// How the logical pixels of a view lie on the device pixels of its picture. A screen of pixel
// ratio R shows R device pixels per logical pixel in each direction; every pixel rule of the
// plotting (grid spacing, label offsets, the legend's line spacing, the band around the
// picture) counts logical pixels, and only the picture and what is drawn into it count device
// pixels. Logical pixel p covers the device area from R p to R (p + 1); in both systems the
// coordinates put pixel centres on whole numbers. At R = 1 every mapping is the identity,
// exactly.

#include "float_80/f80.h"
#include "platform/gdi/types.h"

namespace plotwork {

// Device pixels across a line: the first one and how many.
struct tdevice_band {
  gdi::LONG first;
  gdi::LONG width;
};

class tpixel_ratio {
 public:
  // Device pixels are logical pixels.
  tpixel_ratio() = default;
  // r is finite and positive.
  explicit tpixel_ratio(f80 r) : r_(r) {}

  f80 value() const { return r_; }

  // The first device pixel at or after the logical pixel edge e, ceil(R e): the device size of
  // a picture e logical pixels long, and where the area of logical pixel e starts.
  gdi::LONG device_edge(gdi::LONG e) const;
  // The device pixel where the area of the logical pixel p starts.
  gdi::POINT device_corner(gdi::POINT p) const { return {device_edge(p.x), device_edge(p.y)}; }

  // The device coordinate of the logical coordinate c, and back.
  f80 to_device(f80 c) const { return r_ * c + (r_ - 1) * 0.5L; }
  f80 to_logical(f80 d) const { return (d - (r_ - 1) * 0.5L) / r_; }

  // R times a logical width, rounded, and at least one device pixel.
  gdi::LONG device_width(int logical_width) const;

  // The device pixels of a line logical_width logical pixels wide centred on logical pixel p:
  // device_width(logical_width) of them, centred on the device area of p.
  tdevice_band band(gdi::LONG p, int logical_width) const;

  friend bool operator==(const tpixel_ratio&, const tpixel_ratio&) = default;

 private:
  f80 r_ = 1.0L;
};

}  // namespace plotwork
