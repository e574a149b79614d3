/*
 * Draws a plot through cairo into an SVG held in memory, which goes to the file only in finish().
 * Some drawing is put off: clear_column merges neighbouring columns and dot gathers subpaths,
 * while end_curve, line, text and finish first paint the merged columns, and end_curve then
 * strokes the dots over them. A curve not yet ended when finish() runs is therefore not drawn.
 * cairo's output arrives through a callback in the stream's string, where surface names are
 * renumbered and the extra elements inserted.
 */
#include "picture_files/svg_canvas.h"

#include <cairo-ft.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <cstdlib>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text_layout.h"
#include "platform/gdi/utf16_text.h"
#include "platform/winapi_drawing/text_conversion.h"
#include "plotwork/drawing_resources.h"

namespace picture_files {
namespace {

constexpr gdi::COLORREF fresh_picture = 0x000000;  // a new bitmap's zeroed pixels
constexpr gdi::COLORREF axis_color = 0x444444;
constexpr gdi::COLORREF grid_color = 0x777777;

bool write_out(std::FILE* out, std::string_view data) {
  return std::fwrite(data.data(), 1, data.size(), out) == data.size();
}

// A COLORREF keeps red in its lowest byte, the reverse of 0x00RRGGBB: 0x0000FF gives (1, 0, 0),
// pure red.
void set_color(cairo_t* cr, gdi::COLORREF color) {
  cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0,
                       (color >> 16 & 0xFF) / 255.0);
}

// cairo names a surface's group "surfaceN" by a number it counts over every surface the
// process makes; in the document the names are numbered in order of appearance instead.
void count_surfaces_from_one(std::string& document) {
  constexpr std::string_view name = "surface";
  std::map<std::string, std::string> renamed;
  std::string out;
  out.reserve(document.size());
  std::size_t from = 0;
  for (std::size_t at = document.find(name); at != std::string::npos;
       at = document.find(name, from)) {
    const std::size_t digits = at + name.size();
    std::size_t end = digits;
    while (end < document.size() && document[end] >= '0' && document[end] <= '9') {
      ++end;
    }
    // Only a name right after a quote or '#' counts, that is, a definition or a reference to one.
    // Testing at > 0 first keeps the look at the preceding character inside the string.
    const bool is_id =
        end > digits && at > 0 && (document[at - 1] == '"' || document[at - 1] == '#');
    out.append(document, from, digits - from);
    if (is_id) {
      const std::string number = document.substr(digits, end - digits);
      // The size is taken before the insertion, so new numbers get 1, 2, 3 and so on, while
      // emplace leaves a known number's entry as it is. With surface7, #surface7 and surface9 in
      // that order, the results are 1, 1 and 2, and references still meet their definitions.
      out += renamed.emplace(number, std::to_string(renamed.size() + 1)).first->second;
    } else {
      out.append(document, digits, end - digits);
    }
    from = end;
  }
  out.append(document, from);
  document = std::move(out);
}

}  // namespace

// The ids are counted before the elements go in: the text in them is no id.
bool svg_canvas::tstream::finish() {
  count_surfaces_from_one(document);
  const std::size_t svg = document.find("<svg");
  // The first '>' after "<svg" is taken as the end of the start tag, so no attribute value in that
  // tag may contain one.
  const std::size_t end = svg == std::string::npos ? svg : document.find('>', svg);
  if (end != std::string::npos) {
    document.insert(end + 1, elements);
  }
  return write_out(out, document);
}

// cairo keeps the address of stream_ and may write to it until the surface is finished. So stream_
// is declared before surface_, and the canvas cannot be copied.
svg_canvas::svg_canvas(std::FILE* out, gdi::LONG width, gdi::LONG height,
                       plotwork::tpixel_ratio ratio, std::string elements)
    : ratio_(ratio),
      stream_{.out = out, .elements = std::move(elements), .document = {}},
      surface_(cairo_svg_surface_create_for_stream(
          [](void* stream, const unsigned char* data, unsigned int length) {
            static_cast<tstream*>(stream)->document.append(reinterpret_cast<const char*>(data),
                                                           length);
            return CAIRO_STATUS_SUCCESS;
          },
          &stream_, width, height)),
      cr_(nullptr),
      measure_(gdi::CreateCompatibleDC(nullptr)) {
  // Pixels, so that the document rasterised at its size is the bitmap's size.
  cairo_svg_surface_set_document_unit(surface_, CAIRO_SVG_UNIT_PX);
  cr_ = cairo_create(surface_);
  gdi::SelectObject(measure_, plotwork::drawing_resources(ratio_).grid_font);
  fill_rectangle(0, 0, width, height, fresh_picture);
}

