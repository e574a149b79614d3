#pragma once
// The main window: the application's state for the whole run, its start-up
// and its message loop. Command handling and the mouse gestures work on the
// same state (commands.h, mouse.h); layout and painting are in layout.h.

#include <cstdint>
#include <optional>
#include <string>

#include "app/plot_state.h"
#include "app/window/recall.h"
#include "app/window/start_request.h"
#include "app/window/view_history.h"
#include "platform/gdi/types.h"
#include "platform/user/types.h"
#include "platform/winapi/dispatch.h"
#include "plotwork/tpoint.h"

namespace plotwork_test_main {

struct main_window {
  winapi::forms::twindow form;
  winapi::forms::twindow expression;
  winapi::forms::twindow go;
  winapi::forms::twindow table;
  // The layout: false puts the plot field right of the control column, true below the controls.
  bool under_func = false;
  // x: width of the control column side by side; y: height of the controls when stacked. Each
  // keeps its value while the other layout is active.
  gdi::POINT buf_pos{300, 100};
  bool lpressed = false;
  bool rpressed = false;
  plotwork::tpoint pos_pressed{};   // the mathematical point grabbed by the left press
  gdi::POINT pos_pressed_screen{};  // the press point, or the last point of a pan
  gdi::POINT old_buf_pos{};         // buf_pos at the right press
  // A left drag begun with Ctrl held draws a zoom band instead of panning;
  // its corners in buffer coordinates, held inside the field.
  bool banding = false;
  gdi::POINT band_from{};
  gdi::POINT band_to{};
  view_history views;                    // the views the field has shown
  std::optional<user::LONG> last_notch;  // the time of the wheel's last notch
  gdi::POINT hover{};                    // where the pointer last moved with no button held
  recall_state recall;                   // the texts Up and Down walk through
  // The text whose picture the field shows: the one last drawn, whatever the box holds since.
  std::string drawn_text;
  // A pass that yielded to a dismissed box is drawn again by this command, once the box's
  // caller has gone on, unless a pass has been drawn whole since.
  bool pass_owed = false;
  std::uint16_t owed_pass_command = 0;
  plot_state* state = nullptr;  // the dictionary, list, picture and view, while run runs
  // The picture a resize replaced, kept until the pass that follows ends: its stretched preview
  // is made from it only if something looks before that pass has drawn over it.
  winapi::bitmaps::tbitmap replaced_picture;
};

// The one instance.
main_window& window();

// The prompt in the title bar.
inline constexpr const char* prompt = "Введите выражение или \"help\" или \"exit\"";

// Everything before the message loop, on s (which must outlive the form):
// the form and its controls, their handlers, and the initial text drawn at
// the initial view, in a field of its size.
void start(plot_state& s, const start_request& request = {});

// The whole application; returns once the form has been closed.
void run(const start_request& request = {});

}  // namespace plotwork_test_main
