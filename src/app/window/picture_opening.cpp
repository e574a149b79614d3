#include <cerrno>

#include "app/window/commands.h"
#include "app/window/file_dialog.h"
#include "app/window/main_window.h"
#include "app/window/picture_commands.h"
#include "picture_files/record_reader.h"
#include "platform/winapi/window_text.h"

namespace plotwork_test_main {
namespace {

namespace forms = winapi::forms;

constexpr char open_filters[] =
    "График Corvale (PNG или SVG)\0*.png;*.svg\0Рисунок PNG\0*.png\0Рисунок SVG\0*.svg\0";

// The recorded centre and scale; the field keeps its size, so a field of the
// recorded size shows the recorded picture.
void take_recorded_view(plot_state& s, const plotwork::tdrawing_params& recorded) {
  s.dp.scale = recorded.scale;
  s.dp.shiftx = recorded.shiftx;
  s.dp.shifty = recorded.shifty;
}

}  // namespace

void open_picture(const std::string& path) {
  errno = 0;
  picture_files::picture_record record;
  try {
    record = picture_files::read_record(path);
  } catch (const picture_files::picture_error& e) {
    show_file_failure("Не удаётся открыть график", path, e, errno);
    return;
  }
  main_window& w = window();
  winapi::strings::set_text(w.expression.handle, record.text);
  w.state->restart_running_pass();
  take_recorded_view(*w.state, record.view);
  // The text is drawn as an expression even if it reads "help" or "exit": a
  // picture holds no command.
  draw_expressions(record.text);
}

forms::thandler_result on_open_picture(forms::tmessage&) {
  const std::string path = chosen_path("Открыть график", open_filters, false);
  if (!path.empty()) {
    open_picture(path);
  }
  return {0, false};
}

}  // namespace plotwork_test_main