svg_canvas::~svg_canvas() {
  if (cr_) {
    cairo_destroy(cr_);
  }
  // Destroying a surface that was never finished makes cairo finish it now and call the callback,
  // which is why this happens while stream_ still exists. That output stays in memory and never
  // reaches the file.
  cairo_surface_destroy(surface_);
  for (const auto& [key, face] : faces_) {
    cairo_font_face_destroy(face);
  }
  gdi::DeleteDC(measure_);
}

bool svg_canvas::finish() {
  flush_cleared();
  cairo_destroy(cr_);
  // Keeps the destructor from destroying the context a second time. No drawing call may follow, as
  // they all need it.
  cr_ = nullptr;
  // Makes cairo deliver the rest of the document to the callback, so the stream may be written out
  // only after this.
  cairo_surface_finish(surface_);
  return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && stream_.finish();
}

void svg_canvas::fill_rectangle(double x, double y, double width, double height,
                                gdi::COLORREF color) {
  set_color(cr_, color);
  cairo_rectangle(cr_, x, y, width, height);
  cairo_fill(cr_);
}

void svg_canvas::flush_cleared() {
  if (cleared_.end > cleared_.first) {
    fill_rectangle(cleared_.first, 0, cleared_.end - cleared_.first, cleared_.height,
                   plotwork::bk_color);
  }
  cleared_ = {};
}

// Extends the pending run when the column is the next one at the same height, otherwise paints the
// run and starts another. Columns 3, 4 and 5 give first 3 and end 6; column 9 then paints x from 3
// to 6 and begins a run of 9 to 10. One rectangle for a run also leaves no seams between columns.
void svg_canvas::clear_column(gdi::LONG column, gdi::LONG height) {
  if (column != cleared_.end || height != cleared_.height) {
    flush_cleared();
    cleared_ = {column, column, height};
  }
  cleared_.end = column + 1;
}

// Two dots touch when their squares share an edge or a corner.
void svg_canvas::dot(plotwork::tpoint centre, gdi::POINT corner, gdi::COLORREF color) {
  const std::int64_t size = dot_size();
  // Widened to 64 bits before subtracting, so that corners far apart cannot overflow. With a dot
  // size of 3, corners at x 10 and 13 touch, as the first square ends where the second begins; 10
  // and 14 leave a gap.
  const auto apart = [](gdi::LONG a, gdi::LONG b) { return std::llabs(std::int64_t{a} - b); };
  // An empty curve_ means last_corner_ belongs to an earlier curve, so the first dot always opens
  // a subpath.
  const bool touches = !curve_.empty() && apart(corner.x, last_corner_.x) <= size &&
                       apart(corner.y, last_corner_.y) <= size;
  if (!touches) {
    curve_.emplace_back();
  }
  // Pixel centres lie on whole device coordinates; in the document a pixel spans one unit.
  curve_.back().push_back(
      {static_cast<double>(centre.x) + 0.5, static_cast<double>(centre.y) + 0.5});
  last_corner_ = corner;
  // The whole curve is stroked in one colour, that of its last dot.
  curve_color_ = color;
}

// A lone dot is a path of no length, which the round cap draws as the dot.
void svg_canvas::end_curve() {
  // The cleared columns must be painted before the stroke, or they would cover the curve.
  flush_cleared();
  if (curve_.empty()) {
    return;
  }
  cairo_new_path(cr_);
  for (const std::vector<tpoint_d>& subpath : curve_) {
    // front() is valid because dot adds a point to each subpath as soon as it opens it. The loop
    // then draws a line to this same point again, which gives a lone dot its segment.
    cairo_move_to(cr_, subpath.front().x, subpath.front().y);
    for (const tpoint_d& p : subpath) {
      cairo_line_to(cr_, p.x, p.y);
    }
  }
  set_color(cr_, curve_color_);
  cairo_set_line_width(cr_, dot_size());
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
  curve_.clear();
}

