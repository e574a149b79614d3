#include "app/window/picture_commands.h"

#include <cerrno>

#include "app/window/file_dialog.h"
#include "app/window/main_window.h"
#include "app/window/picture_queue.h"
#include "picture_files/picture_error.h"
#include "platform/user/user.h"
#include "platform/winapi/message_loop.h"
#include "runtime/replaced_file.h"

namespace plotwork_test_main {
namespace {

namespace forms = winapi::forms;
using picture_files::picture_format;

// Label and pattern pairs, PNG first: a name typed without an extension is a PNG.
constexpr char picture_filters[] = "Рисунок PNG\0*.png\0Рисунок SVG\0*.svg\0";

void copy_to_clipboard(const std::string& png, const std::string& svg) {
  const user::HWND form = window().form.handle;
  if (!user::OpenClipboard(form)) {
    return;
  }
  user::EmptyClipboard();
  user::SetClipboardData(user::RegisterClipboardFormatA("image/png"), png.data(), png.size());
  user::SetClipboardData(user::RegisterClipboardFormatA("image/svg+xml"), svg.data(), svg.size());
  user::CloseClipboard();
}

// The window goes on answering while the picture is drawn for a file or the
// clipboard, as during its own pass; once the form is gone the drawing ends
// without a pump, so that what was asked for is still written whole.
void pump_while_the_form_is_there() {
  if (user::IsWindow(window().form.handle)) {
    forms::process_messages();
  }
}

void save(const std::string& path, const picture_request& request) {
  errno = 0;
  try {
    save_picture(path, request);
  } catch (const picture_files::picture_error& e) {
    show_file_failure("Не удаётся сохранить график в", path, e, errno);
  } catch (const runtime::replaced_file_error& e) {
    show_file_failure("Не удаётся сохранить график в", path, e, errno);
  }
}

void copy(const picture_request& png, const picture_request& svg) {
  drawing_report report;
  try {
    copy_to_clipboard(render_picture(png, report), render_picture(svg, report));
  } catch (const picture_files::picture_error& e) {
    forms::show_error("Не удаётся скопировать график!\n" + std::string(e.what()));
  }
}

}  // namespace

picture_request shown_picture(picture_format format) {
  const main_window& w = window();
  picture_request request{.text = w.drawn_text,
                          .view = w.state->dp,
                          .ratio = w.state->ratio,
                          .format = format,
                          .process_messages = pump_while_the_form_is_there};
  request.view.stop = false;
  return request;
}

void save_shown_picture(const std::string& path) {
  picture_request request =
      shown_picture(picture_files::format_named_by(path).value_or(picture_format::png));
  draw_in_turn(picture_job_kind::save,
               [path, request = std::move(request)] { save(path, request); });
}

forms::thandler_result on_save_picture(forms::tmessage&) {
  const std::string path = chosen_path("Сохранить график", picture_filters, true);
  if (!path.empty()) {
    save_shown_picture(path);
  }
  return {0, false};
}

forms::thandler_result on_copy_picture(forms::tmessage&) {
  draw_in_turn(picture_job_kind::copy,
               [png = shown_picture(picture_format::png),
                svg = shown_picture(picture_format::svg)] { copy(png, svg); });
  return {0, false};
}

}  // namespace plotwork_test_main
