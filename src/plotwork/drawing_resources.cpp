#include "plotwork/drawing_resources.h"

#include "gdi/gdi.h"
#include "winapi/text_drawing.h"

namespace plotwork {
namespace {

constexpr gdi::COLORREF axis_color = 0x444444;
constexpr gdi::COLORREF grid_color = 0x777777;
constexpr int grid_font_size = 11;

tdrawing_resources create_resources() {
  // Braced initialisation evaluates in order, which fixes the order of creation.
  return tdrawing_resources{
      gdi::CreatePen(gdi::PS_SOLID, 1, bk_color),
      gdi::CreatePen(gdi::PS_SOLID, 3, axis_color),
      gdi::CreatePen(gdi::PS_SOLID, 1, grid_color),
      winapi::strings::create_font("Lucida Console", grid_font_size, false, false, false),
  };
}

}  // namespace

const tdrawing_resources& drawing_resources() {
  static const tdrawing_resources resources = create_resources();
  return resources;
}

}  // namespace plotwork
