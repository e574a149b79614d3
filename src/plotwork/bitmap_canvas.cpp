/*
 * Turns canvas calls into GDI calls on one device context, where lines, text and column clearing
 * each select their own pen or font and leave it selected, so none relies on an earlier selection.
 */
#include "plotwork/bitmap_canvas.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "platform/winapi_drawing/text_out_and_fonts.h"

namespace plotwork {

const tdrawing_resources& tbitmap_canvas::resources() const {
  if (!resources_ || !(resources_ratio_ == ratio_)) {
    resources_ = &drawing_resources(ratio_);
    resources_ratio_ = ratio_;
  }
  return *resources_;
}

void tbitmap_canvas::clear_column(gdi::LONG column, gdi::LONG height) {
  gdi::SelectObject(dc_, resources().bk_pen);
  gdi::MoveToEx(dc_, column, 0, nullptr);
  // LineTo leaves out its end point, so the last row painted is height - 1.
  gdi::LineTo(dc_, column, height);
}

// A first dot may lie anywhere in the 32-bit range; its square is cut there.
void tbitmap_canvas::dot(tpoint, gdi::POINT corner, gdi::COLORREF color) {
  // Summed in 64 bits: corner.y 2147483646 with size 3 gives 2147483649, cut to 2147483647, so one
  // row is drawn.
  const std::int64_t size = dot_size();
  const std::int64_t bottom = std::min<std::int64_t>(corner.y + size, INT32_MAX);
  const std::int64_t right = std::min<std::int64_t>(corner.x + size, INT32_MAX);
  for (std::int64_t y = corner.y; y < bottom; ++y) {
    for (std::int64_t x = corner.x; x < right; ++x) {
      gdi::SetPixel(dc_, static_cast<int>(x), static_cast<int>(y), color);
    }
  }
}

// A pen of width w covers (w - 1) / 2 pixels before the line's own and w / 2 after it.
void tbitmap_canvas::line(tline_kind kind, bool vertical, tdevice_band band, gdi::LONG length) {
  const tdrawing_resources& pens = resources();
  gdi::SelectObject(dc_, kind == tline_kind::axis ? pens.axis_pen : pens.grid_pen);
  // A band from 10 of width 3 puts the pen at 11, covering 10 to 12; width 2 puts it at 10,
  // covering 10 and 11.
  const gdi::LONG at = band.first + (band.width - 1) / 2;
  if (vertical) {
    gdi::MoveToEx(dc_, at, 0, nullptr);
    gdi::LineTo(dc_, at, length);
  } else {
    gdi::MoveToEx(dc_, 0, at, nullptr);
    gdi::LineTo(dc_, length, at);
  }
}

void tbitmap_canvas::text(gdi::POINT corner, std::string_view text, gdi::COLORREF color) {
  gdi::SelectObject(dc_, resources().grid_font);
  gdi::SetBkColor(dc_, bk_color);
  gdi::SetTextColor(dc_, color);
  winapi::strings::text_out(dc_, corner.x, corner.y, text);
}

}  // namespace plotwork
