/*
 * Moves views between the window's drawing parameters and its history. Going to a new view records
 * the one on show, writes the new one into the parameters, records that and redraws. Back and
 * forward take their view from the history, which has already moved its current entry, so they
 * only show it and redraw.
 */
#include "app/window/views.h"

#include <optional>

#include "app/window/main_window.h"
#include "app/window/view_change.h"

namespace plotwork_test_main {
namespace {

namespace forms = winapi::forms;

tview view_of(const plotwork::tdrawing_params& dp) {
  return {dp.scale, dp.shiftx, dp.shifty};
}

void show_view(const tview& v) {
  plotwork::tdrawing_params& dp = window().state->dp;
  dp.scale = v.scale;
  dp.shiftx = v.shiftx;
  dp.shifty = v.shifty;
}

// The history's view, drawn; none leaves the field as it is.
forms::thandler_result step_to(const std::optional<tview>& v) {
  if (v) {
    show_view(*v);
    redraw_after_view_change();
  }
  return {0, true};
}

}  // namespace

tview current_view() {
  return view_of(window().state->dp);
}

void record_view() {
  window().views.record(current_view());
}

void record_view_step() {
  window().views.record_step(current_view());
}

void go_to_view(const tview& v) {
  record_view();
  show_view(v);
  // Must follow show_view, since record_view reads the drawing parameters, not v.
  record_view();
  redraw_after_view_change();
}

forms::thandler_result on_reset_view(forms::tmessage&) {
  go_to_view(view_of(start_up_view(window().state->dp.buf_size)));
  return {0, true};
}

forms::thandler_result on_view_back(forms::tmessage&) {
  return step_to(window().views.back());
}

forms::thandler_result on_view_forward(forms::tmessage&) {
  return step_to(window().views.forward());
}

}  // namespace plotwork_test_main
