/*
 * Gives a new context the stock objects and swaps them for others on request. select goes by the
 * object's kind and returns the one replaced, so a caller can put it back later. Choosing a bitmap
 * also redirects view, where drawing lands.
 */
#include "platform/gdi/device_context.h"

#include "platform/gdi/dib_section.h"
#include "platform/gdi/freetype_font.h"
#include "platform/gdi/handle_registry.h"
#include "platform/gdi/solid_pen.h"

namespace gdi {
namespace {

template <class T>
HGDIOBJ replace(T*& slot, T* object) {
  T* previous = slot;
  slot = object;
  return previous;
}

}  // namespace

device_context::device_context(context_kind made_as)
    : kind(made_as),
      bitmap(dib_section::stock()),
      pen(solid_pen::stock()),
      font(freetype_font::stock()) {}

// A bitmap belongs to at most one context, and only memory contexts draw
// into bitmaps.
HGDIOBJ device_context::select(HGDIOBJ object) {
  switch (object->kind()) {
    case object_kind::bitmap: {
      auto* section = static_cast<dib_section*>(object);
      // Selecting the current bitmap again is allowed, and the stock bitmap may sit in several
      // contexts at once.
      if (kind != context_kind::memory ||
          (section != bitmap && section != dib_section::stock() && is_selected_anywhere(object))) {
        return nullptr;
      }
      // Held work was meant for the old bitmap, so it must land before view changes.
      held.settle(*this);
      view = section->view();
      return replace(bitmap, section);
    }
    case object_kind::pen:
      return replace(pen, static_cast<solid_pen*>(object));
    case object_kind::font:
      return replace(font, static_cast<freetype_font*>(object));
  }
  return nullptr;
}

bool device_context::holds(HGDIOBJ object) const {
  return object == bitmap || object == pen || object == font;
}

}  // namespace gdi
