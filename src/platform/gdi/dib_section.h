#pragma once
// A device-independent bitmap of 32-bit words that owns its pixel memory.

#include <cstdint>

#include "platform/gdi/pixel_memory.h"
#include "platform/gdi/pixel_view.h"
#include "platform/gdi/types.h"

namespace gdi {

class device_context;
class window_client_area;

class dib_section final : public bitmap_object {
 public:
  // width x height pixels, all zero.
  dib_section(int width, int height, bool bottom_up);
  // The window that shows these pixels straight from them copies what it needs first.
  ~dib_section() override;
  dib_section(const dib_section&) = delete;
  dib_section& operator=(const dib_section&) = delete;

  // The bitmap of a fresh memory context: no pixels, so drawing there does nothing.
  static dib_section* stock();

  void* bits() const { return pixels_.data(); }
  pixel_view view() const;

  // The window now showing these pixels straight from them, told of the first change after
  // each lending and of the end of the bitmap; a window shown before is told it goes.
  void lend_to(window_client_area& area);
  // Before every write into the pixels.
  void before_change() {
    if (watched_ || reader_) {
      tell_change();
    }
  }
  // The context whose held work reads these pixels, if any: it lets that work through before
  // they change or go.
  void read_by(device_context* reader);
  // The window is gone: it hears nothing more.
  void forget(const window_client_area& area);

 private:
  void tell_change();

  pixel_memory pixels_;
  int width_;
  int height_;
  bool bottom_up_;
  window_client_area* shown_in_ = nullptr;  // the window lent the pixels, if any
  bool watched_ = false;                    // it has not heard of a change since
  device_context* reader_ = nullptr;
};

}  // namespace gdi
