/*
 * Creates the pens and the grid font on first use, one set for each combination of device sizes,
 * and keeps each set for the rest of the run.
 */
#include "plotwork/drawing_resources.h"

#include <map>
#include <tuple>

#include "platform/gdi/gdi.h"
#include "platform/winapi_drawing/text_out_and_fonts.h"

namespace plotwork {
namespace {

constexpr gdi::COLORREF axis_color = 0x444444;
constexpr gdi::COLORREF grid_color = 0x777777;
constexpr int axis_width = 3;
constexpr int grid_width = 1;
constexpr int grid_font_size = 11;

// The widths of the two pens and the font's size.
using tsizes = std::tuple<int, int, int>;

tsizes sizes_at(const tpixel_ratio& ratio) {
  return {ratio.device_width(axis_width), ratio.device_width(grid_width),
          ratio.device_width(grid_font_size)};
}

tdrawing_resources create_resources(const tsizes& sizes) {
  const auto [axis, grid, font] = sizes;
  // Braced initialisation evaluates in order, which fixes the order of creation.
  return tdrawing_resources{
      gdi::CreatePen(gdi::PS_SOLID, 1, bk_color),
      gdi::CreatePen(gdi::PS_SOLID, axis, axis_color),
      gdi::CreatePen(gdi::PS_SOLID, grid, grid_color),
      winapi::strings::create_font("Lucida Console", font, false, false, false),
  };
}

}  // namespace

const tdrawing_resources& drawing_resources() {
  static const tdrawing_resources resources = create_resources(sizes_at(tpixel_ratio{}));
  return resources;
}

const tdrawing_resources& drawing_resources(const tpixel_ratio& ratio) {
  const tsizes sizes = sizes_at(ratio);
  // Compared by sizes, not by ratio, so a ratio that rounds to the sizes at 1 shares the unscaled
  // set.
  if (sizes == sizes_at(tpixel_ratio{})) {
    return drawing_resources();
  }
  // A std::map keeps its elements in place when others are added, so a reference returned earlier,
  // such as the one tbitmap_canvas caches, stays valid.
  static std::map<tsizes, tdrawing_resources> scaled;
  auto found = scaled.find(sizes);
  if (found == scaled.end()) {
    found = scaled.emplace(sizes, create_resources(sizes)).first;
  }
  return found->second;
}

}  // namespace plotwork
