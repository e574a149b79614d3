#pragma once
// The picture as an SVG document (see svg_canvas.h). The writer lives in a
// module of its own, loaded only when an SVG is asked for: cairo and the dozen
// libraries it brings would otherwise be loaded by every command, PNG renders
// included.

#include <cstdio>
#include <memory>

#include "picture_files/picture_record.h"
#include "plotwork/canvas.h"

namespace picture_files {

class svg_document : public plotwork::tcanvas {
 public:
  virtual ~svg_document() = default;

  // Ends the document; false when it could not be written whole.
  virtual bool finish() = 0;
};

// The document of the record's picture, of width by height device pixels,
// written to out when it finishes; it carries the record (see svg_record.h).
// Raises picture_error when the module cannot be loaded.
std::unique_ptr<svg_document> open_svg_document(std::FILE* out, gdi::LONG width, gdi::LONG height,
                                                const picture_record& record);

}  // namespace picture_files

// The module's one entry point: a new svg_canvas, with `elements` after the
// document's <svg> start tag.
extern "C" picture_files::svg_document* corvale_new_svg_document(
    std::FILE* out, gdi::LONG width, gdi::LONG height, const plotwork::tpixel_ratio* ratio,
    const char* elements);
