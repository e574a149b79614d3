#pragma once
// The canvas of a picture in memory, drawn through its device context with the pens and the
// font of drawing_resources at the ratio.

#include "platform/gdi/types.h"
#include "plotwork/canvas.h"
#include "plotwork/drawing_resources.h"

namespace plotwork {

class tbitmap_canvas final : public tcanvas {
 public:
  // Both are read at every call, so that they may change between drawings (a picture made
  // anew at another size or ratio); both must outlive the canvas.
  tbitmap_canvas(const gdi::HDC& dc, const tpixel_ratio& ratio) : dc_(dc), ratio_(ratio) {}

  tpixel_ratio ratio() const override { return ratio_; }
  void clear_column(gdi::LONG column, gdi::LONG height) override;
  void dot(tpoint centre, gdi::POINT corner, gdi::COLORREF color) override;
  void end_curve() override {}
  void line(tline_kind kind, bool vertical, tdevice_band band, gdi::LONG length) override;
  // Leaves the grid font selected, the background colour bk_color and the text colour color.
  void text(gdi::POINT corner, std::string_view text, gdi::COLORREF color) override;

 private:
  const tdrawing_resources& resources() const;

  const gdi::HDC& dc_;
  const tpixel_ratio& ratio_;
  // The resources at resources_ratio_, looked up again only when the ratio changed: a curve
  // asks for them at every column it clears.
  mutable const tdrawing_resources* resources_ = nullptr;
  mutable tpixel_ratio resources_ratio_;
};

}  // namespace plotwork
