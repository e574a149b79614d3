#pragma once
// What a context holds: where it draws, the selected objects, the current
// point and the text colours. A memory context draws into its selected
// bitmap (view is that bitmap's view); a window context into the pixels its
// window lent it; the screen context has no pixels.

#include "platform/gdi/column_batch.h"
#include "platform/gdi/dib_section.h"
#include "platform/gdi/pixel_view.h"
#include "platform/gdi/types.h"
#include "platform/gdi/window_client_area.h"

namespace gdi {

class solid_pen;
class freetype_font;

enum class context_kind { memory, screen, window };

class device_context {
 public:
  // A context holding the stock bitmap, pen and font, black text on white.
  explicit device_context(context_kind kind);
  // What the context still holds goes into its bitmap, which outlives it.
  ~device_context() { held.settle(*this); }
  device_context(const device_context&) = delete;
  device_context& operator=(const device_context&) = delete;

  context_kind kind;
  HWND window = nullptr;               // window contexts only
  window_client_area* area = nullptr;  // window contexts only
  pixel_view view;
  dib_section* bitmap;
  solid_pen* pen;
  freetype_font* font;
  POINT position{0, 0};
  COLORREF text_color = RGB(0, 0, 0);
  COLORREF background_color = RGB(255, 255, 255);
  column_batch held;  // lines and pixels not yet in view

  // Selects object if it fits this context and returns what it replaced;
  // null when it does not fit.
  HGDIOBJ select(HGDIOBJ object);
  bool holds(HGDIOBJ object) const;

  // Before every write into view: a window that shows these pixels straight from the bitmap,
  // or shows a bitmap over the window's own, copies what it needs of it first.
  void before_change() {
    if (kind == context_kind::memory) {
      bitmap->before_change();
    } else if (area) {
      area->lent_going(nullptr);
    }
  }
};

}  // namespace gdi
