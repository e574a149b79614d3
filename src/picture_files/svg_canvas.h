#pragma once
// The picture as an SVG document, made with cairo's SVG surface: the same drawing as the
// bitmap canvas draws, but grid lines, axes and column clears as vector shapes, text as the
// glyphs of the very face the bitmap uses, at the pixel positions the bitmap puts them, and each
// curve as paths through the centres of its dots, broken wherever two dots in a row do not
// touch, as the bitmap shows them.

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "picture_files/svg_document.h"

using cairo_surface_t = struct _cairo_surface;
using cairo_t = struct _cairo;
using cairo_font_face_t = struct _cairo_font_face;

namespace picture_files {

class svg_canvas final : public svg_document {
 public:
  // A document of width by height device pixels at ratio, written to out when it finishes, with
  // `elements` right after its <svg> start tag. It starts black, as a fresh bitmap does.
  svg_canvas(std::FILE* out, gdi::LONG width, gdi::LONG height, plotwork::tpixel_ratio ratio,
             std::string elements);
  svg_canvas(const svg_canvas&) = delete;
  svg_canvas& operator=(const svg_canvas&) = delete;
  ~svg_canvas() override;

  bool finish() override;

  plotwork::tpixel_ratio ratio() const override { return ratio_; }
  void clear_column(gdi::LONG column, gdi::LONG height) override;
  void dot(plotwork::tpoint centre, gdi::POINT corner, gdi::COLORREF color) override;
  void end_curve() override;
  void line(plotwork::tline_kind kind, bool vertical, plotwork::tdevice_band band,
            gdi::LONG length) override;
  void text(gdi::POINT corner, std::string_view text, gdi::COLORREF color) override;

 private:
  // Where cairo's output goes: held until the document is whole (cairo writes it when the
  // surface finishes anyway), then written to the file with the elements after its <svg> start
  // tag and its surface ids counted from 1, so that every document of one picture is the same
  // bytes, also in a process that has made others.
  struct tstream {
    std::FILE* out;
    std::string elements;
    std::string document;

    bool finish();
  };

  struct tpoint_d {
    double x;
    double y;
  };
  // Columns cleared in a row, drawn as one rectangle before the curve that cleared them: a
  // column is cleared before the dots of the curve that fall into it, and after none.
  struct tcleared {
    gdi::LONG first = 0;
    gdi::LONG end = 0;
    gdi::LONG height = 0;
  };

  void fill_rectangle(double x, double y, double width, double height, gdi::COLORREF color);
  void flush_cleared();
  cairo_font_face_t* face_of(const std::string& file, int index);

  plotwork::tpixel_ratio ratio_;
  tstream stream_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  gdi::HDC measure_;  // lays out text in the grid font at the ratio
  std::map<std::pair<std::string, int>, cairo_font_face_t*> faces_;
  tcleared cleared_;
  std::vector<std::vector<tpoint_d>> curve_;  // the subpaths of the curve being drawn
  gdi::POINT last_corner_{};
  gdi::COLORREF curve_color_ = 0;
};

}  // namespace picture_files
