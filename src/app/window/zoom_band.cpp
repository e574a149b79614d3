/*
 * Turns a mouse drag into a rectangle over the field and, at the release, into a new view. The
 * corners and the banding flag live in the window's state, where begin_band sets them, move_band
 * updates the far corner and end_band reads both. Each way out passes through cancel_band, which
 * hides the band and lets the capture go.
 */
#include "app/window/zoom_band.h"

#include <algorithm>
#include <cstdlib>

#include "app/window/layout.h"
#include "app/window/main_window.h"
#include "app/window/view_change.h"
#include "app/window/views.h"
#include "platform/user/user.h"

namespace plotwork_test_main {
namespace {

namespace forms = winapi::forms;

constexpr int least_band_side = 5;  // a smaller band is taken for a slip of the hand

// p in buffer coordinates, held on the field's pixels.
gdi::POINT on_field(gdi::POINT p) {
  const gdi::POINT origin = field_origin();
  const gdi::POINT size = window().state->dp.buf_size;
  // On a field 800 wide with its origin at 10, x = 5 gives 0 and x = 900 gives 799. The inner max
  // keeps the upper bound from falling below the lower one for an empty field.
  return {std::clamp(p.x - origin.x, 0, std::max(0, size.x - 1)),
          std::clamp(p.y - origin.y, 0, std::max(0, size.y - 1))};
}

void show_band(const main_window& w) {
  const gdi::POINT origin = field_origin();
  // A RECT leaves out its right and bottom edges, hence the + 1. The corners are sorted because a
  // drag may run up or left.
  const user::RECT area{origin.x + std::min(w.band_from.x, w.band_to.x),
                        origin.y + std::min(w.band_from.y, w.band_to.y),
                        origin.x + std::max(w.band_from.x, w.band_to.x) + 1,
                        origin.y + std::max(w.band_from.y, w.band_to.y) + 1};
  user::show_zoom_band(w.form.handle, &area);
}

bool too_small(const main_window& w) {
  return std::abs(w.band_to.x - w.band_from.x) < least_band_side ||
         std::abs(w.band_to.y - w.band_from.y) < least_band_side;
}

}  // namespace

void begin_band(gdi::POINT p) {
  main_window& w = window();
  w.banding = true;
  w.band_from = on_field(p);
  w.band_to = w.band_from;
}

void move_band(gdi::POINT p) {
  main_window& w = window();
  w.band_to = on_field(p);
  show_band(w);
}

void end_band(gdi::POINT p) {
  main_window& w = window();
  w.band_to = on_field(p);
  const bool zoom = !too_small(w);
  const gdi::POINT from = w.band_from;
  const gdi::POINT to = w.band_to;
  cancel_band();
  if (zoom) {
    const plotwork::tdrawing_params dp = band_view(w.state->dp, from, to);
    go_to_view({dp.scale, dp.shiftx, dp.shifty});
  }
}

void cancel_band() {
  main_window& w = window();
  if (!w.banding) {
    return;
  }
  // Cleared before ReleaseCapture, so that a cancel_band called while the capture goes returns at
  // once.
  w.banding = false;
  w.lpressed = false;
  user::ReleaseCapture();
  user::show_zoom_band(w.form.handle, nullptr);
}

forms::thandler_result on_cancel_band(forms::tmessage&) {
  cancel_band();
  return {0, true};
}

}  // namespace plotwork_test_main
