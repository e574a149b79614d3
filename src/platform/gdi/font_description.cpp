/*
 * Copies a font's creation record out whole, or writes nothing and returns 0.
 */
#include "platform/gdi/font_description.h"

#include <cstring>

#include "platform/gdi/freetype_font.h"
#include "platform/gdi/handle_registry.h"

namespace gdi {

int GetObjectW(HGDIOBJ object, int size, void* out) {
  // Liveness comes first, since kind() already dereferences the handle.
  if (!is_live_object(object) || object->kind() != object_kind::font ||
      size < static_cast<int>(sizeof(LOGFONTW)) || !out) {
    return 0;
  }
  const LOGFONTW& description = static_cast<freetype_font*>(object)->description();
  std::memcpy(out, &description, sizeof description);
  return sizeof description;
}

}  // namespace gdi