void svg_canvas::line(plotwork::tline_kind kind, bool vertical, plotwork::tdevice_band band,
                      gdi::LONG length) {
  flush_cleared();
  // cairo centres a stroke on its path, so the path runs through the middle of the band: first 10
  // and width 3 give 11.5, which covers 10 to 13 exactly.
  const double across = band.first + band.width / 2.0;
  set_color(cr_, kind == plotwork::tline_kind::axis ? axis_color : grid_color);
  cairo_set_line_width(cr_, band.width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_new_path(cr_);
  cairo_move_to(cr_, vertical ? across : 0, vertical ? 0 : across);
  cairo_line_to(cr_, vertical ? across : length, vertical ? length : across);
  cairo_stroke(cr_);
}

// Creates each face once per file and index. The map keeps the reference, which the destructor
// releases, so callers must not destroy the result.
cairo_font_face_t* svg_canvas::face_of(const std::string& file, int index) {
  auto found = faces_.find({file, index});
  if (found == faces_.end()) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, index);
    found = faces_.emplace(std::pair{file, index}, cairo_ft_font_face_create_for_pattern(pattern))
                .first;
    FcPatternDestroy(pattern);
  }
  return found->second;
}

// The cell and every glyph where the bitmap has them; the glyphs are cut to the cell, as there.
void svg_canvas::text(gdi::POINT corner, std::string_view text, gdi::COLORREF color) {
  flush_cleared();
  const winapi::strings::awide wide = winapi::strings::to_wide(text);
  const std::optional<gdi::text_layout> layout = gdi::lay_out_text(measure_, wide.p, wide.l);
  if (!layout) {
    return;
  }
  fill_rectangle(corner.x, corner.y, static_cast<double>(layout->width), layout->cell_height,
                 plotwork::bk_color);
  // The clip and font settings below last only until the matching restore; without it, later
  // drawing would be cut to this cell.
  cairo_save(cr_);
  cairo_rectangle(cr_, corner.x, corner.y, static_cast<double>(layout->width), layout->cell_height);
  cairo_clip(cr_);
  cairo_set_font_face(cr_, face_of(layout->face_file, layout->face_index));
  cairo_set_font_size(cr_, layout->em);
  const std::string utf8 = gdi::to_utf8(layout->code_points);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  const double baseline = corner.y + layout->ascent;
  // Takes the scaled font from the context, so face and size must be set before. A null glyphs
  // pointer makes cairo allocate the array, to be freed with cairo_glyph_free.
  if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr_), corner.x, baseline, utf8.data(),
                                       static_cast<int>(utf8.size()), &glyphs, &count, nullptr,
                                       nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
    // The layout's pen positions replace cairo's own advances only when there is one glyph for
    // each; otherwise cairo's spacing stays. With the corner at x 40 and a pen of 7, the glyph
    // goes to 47, and its y stays on the baseline.
    if (static_cast<std::size_t>(count) == layout->pens.size()) {
      for (int i = 0; i < count; ++i) {
        glyphs[i].x = static_cast<double>(corner.x + layout->pens[static_cast<std::size_t>(i)]);
      }
    }
    set_color(cr_, color);
    cairo_show_glyphs(cr_, glyphs, count);
    cairo_glyph_free(glyphs);
  }
  cairo_restore(cr_);
}

}  // namespace picture_files

// The ratio and the elements are copied, so the caller may release both after the call. The caller
// owns the returned document and deletes it through its virtual destructor.
picture_files::svg_document* corvale_new_svg_document(std::FILE* out, gdi::LONG width,
                                                      gdi::LONG height,
                                                      const plotwork::tpixel_ratio* ratio,
                                                      const char* elements) {
  return new picture_files::svg_canvas(out, width, height, *ratio, elements);
}
