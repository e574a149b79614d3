/*
 * Starts FreeType on the first call and hands out that same instance afterwards; a failed start is
 * kept as null and not retried.
 */
#include "platform/gdi/freetype_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace gdi {

FT_LibraryRec_* freetype_library() {
  static FT_Library const library = [] {
    FT_Library created = nullptr;
    return FT_Init_FreeType(&created) == 0 ? created : nullptr;
  }();
  return library;
}

}  // namespace gdi
