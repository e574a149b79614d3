// Selecting and deleting bitmaps, pens and fonts.

#include "platform/gdi/device_context.h"
#include "platform/gdi/dib_section.h"
#include "platform/gdi/freetype_font.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/handle_registry.h"
#include "platform/gdi/solid_pen.h"

namespace gdi {
namespace {

bool is_stock(HGDIOBJ object) {
  return object == dib_section::stock() || object == solid_pen::stock() ||
         object == freetype_font::stock();
}

}  // namespace

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  // The context is checked before it is dereferenced; a stock object passes by address alone,
  // without a registry lookup.
  if (!is_live_context(dc) || !(is_stock(object) || is_live_object(object))) {
    return nullptr;
  }
  return dc->select(object);
}

BOOL DeleteObject(HGDIOBJ object) {
  // Stock objects are shared, so deleting one reports success and leaves it in place.
  if (is_stock(object)) {
    return TRUE;
  }
  // A context that has the object selected still points to it.
  if (!is_live_object(object) || is_selected_anywhere(object)) {
    return FALSE;
  }
  untrack_object(object);
  delete object;
  return TRUE;
}

}  // namespace gdi
