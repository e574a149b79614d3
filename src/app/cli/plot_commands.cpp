#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "app/cli/address_space.h"
#include "app/cli/another_core.h"
#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "app/cli/failure.h"
#include "app/cli/output_format.h"
#include "app/cli/png_file.h"
#include "app/cli/png_image_data.h"
#include "app/cli/svg_document.h"
#include "app/cli/text_operand.h"
#include "app/drawing_pass.h"
#include "app/options/arguments.h"
#include "app/options/view_options.h"
#include "app/parse_text.h"
#include "app/replaced_file.h"
#include "app/texts.h"
#include "platform/gdi/font_match.h"
#include "platform/gdi/gdi.h"
#include "runtime/exception_information.h"

namespace cli {

namespace {

using plotwork_test_main::plot_state;

struct plot_request {
  plotwork::tdrawing_params dp;
  plotwork::tpixel_ratio ratio;
  std::string text;
  std::optional<std::string> out;     // render only
  std::optional<std::string> format;  // render only
};

plot_request read_plot_request(std::span<char* const> args, bool wants_out, const char* usage) {
  plot_request request;
  // A picture needs a pixel each way; a table of no columns is empty.
  const int least = wants_out ? 1 : 0;
  std::vector<command_options::option> options =
      command_options::view_options(request.dp, {least, least});
  options.push_back(command_options::pixel_ratio_option(request.ratio));
  if (wants_out) {
    options.push_back({"--out", [&request](std::string_view value) { request.out = value; }});
    options.push_back({"--format", [&request](std::string_view value) { request.format = value; }});
  }
  request.text = read_text(command_options::read_arguments(args, options, usage));
  if (wants_out && !request.out) {
    throw command_options::usage_error(usage);
  }
  return request;
}

void write_to_stderr(const std::string& message) {
  std::fflush(stdout);
  std::fwrite(message.data(), 1, message.size(), stderr);
}

// The picture of the requested view at its ratio, as the window keeps it.
void make_picture(plot_state& s, const plot_request& request) {
  s.dp = request.dp;
  s.make_picture(request.dp.buf_size.x, request.dp.buf_size.y, request.ratio);
}

// Parses the text and runs one drawing pass over the picture, as the window
// does after a command; returns the exit status and leaves the table text in
// `table`.
int run_pass(plot_state& s, const std::string& text, std::string& table) {
  int status = status_ok;
  if (const auto unparsed = plotwork_test_main::parse_text(text, s.d, s.funcs)) {
    write_to_stderr(plotwork_test_main::parse_error_message(text, unparsed->position) + "\n");
    status = status_parse_error;
  }
  const plotwork_test_main::pass_hooks hooks{
      .process_messages = {},
      .table_wanted = [] { return true; },
      .set_table = [&](const std::string& t) { table = t; },
      .re_paint = [] {},
  };
  try {
    plotwork_test_main::show_all_funcs(s, hooks);
  } catch (const std::bad_alloc&) {
    throw;  // the command ends
  } catch (const std::exception& e) {
    write_to_stderr(runtime::exception_information(e) + "\n");
    if (status == status_ok) {
      status = status_failure;
    }
  }
  return status;
}

void write_picture(const std::string& out, const winapi::bitmaps::tbitmap& picture) {
  gdi::GdiFlush();
  const png_image_data data = compress_image_data(picture.sizex, picture.sizey,
                                                  static_cast<const std::uint32_t*>(picture.mem));
  if (out == "-") {
    write_png(stdout, "standard output", picture.sizex, picture.sizey, data);
  } else {
    save_png(out, picture.sizex, picture.sizey, data);
  }
}

}  // namespace

// Font set-up (reading the font configuration) takes as long as drawing a
// large picture's curves; it runs beside them, on the only other thread and on
// another core, and touches nothing but the configuration. fontconfig crashes
// when its memory runs out while it reads, so under a limit on the address
// space it reads first, before the parse takes its share; when no thread can
// be had, the first text drawn loads it.
std::jthread load_fonts_meanwhile() {
  if (address_space_is_limited()) {
    gdi::load_font_configuration();
    return {};
  }
  try {
    std::jthread fonts([] { gdi::load_font_configuration(); });
    keep_off_this_core(fonts);
    return fonts;
  } catch (const std::system_error&) {
    return {};
  }
}

int run_table(std::span<char* const> args) {
  const plot_request request = read_plot_request(
      args, false,
      "usage: corvale-cli table [--size WxH] [--scale S] [--center X,Y] [--pixel-ratio R] TEXT");
  const std::jthread fonts = load_fonts_meanwhile();
  plot_state s;
  make_picture(s, request);
  std::string table;
  const int status = run_pass(s, request.text, table);
  std::fwrite(table.data(), 1, table.size(), stdout);
  return status;
}

namespace {

int render_png(const plot_request& request) {
  plot_state s;
  make_picture(s, request);
  if (s.buf.mem == nullptr) {
    throw failure("out of memory for a " + std::to_string(s.buf.sizex) + "x" +
                  std::to_string(s.buf.sizey) + " picture");
  }
  std::string table;
  const int status = run_pass(s, request.text, table);
  write_picture(*request.out, s.buf);
  return status;
}

// The pass draws into the document instead of a picture; the document is written as it goes,
// into a file that replaces the old one only once the document is whole.
int render_svg(const plot_request& request) {
  const std::string& out = *request.out;
  std::optional<plotwork_test_main::replaced_file> file;
  if (out != "-") {
    file.emplace(out);
  }
  plot_state s;
  s.dp = request.dp;
  s.ratio = request.ratio;
  const std::unique_ptr<svg_document> svg =
      open_svg_document(file ? file->stream() : stdout, s.ratio.device_edge(s.dp.buf_size.x),
                        s.ratio.device_edge(s.dp.buf_size.y), s.ratio);
  s.canvas = svg.get();
  std::string table;
  const int status = run_pass(s, request.text, table);
  if (!svg->finish()) {
    throw failure("cannot write " + (file ? out : std::string("standard output")));
  }
  if (file) {
    file->commit();
  }
  return status;
}

}  // namespace

int run_render(std::span<char* const> args) {
  const plot_request request = read_plot_request(
      args, true,
      "usage: corvale-cli render [--size WxH] [--scale S] [--center X,Y] [--pixel-ratio R] "
      "--out FILE.png|FILE.svg|- [--format png|svg] TEXT");
  const output_format format = output_format_of(*request.out, request.format);
  const std::jthread fonts = load_fonts_meanwhile();
  try {
    return format == output_format::svg ? render_svg(request) : render_png(request);
  } catch (const png_error& e) {
    throw failure(e.what());
  } catch (const plotwork_test_main::replaced_file_error& e) {
    throw failure(e.what());
  }
}

}  // namespace cli
